#pragma once

#include "battle/EventStageBalance.h"

namespace vyr {

// The balance of the automatic-spawn event stage: the timer of its free towers.
class BossAutoSpawnBalance : public EventStageBalance {
public:
    static constexpr const char* RecordName = "BossAutoSpawnBalance";

    // Declared, so that `{}` does not reach the protected base as an aggregate would.
    BossAutoSpawnBalance() = default;

    // Seconds between two free towers.
    float spawnTowerInterval = 10.0f;
    // Seconds one press of the buy button takes off the running interval.
    float spawnTowerClickReduction = 0.5f;

    template <class V>
    void Visit(V& v) {
        EventStageBalance::Visit(v);
        v("spawnTowerInterval", spawnTowerInterval);
        v("spawnTowerClickReduction", spawnTowerClickReduction);
    }
};

} // namespace vyr
