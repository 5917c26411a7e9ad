#pragma once

#include "game/CohortType.h"
#include "lib/MinMaxFloat.h"
#include "towers/DamageStatistic.h"

namespace vyr {

// The statistics of one tower card; the card state reads them at the card's level.
class TowerStatistics {
public:
    static constexpr const char* RecordName = "TowerStatistics";

    // The damage formulas valid for the player: the B ones in the DamageV1 cohort. Every read of
    // damage goes through these two.
    const DamageStatistic& Damage(CohortType cohort) const;
    const DamageStatistic& DOTDamage(CohortType cohort) const;
    // (ceil(damage) + ceil(damage over time)) / attack interval at that level, rounded up; saturates
    // at the int range, since a tiny interval must not wrap into a negative figure.
    int GetDPS(int level, int maxLevel, CohortType cohort) const;

    template <class V>
    void Visit(V& v) {
        v("damage", damage);
        v("damageB", damageB);
        v("dotDamage", dotDamage);
        v("dotDamageB", dotDamageB);
        v("speed", speed);
        v("range", range);
        v("splash", splash);
        v("dotSteps", dotSteps);
        v("dotInterval", dotInterval);
        v("stun", stun);
        v("slow", slow);
        v("moneyBoost", moneyBoost);
        v("targetCount", targetCount);
        v("bounce", bounce);
    }

    DamageStatistic damage;
    DamageStatistic damageB;
    DamageStatistic dotDamage;
    DamageStatistic dotDamageB;
    // Seconds between attacks, from the lowest card level to the highest.
    MinMaxFloat speed;
    MinMaxFloat range;
    MinMaxFloat splash;
    int dotSteps = 0;
    float dotInterval = 0.0f;
    MinMaxFloat stun;
    MinMaxFloat slow;
    // In percent.
    MinMaxFloat moneyBoost;
    int targetCount = 1;
    int bounce = 0;
};

} // namespace vyr
