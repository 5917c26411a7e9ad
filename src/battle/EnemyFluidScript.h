#pragma once

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace vyr {

// The health fluid inside a creep's body: its local height follows the share of life left.
class EnemyFluidScript : public engine::MonoBehaviour {
public:
    float positionFullHealth = -1.0f;
    float positionEmptyHealth = -2.6f;
    // The last share shown, at most 1.
    float percentageCurrent = 0.0f;
    engine::Ref<engine::SpriteRenderer> visualFluid;

    void Setup(const engine::Color& colour);
    // A share below 0 is ignored.
    void UpdateHealth(float percentage);
};

} // namespace vyr
