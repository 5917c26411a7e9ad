#pragma once

#include "game/IStageScript.h"
#include "lib/BigValue.h"
#include "lib/DateTime.h"

namespace vyr {

// The automatic-spawn event stage as the subsystems below the battle see it: its record, which they read
// from the save, and its kind (the active stage is one when it casts to this view). EventStageBossAutoSpawn
// of battle/ derives from it.
class IEventStageBossAutoSpawn {
public:
    // The stage's record: the regular stage record and the tower timer that outlives a restart.
    struct BossAutoSpawnState : IStageScript::StageState {
        static constexpr const char* RecordName = "BossAutoSpawnState";

        // Bosses whose level-up was granted.
        int bossesDefeated = 0;
        // The level of the towers handed out.
        int levelRoulette = 1;
        // The speed factor of the tower timer.
        float spawnSpeed = 1.0f;
        // Set by the first time-away check; from then on the time away hands out towers.
        bool spawnOfflineTowers = false;
        DateTime lastTowerSpawn;

        // The stage has no money: nothing is earned or spent.
        bool EarnMoney(const BigValue&) { return false; }
        bool SpendMoney(BigValue&, bool) { return false; }

        template <class V>
        void Visit(V& v) {
            IStageScript::StageState::Visit(v);
            v("bossesDefeated", bossesDefeated);
            v("levelRoulette", levelRoulette);
            v("spawnSpeed", spawnSpeed);
            v("spawnOfflineTowers", spawnOfflineTowers);
            v("lastTowerSpawn", lastTowerSpawn);
        }
    };

protected:
    IEventStageBossAutoSpawn() = default;
    IEventStageBossAutoSpawn(const IEventStageBossAutoSpawn&) = default;
    IEventStageBossAutoSpawn& operator=(const IEventStageBossAutoSpawn&) = default;
    virtual ~IEventStageBossAutoSpawn() = default;
};

} // namespace vyr
