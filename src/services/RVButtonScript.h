#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

namespace vyr {

class IAdController;

// Keeps its own button clickable exactly while a rewarded video is available.
class RVButtonScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<IAdController> adController;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace vyr
