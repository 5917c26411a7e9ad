#pragma once

#include "battle/CreepScript.h"
#include "battle/EnemyDeathReason.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "game/GameBehaviour.h"
#include "game/ILevelManager.h"
#include "game/TowerType.h"
#include "game/Wave.h"
#include "lib/BigValue.h"
#include "towers/TowerBase.h"

#include <limits>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
}

namespace vyr {

class AttacherManager;
class BonusPickupController;
class BulletManager;
class BossFXController;
class CameraShake;
class DamageController;
class EnemyController;
class EnemySplashManager;
class ITopUI;
class StageScript;
class StashUIController;
class TowerController;
class WaveUIController;

// The conductor of the battle on the active stage: the wave state machine, the spawner routine, the enemy
// kind of every wave, failed waves with their kickstart and boss-retry offers, saved towers back onto their
// spots, and the creep queries of towers and bullets.
class LevelManagerScript : public GameBehaviour, public ILevelManager {
public:
    static constexpr const char* SAVE_TowersBought = "TowersBought";

    // The particle at the end of the current path; the stage places it where the path leaves the field.
    engine::Ref<engine::Transform> endParticle;
    // Numbers of plain hits, resisted hits and bounties.
    engine::Ref<DamageController> damageVisuals;
    engine::Ref<DamageController> resistanceVisuals;
    engine::Ref<DamageController> rewardVisuals;
    engine::Ref<EnemySplashManager> enemySplashes;
    // May be absent.
    engine::Ref<CameraShake> cameraShake;
    // The boss visuals: boss stage, boss defeated, player lost. May be absent.
    engine::Ref<BossFXController> bossFX;

    // Game time before which no wave starts.
    float delayWave = 0.0f;
    float timerDelayWaveNext = std::numeric_limits<float>::infinity();
    bool offerKickstart = false;
    // The life the failed boss had left; a retried boss starts with it.
    BigValue healthLastBoss;
    bool retryBoss = false;
    // The player asked to leave the repeated wave and fight the boss.
    bool progressToNextWaveRequested = false;
    bool skippedCurrentWave = false;
    bool farmWaveStartShown = false;
    // The spawner stops placing creeps of the current wave.
    bool abortSpawning = false;
    // Life of each creep of the current wave, or of its boss.
    BigValue enemyHealthCached;
    // Raised when a wave ends, won (true) or lost, before the stage counts it.
    engine::Event<bool> onWaveEnded;

    LevelState CurrentState() const { return currentState_; }
    // Waves are held; the stage counts wave time only while this is false.
    bool IsOnHold() const override { return isOnHold_; }
    // Not spawning and no creep out (dead ones count until they are back in their pool).
    bool DidEndWave() const;
    bool AreIndicatorsReady() const { return CanContinueWaves() && CanContinueIndicators(); }
    // No wave-result banner, no wave-start banner is showing.
    bool CanContinueWaves() const;
    bool CanContinueIndicators() const;
    const BigValue& EnemyHealth() const { return enemyHealthCached; }
    int TowersSpawned() const override { return towersSpawned_; }
    // Also stored under "TowersBought".
    void SetTowersSpawned(int count);

    // Creeps, then the hold flag, then the current state's step, then the bonus pickups and the stash bar.
    void HandleUpdate() override;
    void ChangeState(LevelState newState) override;
    // No wave before game time + the art settings' wave delay.
    void DelayWave();
    // Asks for the boss; a second call before it is served does nothing.
    void RequestProgressToNextWave();
    // The retry's reward: a boss with the life the failed one had left takes the field.
    void RetryBossWave();
    // The failed wave again, without a step back.
    void RetryGroupWave() { ChangeState(LevelState::Preparing); }
    // One wave back, then a new wave is prepared.
    void RestartInvasion();
    // After a failed wave: the tower-boost tutorial while its button is available and it was never used.
    void OfferTowerBoostTutorial();
    void ResetRetryBoss() { retryBoss = false; }
    // A plain creep reached the end of its path; creeps arriving together count as one loss.
    void FailWave(engine::Vector3 position);
    // A boss reached the end with that share and amount of life left.
    void FailBossWave(engine::Vector3 position, float percentageLeft, const BigValue& lifeLeft);
    void OnEnemyDeath(CreepScript& enemy, EnemyDeathReason reason);

