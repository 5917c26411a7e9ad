#pragma once

#include "game/CardID.h"
#include "game/CohortType.h"

#include <vector>

namespace vyr {

// The runtime state of one game; never saved.
struct GameState {
    bool isStarted = false;
    bool isPaused = false;
    float gameTime = 0.0f;
    bool stageLoading = false;
    bool isTutorial = false;
    bool isCalculationsDirty = false;
    bool isStashDirty = false;
    bool isRouletteDirty = false;
    std::vector<CardID> gachaUpgradedTowers;
    CohortType cohort = CohortType::Control;
};

} // namespace vyr
