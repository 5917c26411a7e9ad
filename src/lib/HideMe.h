#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// Hides its object when created and whenever the component is disabled.
class HideMe : public engine::MonoBehaviour {
public:
    HideMe();

    bool onAwake = true;

    // Hides at the end of this frame (after it is drawn); nothing on an object that is already inactive.
    void Hide();

    // The deferred hide that HideMe and AnimateMe share: a routine of `owner` hides its object.
    static void HideAtEndOfFrame(engine::MonoBehaviour& owner);

protected:
    void Awake() override;
    void OnDisable() override;
};

} // namespace vyr
