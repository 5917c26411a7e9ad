/*
 * Checks the three damage formulas by level, the multiplier, the text that describes each formula
 * and the answer to an unknown type. Three helpers each set the type and just the fields their
 * formula uses, which keeps the table of cases short.
 */
#include "towers/DamageStatistic.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using vyr::DamageStatistic;
using Type = DamageStatistic::DamageCalculationType;

// Damage is the base times the factor raised to the level: 10 * 1.5 ^ 2 = 22.5 at level 2.
DamageStatistic Exponential(float base, float factor) {
    DamageStatistic formula;
    formula.damageType = Type::Exponential;
    formula.exponentialDamageBase = base;
    formula.exponentialDamageFactor = factor;
    return formula;
}

// Damage is the base times the level times the multiplier, as in 4 * (5 * 3) = 60 at level 5.
// Level 0 counts as a multiplier of 1, so it gives the base and not zero.
DamageStatistic Multiplied(float base, float multiplier) {
    DamageStatistic formula;
    formula.damageType = Type::Multiplied;
    formula.damageBase = base;
    formula.damageMultiplier = multiplier;
    return formula;
}

// Damage runs in a straight line from min to max: level 2 of 8 gives 10 + 40 * 0.25 = 20. Levels
// above the top are held at max.
DamageStatistic Legacy(float min, float max) {
    DamageStatistic formula;
    formula.damageType = Type::Legacy;
    formula.damage = vyr::MinMaxFloat(min, max);
    return formula;
}

TEST(DamageStatisticTest, DamageByLevelForEachFormula) {
    struct Case {
        const char* name;
        DamageStatistic formula;
        int level;
        int maxLevel;
        float damage;
    };
    const Case cases[] = {
        {"exponential at 0", Exponential(10.0f, 1.5f), 0, 10, 10.0f},
        {"exponential at 2", Exponential(10.0f, 1.5f), 2, 10, 22.5f},
        {"exponential at 5", Exponential(2.0f, 2.0f), 5, 10, 64.0f},
        {"multiplied at 0 is the base", Multiplied(4.0f, 3.0f), 0, 10, 4.0f},
        {"multiplied at 1", Multiplied(4.0f, 3.0f), 1, 10, 12.0f},
        {"multiplied at 5", Multiplied(4.0f, 3.0f), 5, 10, 60.0f},
        {"legacy at 0", Legacy(10.0f, 50.0f), 0, 8, 10.0f},
        {"legacy at 2", Legacy(10.0f, 50.0f), 2, 8, 20.0f},
        {"legacy at the top", Legacy(10.0f, 50.0f), 8, 8, 50.0f},
        {"legacy above the top stays there", Legacy(10.0f, 50.0f), 12, 8, 50.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.formula.GetDamage(c.level, c.maxLevel), c.damage) << c.name;
    }
}

// The maximum equals the damage at the level passed in, so 2 gives 22.5 for the exponential
// formula, as in the table above.
TEST(DamageStatisticTest, MaximumMultiplierAndDescription) {
    EXPECT_FLOAT_EQ(Legacy(10.0f, 50.0f).GetMaxDamage(8), 50.0f);
    EXPECT_FLOAT_EQ(Exponential(10.0f, 1.5f).GetMaxDamage(2), 22.5f);
    EXPECT_FLOAT_EQ(Multiplied(4.0f, 3.0f).GetMaxDamage(5), 60.0f);

    const DamageStatistic multiplied = Multiplied(4.0f, 3.0f);
    EXPECT_FLOAT_EQ(multiplied.GetMultiplier(0), 1.0f) << "level 0 is always 1";
    EXPECT_FLOAT_EQ(multiplied.GetMultiplier(4), 12.0f);
    EXPECT_TRUE(multiplied.IsMultiplierSet());
    // Even a multiplier of 0 gives 1 at level 0, so IsMultiplierSet is what tells the two apart.
    EXPECT_FLOAT_EQ(Multiplied(4.0f, 0.0f).GetMultiplier(0), 1.0f);
    EXPECT_FALSE(Multiplied(4.0f, 0.0f).IsMultiplierSet());

    EXPECT_EQ(multiplied.DamageTypeInfo(), "Damage Formula:\nDamageBase * (CardLevel * DamageMultiplier)");
    EXPECT_EQ(Legacy(0, 1).DamageTypeInfo(), "Damage Formula:\nLerp(Damage.Min, Damage.Max, CardLevelRatio)");
    EXPECT_EQ(Exponential(1, 1).DamageTypeInfo(),
              "Damage Formula:\nExponentialDamageBase * (ExponentialDamageFactor ^ CardLevel)");
}

// The cast makes a type that is none of the three formulas. Asking for damage throws, while the
// description still returns a text.
TEST(DamageStatisticTest, AnUnknownFormulaThrows) {
    DamageStatistic formula;
    formula.damageType = static_cast<Type>(7);
    EXPECT_THROW(static_cast<void>(formula.GetDamage(1, 10)), std::logic_error);
    EXPECT_EQ(formula.DamageTypeInfo(), "Damage Formula:\nINVALID TYPE!");
}

} // namespace
