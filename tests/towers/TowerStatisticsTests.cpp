/*
 * Checks how a tower's damage per second is worked out from two damage formulas, a direct and an
 * over-time one, and a firing interval. Flat builds statistics from plain bases, so an expected
 * result can be worked out by hand; the tests then change a formula, the level, the cohort or the
 * interval and read GetDPS or the formula getters.
 */
#include "towers/TowerStatistics.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using vyr::CohortType;
using Type = vyr::DamageStatistic::DamageCalculationType;

vyr::TowerStatistics Flat(float damage, float overTime, float interval) {
    vyr::TowerStatistics stats;
    for (vyr::DamageStatistic* formula : {&stats.damage, &stats.dotDamage}) {
        formula->damageType = Type::Multiplied;
    }
    stats.damage.damageBase = damage;
    stats.dotDamage.damageBase = overTime;
    stats.speed = vyr::MinMaxFloat(interval, interval);
    return stats;
}

TEST(TowerStatisticsTest, DpsRoundsEachDamageUpThenTheQuotient) {
    struct Case {
        float damage;
        float overTime;
        float interval;
        int dps;
    };
    // Each damage is rounded up before the sum, and the quotient is rounded up again: 10.2 becomes
    // 11, and 11 / 0.5 = 22. For 1.1 + 1.1 at interval 3 the parts give 2 + 2 = 4, and 4 / 3
    // rounds up to 2; rounding the sum 2.2 once would give 1.
    for (const Case c : {Case{10.2f, 0.0f, 0.5f, 22}, Case{10.0f, 0.0f, 1.0f, 10}, Case{1.1f, 1.1f, 3.0f, 2},
                         Case{7.0f, 0.2f, 2.0f, 4}}) {
        EXPECT_EQ(Flat(c.damage, c.overTime, c.interval).GetDPS(0, 10, CohortType::Control), c.dps)
            << c.damage << " + " << c.overTime << " every " << c.interval;
    }
}

TEST(TowerStatisticsTest, DpsFollowsTheLevelOfDamageAndInterval) {
    vyr::TowerStatistics stats = Flat(0.0f, 0.0f, 1.0f);
    stats.damage.damageType = Type::Exponential;
    stats.damage.exponentialDamageBase = 10.0f;
    stats.damage.exponentialDamageFactor = 2.0f;
    stats.speed = vyr::MinMaxFloat(2.0f, 1.0f);
    EXPECT_EQ(stats.GetDPS(0, 10, CohortType::Control), 5);   // 10 / 2
    // Level 5 doubles the base five times, 10 * 32 = 320, and stands halfway between the intervals
    // 2 and 1.
    EXPECT_EQ(stats.GetDPS(5, 10, CohortType::Control), 214); // 320 / 1.5 = 213.3
}

TEST(TowerStatisticsTest, TheDamageV1CohortReadsTheSecondFormulas) {
    vyr::TowerStatistics stats = Flat(10.0f, 2.0f, 1.0f);
    stats.damageB = stats.damage;
    stats.damageB.damageBase = 40.0f;
    stats.dotDamageB = stats.dotDamage;
    stats.dotDamageB.damageBase = 4.0f;
    EXPECT_EQ(&stats.Damage(CohortType::Control), &stats.damage);
    EXPECT_EQ(&stats.Damage(CohortType::DamageV1), &stats.damageB);
    EXPECT_EQ(&stats.DOTDamage(CohortType::DamageV1), &stats.dotDamageB);
    EXPECT_EQ(stats.GetDPS(0, 10, CohortType::GemsLow), 12);
    EXPECT_EQ(stats.GetDPS(0, 10, CohortType::DamageV1), 44);
}

TEST(TowerStatisticsTest, ADpsBeyondTheIntRangeSaturates) {
    // Both 3e9 and 10 / 1e-9 = 1e10 are above the largest 32-bit int, 2147483647, where a plain
    // conversion would be undefined.
    EXPECT_EQ(Flat(3.0e9f, 0.0f, 1.0f).GetDPS(0, 10, CohortType::Control), std::numeric_limits<int>::max());
    EXPECT_EQ(Flat(10.0f, 0.0f, 1.0e-9f).GetDPS(0, 10, CohortType::Control), std::numeric_limits<int>::max());
    EXPECT_EQ(Flat(10.0f, 0.0f, 0.0f).GetDPS(0, 10, CohortType::Control), std::numeric_limits<int>::max())
        << "an interval of 0 counts as endless damage, not as a wrapped number";
    // Zero damage wins over the zero interval: 0 / 0 must give 0 rather than the saturated value.
    EXPECT_EQ(Flat(0.0f, 0.0f, 0.0f).GetDPS(0, 10, CohortType::Control), 0);
}

} // namespace
