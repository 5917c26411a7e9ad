#pragma once

#include "app/GameBehaviour.h"
#include "battle/Wave.h"

#include <vector>

namespace vyr {

class BonusPickupController;
class StageScript;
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
    // The current invasion's waves followed by the next one's (2 x its wave count).
    virtual std::vector<Wave> GenerateWavesForTopUI(const StageScript& stage) const;
    // Asks for the boss; a second call before it is served does nothing. Hides the fight-boss button.
    void RequestProgressToNextWave();

protected:
    // Reads the towers-bought counter.
    void OnInitialize() override;

private:
    int towersBought_ = 0;
};

} // namespace vyr
