/*
 * Every frame the label is placed at one of two anchored positions, depending on whether the
 * upgrade button is active.
 */
#include "battle/MoneyVisualScript.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace vyr {

void MoneyVisualScript::Awake() {
    if (!rectTransform) {
        rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    }
    // The resting place is read once, before Update first moves the label, so a displaced position
    // never replaces it.
    if (rectTransform) {
        const engine::Vector2 anchored = rectTransform->anchoredPosition();
        origin = {anchored.x, anchored.y, 0.0f};
    }
}

void MoneyVisualScript::Update() {
    if (!rectTransform) {
        return;
    }
    const engine::Vector3& at = upgradeButton && upgradeButton->activeSelf() ? displacement : origin;
    rectTransform->SetAnchoredPosition({at.x, at.y});
}

} // namespace vyr
