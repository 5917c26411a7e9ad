#pragma once

namespace vyr {

class ICreepScript;
class TowerSetup;

// The creep pools as the subsystems below the battle see them: the count of creeps out and the
// ricochet search of bouncing bullets. EnemyController of battle/ implements it.
class IEnemyController {
public:
    // Creeps handed out, dead ones included until they are back in their pool.
    virtual int ActiveCount() const = 0;
    // The creep nearest to the original one among those ahead (+1) or behind (-1) it along the path;
    // none for any other direction.
    virtual ICreepScript* GetNextRicochetTarget(const TowerSetup* definition,
                                                const ICreepScript& originalTarget, int direction) const = 0;

protected:
    IEnemyController() = default;
    IEnemyController(const IEnemyController&) = default;
    IEnemyController& operator=(const IEnemyController&) = default;
    virtual ~IEnemyController() = default;
};

} // namespace vyr
