#include "services/FirebaseCore.h"

namespace vyr {

namespace {

struct CoreState {
    bool started = false;
    bool initialized = false;
    engine::Event<> initialized_;
};

CoreState& State() {
    static CoreState state;
    return state;
}

} // namespace

void FirebaseCore::Initialize() {
    CoreState& state = State();
    if (state.started) {
        return;
    }
    state.started = true;
    // The in-process services have no dependencies to fetch: the check resolves at once.
    state.initialized = true;
    state.initialized_.Invoke();
}

bool FirebaseCore::IsInitialized() {
    return State().initialized;
}

engine::Event<>& FirebaseCore::OnInitialized() {
    return State().initialized_;
}

void FirebaseCore::Reset() {
    State().started = false;
    State().initialized = false;
}

} // namespace vyr
