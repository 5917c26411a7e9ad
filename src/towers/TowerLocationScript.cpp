#include "towers/TowerLocationScript.h"

#include "app/GameController.h"
#include "app/TopUI.h"
#include "towers/TowerBase.h"
#include "towers/TowerSpotController.h"
#include "tutorial/TutorialController.h"

namespace vyr {

namespace {
bool IsBusyMerging(const TowerBase& tower) {
    return tower.isMerging || tower.isMergingInto;
}
} // namespace

void TowerLocationScript::Unlock(bool noAnimation) {
    static_cast<void>(noAnimation);
    isUnlocked = true;
    if (spots) {
        spots->SetUnlockedDirty();
    }
}

TowerSpotType TowerLocationScript::GetSpotType() const {
    if (isStash) {
        return isPremium ? TowerSpotType::StashPremium : TowerSpotType::Stash;
    }
    return isPremium ? TowerSpotType::TowerPremium : TowerSpotType::Tower;
}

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
        if (from != nullptr && from->CurrentTower.get() == tower) {
            from->LoseTower();
        }
        TowerBase& target = *CurrentTower;
        target.Merge();
        tower->MergeInto(&target);
        SaveSetup();
        if (gameController && gameController->tutorialController) {
            gameController->tutorialController->OnTowerMerged();
        }
        return;
    }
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
    if (TopUI* top = gameController ? gameController->TopBar() : nullptr) {
        top->UpdateFightBossButtonVisibility();
    }
}

} // namespace vyr
