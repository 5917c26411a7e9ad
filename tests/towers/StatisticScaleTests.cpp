/*
 * Checks how raw tower statistics become the whole numbers shown to the player. A value is first
 * measured, which turns an interval into a rate, and then shown either as a share of the maximum
 * or, for damage, times a multiplier. The maxima come from one table built here, with damage split
 * by rarity.
 */
#include "towers/MaxStats.h"
#include "towers/StatisticScale.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardRarity;
using vyr::StatisticScale;
using vyr::StatisticType;

// The damage figures differ by rarity and by kind, so a lookup that reads the wrong field gives a
// wrong number instead of passing by chance.
vyr::MaxStats Maxima() {
    vyr::MaxStats maxima;
    maxima.damageCommon = 10.0f;
    maxima.damageRare = 20.0f;
    maxima.damageEpic = 30.0f;
    maxima.damageLegendary = 40.0f;
    maxima.dotDamageCommon = 1.0f;
    maxima.dotDamageRare = 2.0f;
    maxima.dotDamageEpic = 3.0f;
    maxima.dotDamageLegendary = 4.0f;
    maxima.speedMinimum = 0.5f;
    maxima.range = 3.2f;
    maxima.dotIntervalMinimum = 0.25f;
    maxima.moneyBoost = 20.0f;
    return maxima;
}

TEST(StatisticScaleTest, MaximaByRarityAndStatistic) {
    const vyr::MaxStats maxima = Maxima();
    struct Case {
        CardRarity rarity;
        float damage;
        float overTime;
    };
    // The last two rarities have no maximum of their own and get the common one, 10 and 1.
    for (const Case c : {Case{CardRarity::Common, 10, 1}, Case{CardRarity::Rare, 20, 2},
                         Case{CardRarity::Epic, 30, 3}, Case{CardRarity::Legendary, 40, 4},
                         Case{CardRarity::Legendary_New, 10, 1}, Case{CardRarity::DropTable, 10, 1}}) {
        EXPECT_FLOAT_EQ(maxima.GetDamage(c.rarity), c.damage) << static_cast<int>(c.rarity);
        EXPECT_FLOAT_EQ(maxima.GetDotDamage(c.rarity), c.overTime) << static_cast<int>(c.rarity);
    }
    // One attack per 0.5 seconds is a rate of 2, and a rate grows as towers get faster, which the
    // raw interval does not.
    EXPECT_FLOAT_EQ(StatisticScale::Maximum(StatisticType::Speed, maxima, CardRarity::Rare), 2.0f)
        << "the attack rate of the shortest interval";
    EXPECT_FLOAT_EQ(StatisticScale::Maximum(StatisticType::Money, maxima, CardRarity::Rare), 20.0f);
    EXPECT_FLOAT_EQ(StatisticScale::Maximum(StatisticType::DotDamage, maxima, CardRarity::Epic), 3.0f);
}

TEST(StatisticScaleTest, ShownNumbers) {
    const vyr::MaxStats maxima = Maxima();
    struct Case {
        const char* name;
        StatisticType type;
        float value;
        int shown;
    };
    // Fractions are cut off, not rounded: 0.39 times 10 is 3.9 and shows 3, and 0.5 / 0.75 is 66.7
    // percent and shows 66. Range 2.4 of 3.2 gives 75. An interval of 0 and a maximum of 0 both
    // show 0 instead of dividing by zero.
    const Case cases[] = {
        {"damage times the multiplier", StatisticType::Damage, 3.7f, 37},
        {"damage over time rounds down", StatisticType::DotDamage, 0.39f, 3},
        {"range as a percentage", StatisticType::Range, 2.4f, 75},
        {"money as a percentage", StatisticType::Money, 5.0f, 25},
        {"the fastest interval reads 100", StatisticType::Speed, 0.5f, 100},
        {"a slower tower reads lower", StatisticType::Speed, 0.75f, 66},
        {"twice the interval reads half", StatisticType::Speed, 1.0f, 50},
        {"no interval reads 0", StatisticType::Speed, 0.0f, 0},
        {"tick interval likewise", StatisticType::DotInterval, 0.5f, 100},
        {"a maximum of 0 shows 0", StatisticType::Splash, 1.0f, 0},
    };
    for (const Case& c : cases) {
        const float measured = StatisticScale::Measure(c.type, c.value, maxima);
        // The multiplier of 10 is passed for each type but affects the damage kinds only: range
        // still reads 75, not 750.
        EXPECT_EQ(StatisticScale::ShownNumber(c.type, measured, maxima, CardRarity::Common, 10.0f), c.shown)
            << c.name;
    }
}

} // namespace
