#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

class BonusPickupController;
class StashUIController;

// The wave state machine of the active stage.
class LevelManagerScript : public GameBehaviour {
public:
    static constexpr const char* SAVE_TowersBought = "TowersBought";

    engine::Ref<StashUIController> stashUI;
    engine::Ref<BonusPickupController> bonusPickupController;
    // A request to fight the boss is pending.
    bool progressToNextWaveRequested = false;

    // No retry group runs, no wave is spawning and no enemy is active: the waves are not spawned by
    // this component yet, so none is ever under way.
    bool DidEndWave() const { return true; }
    int TowersBought() const { return towersBought_; }

protected:
    // Reads the towers-bought counter.
    void OnInitialize() override;

private:
    int towersBought_ = 0;
};

} // namespace vyr
