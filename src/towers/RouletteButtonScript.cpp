/*
 * Places the buy button through its ancestors and keeps its state in step with the stage money.
 * Awake records the parent's scale, which SetTransform later multiplies. OnInitialize fits the
 * button to the active stage, and HandleUpdate then compares affordability with the button's
 * present state.
 */
#include "towers/RouletteButtonScript.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "game/IGameController.h"
#include "game/IStageScript.h"
#include "lib/SetTextCore.h"

namespace vyr {

void RouletteButtonScript::Awake() {
    if (const engine::Transform* parent = transform().parent()) {
        // Has to be taken before SetTransform first overwrites the parent's scale.
        startScale = parent->localScale();
    }
}

engine::Vector3 RouletteButtonScript::Position() const {
    const engine::Transform* parent = transform().parent();
    return parent != nullptr ? parent->position() : transform().position();
}

void RouletteButtonScript::SetPosition(engine::Vector3 position) {
    engine::Transform* parent = transform().parent();
    (parent != nullptr ? *parent : transform()).SetPosition(position);
}

void RouletteButtonScript::SetTransform(const engine::Transform& rouletteSpot) {
    engine::Transform* parent = transform().parent();
    if (parent == nullptr) {
        return;
    }
    if (engine::Transform* grandparent = parent->parent()) {
        grandparent->SetPosition(rouletteSpot.position());
    }
    const engine::Vector3 spotScale = rouletteSpot.localScale();
    // Multiplies the recorded scale, not the present one, so repeated placing does not compound: a
    // start scale of 2 at a spot of 0.5 gives 1 each time.
    parent->SetLocalScale(
        {startScale.x * spotScale.x, startScale.y * spotScale.y, startScale.z * spotScale.z});
}

void RouletteButtonScript::OnInitialize() {
    const IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    // Both the button and this script are switched off; StashUIController skips a disabled script,
    // so HandleUpdate is not called from there afterwards.
    if (stage != nullptr && stage->DisableRouletteButton()) {
        if (button) {
            button->SetEnabled(false);
        }
        SetEnabled(false);
    }
    if (fillBarRoulette) {
        fillBarRoulette->SetFillAmount(1.0f);
    }
    if (txtTowerCost) {
        txtTowerCost->gameObject().SetActive(stage != nullptr && stage->UsesMoney());
    }
}

void RouletteButtonScript::HandleUpdate() {
    if (!gameController || !gameController->IsRunning()) {
        return;
    }
    if (!button) {
        SetEnabled(false);
        return;
    }
    const IStageScript* stage = gameController->stageActive.context();
    // A stage without money counts as affordable without asking the controller; with no stage at
    // all the controller decides.
    const bool affordable = (stage != nullptr && !stage->UsesMoney()) || gameController->CanAffordTower();
    // Compared before the new state is written below, so the events are raised on a change and not
    // on every frame.
    if (affordable != button->interactable()) {
        (affordable ? onActivated : onDeactivated).Invoke();
    }
    button->SetInteractable(affordable);
}

} // namespace vyr
