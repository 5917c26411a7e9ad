#pragma once

#include "app/GameBehaviour.h"
#include "battle/Wave.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "towers/TowerType.h"

#include <vector>

namespace vyr {

class BonusPickupController;
class StageScript;
class StashUIController;
class TopUI;
class TowerController;

// The wave state machine of the active stage.
class LevelManagerScript : public GameBehaviour {
public:
    static constexpr const char* SAVE_TowersBought = "TowersBought";

    // The pool of towers on the board.
    engine::Ref<TowerController> towers;
    engine::Ref<StashUIController> stashUI;
    engine::Ref<BonusPickupController> bonusPickupController;
    // The particle at the end of the current path; the stage places it where the path leaves the field.
    engine::Ref<engine::Transform> endParticle;
    // A request to fight the boss is pending.
    bool progressToNextWaveRequested = false;

    // The states of the wave machine.
    enum class WaveState : int { Preparing = 0, Spawning = 1, Fighting = 2, Succeeded = 3, Failed = 4 };

    // No retry group runs, no wave is spawning and no enemy is active. Enemies are not spawned by this
    // component yet, so only the spawning state counts.
    bool DidEndWave() const { return waveState_ != WaveState::Spawning; }
    WaveState CurrentWaveState() const { return waveState_; }
    // The wave machine's step: waves are held while the game is on hold, a tutorial step runs or the
    // first tower is not yet unlocked; spawning and fighting come with the creeps.
    void HandleUpdate() override;
    // Waves are held; the stage counts wave time only while this is false.
    bool IsOnHold() const { return isOnHold_; }
    // Refreshes the top bar: the whole bar after a boss wave, the group marks after another wave.
    void HandleSucceededWave(bool bossWave);
    // Fights the failed boss wave again.
    void RetryBossWave() { waveState_ = WaveState::Fighting; }
    // Back to preparing, so the current wave is played again.
    void RetryGroupWave() { waveState_ = WaveState::Preparing; }
    int TowersBought() const { return towersBought_; }
    // The current invasion's waves followed by the next one's (2 x its wave count).
    virtual std::vector<Wave> GenerateWavesForTopUI(const StageScript& stage) const;
    // True while the stash has room, else only when two stash towers share kind and level (a merge
    // inside the stash is possible).
    bool CheckForValidMoves() const;
    // Asks for the boss; a second call before it is served does nothing. Hides the fight-boss button.
    void RequestProgressToNextWave();
    // A newly won tower family: the active stage sells it next unless a next tower is already set.
    void PushNextTowerType(TowerType type);

protected:
    // Reads the towers-bought counter and initialises the tower pool and the bonus pickups.
    void OnInitialize() override;

private:
    TopUI* FindTopUI() const;

    int towersBought_ = 0;
    bool isOnHold_ = false;
    WaveState waveState_ = WaveState::Preparing;
};

} // namespace vyr
