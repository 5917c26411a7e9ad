#include "engine/Behaviour.h"

#include "engine/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (owner_ != nullptr) { // a script may switch itself off in its constructor
        gameObject().world().SyncComponent(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

} // namespace engine
