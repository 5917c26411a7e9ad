#pragma once

#include "engine/Component.h"

namespace engine {

// A component that can be switched on and off on its own.
class Behaviour : public Component {
public:
    Behaviour() { MarkKind(ComponentKind::Behaviour); }
    bool enabled() const { return enabled_; }
    // Enabling or disabling a script calls its OnEnable or OnDisable (when its object is active).
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

private:
    bool enabled_ = true;
};

} // namespace engine
