#include "battle/LevelManagerScript.h"

#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/TopUI.h"
#include "app/UIController.h"
#include "battle/StageScript.h"
#include "lib/ISaveController.h"
#include "meta/BonusPickupController.h"
#include "towers/TowerController.h"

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
