#pragma once

#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "game/ControllerRef.h"
#include "game/TowerData.h"
#include "game/TowerType.h"
#include "game/Wave.h"

#include <string>
#include <vector>

namespace vyr {

class AttacherManager;
class BonusPickupController;
class BulletManager;
class ICreepScript;
class IEnemyController;
class EnemyController;
class IStageScript;
class StashUIController;
class TowerBase;
class TowerController;

// The level manager as the subsystems below the battle see it: the battle's pools and bars, the creep
// queries of towers and bullets, and the calls they make on it. LevelManagerScript of battle/ fills it.
class ILevelManager {
public:
    enum class LevelState : int {
        None = 0,
        Preparing = 1,
        Spawning = 2,
        Fighting = 3,
        FailedWave = 4,
        SucceededWave = 5,
        Kickstart = 6,
        RetryBoss = 7,
    };

    engine::Ref<BonusPickupController> bonusPickupController;
    engine::Ref<TowerController> towers;
    // The arrow reaches the pools themselves; context() is what the towers ask of them.
    ControllerRef<EnemyController, IEnemyController> enemies;
    // The bullet pools and the pools of effects on creeps.
    engine::Ref<BulletManager> bullets;
    engine::Ref<AttacherManager> attachers;
    engine::Ref<StashUIController> stashUI;
    // A tower the trash-can tutorial reads; nothing in the battle assigns it.
    engine::Ref<TowerBase> lastTower;

    // Not virtual: bullets read it on every area hit.
    const std::vector<ICreepScript*>& CreepBuffer() const { return creepBuffer_; }
    // The creeps whose colliders lie within the circle, on the enemy layer; read entries 0 to n - 1 of
    // CreepBuffer(). Allocates nothing.
    virtual int GetCreepsInCircle(engine::Vector2 point, float radius) = 0;

    virtual void ChangeState(LevelState newState) = 0;
    // Waves are held; the stage counts wave time only while this is false.
    virtual bool IsOnHold() const = 0;
    virtual int TowersSpawned() const = 0;
    // The kind of the stage's current wave (the last of the invasion's when the wave lies past it).
    virtual Wave GetWaveResistance(const IStageScript& forStage) const = 0;
    // A saved tower back onto the spot of that name; false when it found no usable spot or card (the
    // board then keeps it unplaced).
    virtual bool PlaceTower(const std::string& position, const TowerData& data, bool isLoaded) = 0;
    // The oldest first-stage format: the tower onto spot number `position`.
    virtual void PlaceTower(int position, TowerType type, int level, int id, bool isLoaded) = 0;
    // A newly won tower family: the active stage sells it next unless a next tower is already set.
    virtual void PushNextTowerType(TowerType type) = 0;

protected:
    ILevelManager() = default;
    ILevelManager(const ILevelManager&) = default;
    ILevelManager& operator=(const ILevelManager&) = default;
    virtual ~ILevelManager() = default;

    std::vector<ICreepScript*> creepBuffer_;
};

} // namespace vyr