    // The kind of the stage's current wave (the last of the invasion's when the wave lies past it).
    Wave GetWaveResistance(const StageScript* forStage) const;
    Wave GetWaveResistance(const StageScript& forStage) const { return GetWaveResistance(&forStage); }
    Wave GetWaveResistance(const IStageScript& forStage) const override;
    // The kinds of the current invasion's waves (none: the active stage).
    std::vector<Wave> GenerateInvasionTrack(const StageScript* forStage) const;
    // The current invasion's waves followed by the next one's (2 x its wave count).
    virtual std::vector<Wave> GenerateWavesForTopUI(const StageScript& stage) const;
    // The enemy kind of one wave; waveTotal is one-based and global.
    Wave GetWaveType(int invasion, int waveTotal) const;
    int GetInvasionFromWaveCount(int wave) const;
    static int GetTotalWaves(const StageScript& forStage, int invasion);
    static int Mod(int num, int modulus);
    CreepScript* SpawnEnemy(const Wave& data, const BigValue& maxLife, const BigValue& startLife);
    CreepScript* SpawnBoss(int enemiesToSpawn, const BigValue& healthStart, const BigValue& healthMax);

    // A saved tower back onto the spot of that name; false when it found no usable spot or card (the
    // board then keeps it unplaced).
    bool PlaceTower(const std::string& position, const TowerBase::TowerData& data, bool isLoaded) override;
    // The oldest first-stage format: the tower onto spot number `position`.
    void PlaceTower(int position, TowerType type, int level, int id, bool isLoaded) override;
    // A newly won tower family: the active stage sells it next unless a next tower is already set.
    void PushNextTowerType(TowerType type) override;
    // True while the stash has room, else only when two stash towers share kind and level (a merge
    // inside the stash is possible).
    bool CheckForValidMoves() const;
    // The creeps whose colliders lie within the circle, on the enemy layer; read entries 0 to n - 1 of
    // CreepBuffer(). Allocates nothing.
    int GetCreepsInCircle(engine::Vector2 point, float radius) override;

protected:
    // Buffers, the towers-bought counter, the pools in order, the menu, the spawner, then the bonus
    // pickups.
    void OnInitialize() override;

private:
    StageScript* Stage() const;
    WaveUIController* WaveUI() const;
    ITopUI* FindTopUI() const;
    bool OnHoldOrTutorial() const;
    void PrepareNewWave();
    void HandlePreparing();
    void StartNewWave();
    void HandleSpawning();
    void HandleFighting();
    void HandleFailedWave();
    void HandleSucceededWave();
    // A boss beaten on an event stage counts one step in the tournament (for its A/B cohort only).
    void AddBossToTournament(const StageScript& stage) const;
    bool HonourProgressRequest();
    void PushKickstart();
    void PushRetryBoss();
    void MarkFailed(engine::Vector3 position);
    void PushEnemyInfo(const Wave& kind, bool isBoss);
    // The next creep number on the stage's current path.
    CreepScript::State NewCreepState() const;
    engine::Routine EnemySpawner();
    // Spawner checks: the wave may be placed now, and its creeps may keep coming.
    bool CanStartSpawning() const;
    bool SpawningHeld() const;
    // A failure, an abort or a newer wave ends the placing of this round's creeps.
    bool SpawningStopped(unsigned round) const;

    LevelState currentState_ = LevelState::None;
    bool isOnHold_ = false;
    int towersSpawned_ = 0;
    // Counts the waves started, so the spawner knows its creeps belong to the current one.
    unsigned spawnRound_ = 0;
    engine::Coroutine enemiesSpawning_;
    std::vector<engine::Collider2D*> colliderBuffer_;
};

} // namespace vyr
