#pragma once

#include "game/GameBehaviour.h"
#include "game/TowerType.h"

#include <vector>

namespace vyr {

// Which tower kinds the player has unlocked; the list is set up with the scene.
class TowerStateController : public GameBehaviour {
public:
    struct TowerState {
        TowerType type = TowerType::NONE;
        bool isUnlocked = false;
        void Unlock() { isUnlocked = true; }
    };

    std::vector<TowerState> towerStates;

protected:
    void OnInitialize() override {}
};

} // namespace vyr
