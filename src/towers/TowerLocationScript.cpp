/*
 * Runs one board spot, which opens, holds at most one tower and, while the game runs, pins that
 * tower to its own position. A drop enters through PlaceTower, which keeps two links in step: the
 * spot's CurrentTower and the tower's parent. Both links are settled before the setup is saved.
 * Unlocking only tells the spot controller that its lists of open spots are stale; it does not
 * rebuild them.
 */
#include "towers/TowerLocationScript.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "game/ITopUI.h"
#include "game/ITutorialGate.h"
#include "towers/TowerBase.h"
#include "towers/TowerSpotController.h"

namespace vyr {

namespace {
// Set every frame: hashed once.
const int IsUnlockedFlag = engine::Animator::StringToHash("IsUnlocked");
const int IsInUseFlag = engine::Animator::StringToHash("IsInUse");

bool IsBusyMerging(const TowerBase& tower) {
    return tower.isMerging || tower.isMergingInto;
}
} // namespace

void TowerLocationScript::Awake() {
    SetShown(false);
}

void TowerLocationScript::OnEnable() {
    if (!animator) {
        return;
    }
    animator->SetBool("IsStash", isStash);
    if (isPremium) {
        animator->SetBool("IsPremium", true);
        animator->SetBool("IsLoaded", false);
    }
}

void TowerLocationScript::OnInitialize() {
    SetShown(true);
    if (isPremium) {
        Unlock(true);
    } else if (visual && HasArt()) {
        const Theme& theme = ArtSettings().darkTheme;
        visual->color = isStash ? theme.stashColor : theme.towerSpotColor;
    }
}

bool TowerLocationScript::HasArt() const {
    return gameController && gameController->artSettings;
}

void TowerLocationScript::SetShown(bool shown) {
    shown_ = shown;
    if (visual) {
        visual->SetEnabled(shown);
    }
}

// Nothing here checks for a spot that is already open, so a repeated call with false fires
// onUnlocked again. Callers that run often must test isUnlocked first, as KeepPremiumOpen does.
bool TowerLocationScript::Unlock(bool isLoaded) {
    isUnlocked = true;
    if (spots) {
        spots->SetUnlockedDirty();
    }
    if (animator) {
        if (!shown_) {
            SetShown(true);
        }
        animator->SetBool("IsLoaded", isLoaded);
    }
    if (!isLoaded) {
        onUnlocked.Invoke();
    }
    return isStash;
}

void TowerLocationScript::Update() {
    // IsRunning's answer, asked of the controller itself: no spot class overrides IsRunning.
    if (const IGameController* game = gameController.context(); game == nullptr || !game->IsRunning()) {
        return;
    }
    // Most spots are not premium: the check stays here rather than behind a call.
    if (isPremium) {
        KeepPremiumOpen();
    }
    KeepTowerInPlace();
    UpdateAnimator();
}

void TowerLocationScript::KeepPremiumOpen() {
    if (!isPremium) {
        return;
    }
    // Without this test Unlock would run every frame and mark the controller's lists stale each
    // time.
    if (!isUnlocked) {
        Unlock(true);
    }
    if (!visual || !HasArt()) {
        return;
    }
    const std::string& sprite =
        isStash ? ArtSettings().premiumStashUnlocked : ArtSettings().premiumTowerLocationUnlocked;
    // An empty name keeps the sprite already worn, and the comparison avoids assigning the same
    // string every frame.
    if (!sprite.empty() && visual->sprite != sprite) {
        visual->sprite = sprite;
    }
}

void TowerLocationScript::KeepTowerInPlace() {
    // The handle is read once: losing the tower leaves nothing to place.
    TowerBase* tower = CurrentTower.get();
    // An inactive tower has gone back to its pool, where it may be reused, so the spot drops its
    // link instead of moving it.
    if (tower != nullptr && !tower->gameObject().activeSelf()) {
        LoseTower();
        return;
    }
    // A dragged or travelling tower gets its position elsewhere; placing it now would snap it back
    // to the spot.
    if (tower == nullptr || tower->dragged || tower->movingToNewPosition) {
        return;
    }
    const engine::Transform& spot = transform();
    const engine::Transform& placed = tower->transform();
    // All three must match to skip the work: another tower, a moved tower or a moved spot each
    // calls for a new placement.
    if (placedTower_.get() == tower && placed.worldVersion() == placedTowerVersion_ &&
        spot.worldVersion() == placedSpotVersion_) {
        return;
    }
    tower->SetPosition(Position());
    if (placedTower_.get() != tower) {
        placedTower_ = *tower;
    }
    // The versions are read after SetPosition because the move itself can change the tower's
    // version; an earlier reading would never match and the tower would be placed again every
    // frame.
    placedTowerVersion_ = placed.worldVersion();
    placedSpotVersion_ = spot.worldVersion();
}

void TowerLocationScript::UpdateAnimator() const {
    if (animator) {
        animator->SetBool(IsUnlockedFlag, isUnlocked);
        animator->SetBool(IsInUseFlag, static_cast<bool>(CurrentTower));
    }
}

TowerSpotType TowerLocationScript::GetSpotType() const {
    if (isStash) {
        return isPremium ? TowerSpotType::StashPremium : TowerSpotType::Stash;
    }
    return isPremium ? TowerSpotType::TowerPremium : TowerSpotType::Tower;
}

// A tower compared with itself would pass; PlaceTower returns for that case before it asks.
bool TowerLocationScript::CanMerge(const TowerBase* tower) const {
    return tower != nullptr && CurrentTower && CurrentTower->Type() == tower->Type() &&
           CurrentTower->Level() == tower->Level();
}

void TowerLocationScript::PlaceTower(TowerBase* tower) {
    // A locked spot or a tower in the middle of a merge takes nothing: the dragged tower keeps its spot.
    if (tower == nullptr || IsBusyMerging(*tower) || !isUnlocked || CurrentTower.get() == tower) {
        return;
    }
    TowerLocationScript* from = tower->parent.get();
    if (CurrentTower && IsBusyMerging(*CurrentTower)) {
        return;
    }
    if (CanMerge(tower)) {
        // The source is emptied only if it still holds this tower, since its place may have been
        // taken meanwhile. This comes before SaveSetup, so the merged tower is no longer on its
        // old spot when the setup is saved.
        if (from != nullptr && from->CurrentTower.get() == tower) {
            from->LoseTower();
        }
        TowerBase& target = *CurrentTower;
        target.Merge();
        tower->MergeInto(&target);
        SaveSetup();
        if (gameController && gameController->tutorialController) {
            gameController->tutorialController.context()->OnTowerMerged();
        }
        return;
    }
    // Swap. With X on A and Y on B, dropping X on B puts X here, then A.ReplaceTower(Y) links Y to
    // A and sends it there. Y is read before CurrentTower is overwritten. A tower without a source
    // spot is refused, as Y would have nowhere to go. The boss button is refreshed through
    // ReplaceTower.
    if (CurrentTower) {
        if (from == nullptr) {
            return;
        }
        TowerBase* other = CurrentTower.get();
        CurrentTower = *tower;
        tower->parent = *this;
        onPlacedTower.Invoke();
        from->ReplaceTower(other);
        SaveSetup();
        return;
    }
    if (from != nullptr && from->CurrentTower.get() == tower) {
        from->LoseTower();
    }
    CurrentTower = *tower;
    tower->parent = *this;
    onPlacedTower.Invoke();
    SaveSetup();
    RefreshBossButton();
}

void TowerLocationScript::ReplaceTower(TowerBase* tower) {
    if (tower == nullptr) {
        return;
    }
    CurrentTower = *tower;
    tower->parent = *this;
    tower->MoveToOtherLocation();
    RefreshBossButton();
}

void TowerLocationScript::SaveSetup() const {
    if (gameController) {
        gameController->SaveTowerSetup();
    }
}

void TowerLocationScript::RefreshBossButton() const {
    if (ITopUI* top = gameController ? gameController->TopBar() : nullptr) {
        top->UpdateFightBossButtonVisibility();
    }
}

} // namespace vyr
