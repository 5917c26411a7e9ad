#include "services/RemoteController.h"

#include "app/AppController.h"
#include "engine/Debug.h"
#include "services/FirebaseCore.h"

namespace vyr {

void RemoteController::SelfAssign(AppController& controller) {
    controller.remoteSettings = this;
}

void RemoteController::SetData(RemoteData data) {
    data_ = std::move(data);
    engine::Debug::Log("RemoteData data saved", this);
}

void RemoteController::OnInitialize() {
    // The in-process configuration service has no remote values to fetch: the defaults stand.
    initialized_ = true;
    fetchPending_ = false;
}

bool RemoteController::CanInitialize() const {
    return FirebaseCore::IsInitialized();
}

engine::Routine RemoteController::WaitUntilReady() {
    co_await engine::WaitUntil([this] { return CanInitialize(); });
    if (!initialized_) {
        OnInitialize();
    }
    co_await engine::WaitWhile([this] { return fetchPending_; });
}

} // namespace vyr
