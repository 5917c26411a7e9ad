/*
 * Shows a creep's remaining life by sliding a sprite between an empty and a full local height.
 */
#include "battle/EnemyFluidScript.h"

#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

#include <algorithm>

namespace vyr {

void EnemyFluidScript::Setup(const engine::Color& colour) {
    if (visualFluid) {
        visualFluid->color = colour;
    }
}

void EnemyFluidScript::UpdateHealth(float percentage) {
    if (percentage < 0.0f) {
        return;
    }
    percentageCurrent = std::min(percentage, 1.0f);
    const float share = std::clamp(percentageCurrent, 0.0f, 1.0f);
    // With the default heights a share of 0.5 gives -2.6 + 1.6 * 0.5 = -1.8.
    const float height = positionEmptyHealth + (positionFullHealth - positionEmptyHealth) * share;
    transform().SetLocalPosition({transform().localPosition().x, height, 0.0f});
}

} // namespace vyr
