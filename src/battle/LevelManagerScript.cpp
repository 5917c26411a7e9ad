#include "battle/LevelManagerScript.h"

#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/TopUI.h"
#include "app/UIController.h"
#include "battle/StageScript.h"
#include "lib/ISaveController.h"
#include "meta/BonusPickupController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"

#include <algorithm>

namespace vyr {

void LevelManagerScript::OnInitialize() {
    towersBought_ = Preferences().GetInt(SAVE_TowersBought, 0);
    if (towers) {
        towers->Initialize(*this);
    }
    if (bonusPickupController) {
        bonusPickupController->Initialize(*this);
    }
}

void LevelManagerScript::HandleUpdate() {
    if (!gameController) {
        return;
    }
    isOnHold_ = gameController->GameOnHoldOrTutorial() || !gameController->DidUnlockFirstTower();
}

std::vector<Wave> LevelManagerScript::GenerateWavesForTopUI(const StageScript& stage) const {
    return std::vector<Wave>(static_cast<std::size_t>(2 * std::max(0, stage.InvasionWaveCount())),
                             Wave::NONE);
}

void LevelManagerScript::RequestProgressToNextWave() {
    if (progressToNextWaveRequested) {
        return;
    }
    progressToNextWaveRequested = true;
    if (TopUI* topUI = FindTopUI()) {
        topUI->UpdateFightBossButtonVisibility();
    }
}

void LevelManagerScript::HandleSucceededWave(bool bossWave) {
    waveState_ = WaveState::Succeeded;
    TopUI* topUI = FindTopUI();
    if (topUI == nullptr) {
        return;
    }
    if (bossWave) {
        topUI->AnimateBarAndUpdateWaveGroups();
    } else {
        topUI->UpdateWaveGroupsActiveness();
    }
}

bool LevelManagerScript::CheckForValidMoves() const {
    const StageScript* stage = gameController ? gameController->stageActive.get() : nullptr;
    const TowerSpotController* board = stage != nullptr ? stage->spots.get() : nullptr;
    if (board == nullptr || !board->IsStashFull()) {
        return true;
    }
    const auto& stash = board->unlockedSpotsStash;
    for (std::size_t i = 0; i < stash.size(); ++i) {
        const TowerBase* first = stash[i] ? stash[i]->CurrentTower.get() : nullptr;
        for (std::size_t j = i + 1; first != nullptr && j < stash.size(); ++j) {
            const TowerBase* second = stash[j] ? stash[j]->CurrentTower.get() : nullptr;
            if (second != nullptr && second->Type() == first->Type() &&
                second->data.level == first->data.level) {
                return true;
            }
        }
    }
    return false;
}

TopUI* LevelManagerScript::FindTopUI() const {
    return gameController ? gameController->TopBar() : nullptr;
}

void LevelManagerScript::PushNextTowerType(TowerType type) {
    StageScript* stage = gameController ? gameController->stageActive.get() : nullptr;
    if (stage != nullptr && stage->state.nextTower == TowerType::NONE) {
        stage->state.nextTower = type;
    }
}

} // namespace vyr
