#pragma once

#include "lib/Percentage.h"

#include <vector>

namespace vyr {

// One set of boost ladders: the time the start and each following extension add, step by step.
// Each ladder needs at least four steps (step 0 while a boost is off, never beyond step 3).
struct BoosterSettings {
    static constexpr const char* RecordName = "BoosterSettings";

    // Seconds of the tower-speed boost that the tower-boost tutorial grants.
    float tutorialTowerSpeedTime = 300.0f;
    std::vector<float> lengthBonusMoney;
    std::vector<float> lengthBonusTowerSpeed;
    // On the first stage, early enemy health is scaled by this share while the enemy-health timer runs.
    Percentage enemyHealthReduction;

    template <class V>
    void Visit(V& v) {
        v("tutorialTowerSpeedTime", tutorialTowerSpeedTime);
        v("lengthBonusMoney", lengthBonusMoney);
        v("lengthBonusTowerSpeed", lengthBonusTowerSpeed);
        v("enemyHealthReduction", enemyHealthReduction);
    }
};

} // namespace vyr
