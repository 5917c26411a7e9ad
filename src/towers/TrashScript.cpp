/*
 * Runs the trash spot: it shows or hides itself during drags, destroys towers dropped on it and
 * keeps a stored count of them. PlaceTower is the main path: it pays a refund if the stage allows
 * one, frees the tower's old spot, despawns the tower and raises the count. The count is read from
 * the preferences at initialisation and written back on each change.
 */
#include "towers/TrashScript.h"

#include "engine/ParticleSystem.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IStageScript.h"
#include "lib/ISaveController.h"
#include "platform/Tweening.h"
#include "services/AudioController.h"
#include "towers/TowerBase.h"

#include <cmath>

namespace vyr {

void TrashScript::OnInitialize() {
    TowerLocationScript::OnInitialize();
    _counter = Preferences().GetInt(SAVE_TrashCounterName, 0);
    // With both flags false this takes the hide branch, so the trash starts hidden with its
    // suction stopped.
    HandleTowerDragState(false, false);
}

void TrashScript::Update() {
    if (gameController && IsRunning()) {
        UpdateAnimator();
    }
}

void TrashScript::HandleTowerDragState(bool isDraggingTower, bool isStashFull) {
    // A full stash alone shows the trash but leaves the suction off, since the particles follow
    // the drag flag only.
    showing_ = isDraggingTower || isStashFull;
    platform::Tween& tween = showing_ ? showTween : hideTween;
    if (tween.IsActive()) {
        tween.Restart();
    }
    if (suctionParticles) {
        if (isDraggingTower) {
            suctionParticles->Play();
        } else {
            suctionParticles->Stop();
        }
    }
}

void TrashScript::SetThrashCounter(int counter) {
    if (counter == _counter) {
        return;
    }
    _counter = counter;
    Preferences().SetInt(SAVE_TrashCounterName, _counter);
}

void TrashScript::ClearTrashCanHistory() {
    Preferences().DeleteKey(SAVE_TrashCounterName);
    _counter = 0;
}

// Kept on the big number: a price beyond the 32-bit range must not turn the refund into garbage.
BigValue TrashScript::Refund(const BigValue& price, float share) {
    BigValue refund = price * BigValue(static_cast<double>(share));
    // A zero exponent means a value below a thousand: 250 at a share of 0.25 is 62.5 and becomes
    // 62. Larger amounts keep their fraction.
    if (refund.CoreExponent() == 0) {
        refund = BigValue(std::nearbyint(refund.ToDouble()));
    }
    return refund;
}

void TrashScript::PlaceTower(TowerBase* tower) {
    if (tower == nullptr) {
        return;
    }
    IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    if (stage != nullptr) {
        // The kind is recorded even on stages that pay nothing for sold towers.
        stage->soldTower = tower->Type();
        if (stage->EarnMoneyFromSoldTowers()) {
            const BigValue refund =
                Refund(gameController->GetRoulettePrice(), GameSettings().percentageMoneyDestroy.chance);
            // A refund rounded down to zero pays nothing and fires no event, as with a price of 1
            // at a share of 0.25.
            if (refund > BigValue(0.0)) {
                gameController->GainMoney(refund);
                onDestroyTower.Invoke(refund.ValueString());
            }
        }
    }
    // The spot is cleared only if it still holds this very tower; otherwise another tower standing
    // there would be dropped from it.
    if (TowerLocationScript* from = tower->parent.get();
        from != nullptr && from->CurrentTower.get() == tower) {
        from->LoseTower();
    }
    tower->Despawn();
    if (const vyr::AudioController* audio = gameController ? gameController->AudioController() : nullptr) {
        audio->PlayTowerDeletedSound();
    }
    SetThrashCounter(_counter + 1);
}

} // namespace vyr
