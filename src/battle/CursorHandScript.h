#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace vyr {

// A hand drawn in place of the system pointer: it follows the pointer and presses while the primary
// button is held.
class CursorHandScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
};

} // namespace vyr
