/*
 * Checks the growth, cost and diminishing-return formulas against values that can be worked out by
 * hand. The curves share one shape, a body raised to the level times the compounding count, and
 * the cases change one parameter at a time. The cost and unsigned forms add rounding, which is
 * tested at halves and at range ends.
 */
#include "lib/CompoundInterest.h"
#include "lib/InfinityUpgrade.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using namespace vyr;

TEST(CompoundInterest, CurvesOfTheFamily) {
    const BasicCompoundInterestData basic;
    EXPECT_DOUBLE_EQ(basic.Calculate(3), 8.0);
    EXPECT_DOUBLE_EQ(basic.Body(), 2.0);

    // The yearly rate is split over the compoundings: the body is 1 + 1.0 / 2 = 1.5, and each
    // level applies it twice, so level 2.5 gives 1.5 to the power 5.
    CompoundInterestData twice;
    twice.interestRate = 1.0;
    twice.timesPerThing = 2;
    EXPECT_DOUBLE_EQ(twice.Body(), 1.5);
    for (const double level : {0.0, 1.0, 2.5}) {
        EXPECT_DOUBLE_EQ(twice.Calculate(level), std::pow(1.5, 2 * level));
    }

    AdvCompoundInterestData floor;
    floor.interestFloor = 1.05;
    floor.interestRate = 0.0;
    floor.base = 10.0;
    // Calling through the base reference proves that the floor and base of the derived type still
    // take part.
    const BasicCompoundInterestData& asBase = floor;
    for (const double level : {0.0, 1.0, 7.0}) {
        EXPECT_DOUBLE_EQ(asBase.Calculate(level), 10.0 * std::pow(1.05, level));
    }
}

TEST(CompoundInterest, UnsignedFormRoundsHalvesToEvenAndRefusesOverflow) {
    EXPECT_EQ(CompoundInterest::Calculate(std::uint64_t{5}, 0.0, 1, 1.0, 0.5), 2u); // 2.5
    EXPECT_EQ(CompoundInterest::Calculate(std::uint64_t{7}, 0.0, 1, 1.0, 0.5), 4u); // 3.5
    EXPECT_EQ(CompoundInterest::Calculate(std::uint64_t{10}, 1.0, 1, 3.0, 1.0), 80u);
    // 10 * 2^70 is far above the 64-bit range, and on the next line the body is 1 - 3 = -2, giving
    // -20, which an unsigned result cannot hold.
    EXPECT_THROW(CompoundInterest::Calculate(std::uint64_t{10}, 1.0, 1, 70.0, 1.0), std::overflow_error);
    EXPECT_THROW(CompoundInterest::Calculate(std::uint64_t{10}, -3.0, 1, 1.0, 1.0), std::overflow_error);
    EXPECT_DOUBLE_EQ(CompoundInterest::Calculate(2.0, 0.5, 2, 2.0, 1.0), 2.0 * std::pow(1.25, 4));
}

TEST(IncrementalCost, RoundingsOfTheCost) {
    struct Case {
        double base;
        double round;
        double ceilTo5;
    };
    // interestRate 0 makes the cost equal to base at every level.
    const std::vector<Case> cases = {
        {2.5, 2.0, 5.0},    {3.5, 4.0, 5.0},    {-2.5, -2.0, -0.0},
        {11.0, 11.0, 15.0}, {15.0, 15.0, 15.0}, {0.1, 0.0, 5.0},
    };
    for (const Case& c : cases) {
        IncrementalCost cost;
        cost.base = c.base;
        cost.interestRate = 0.0;
        EXPECT_DOUBLE_EQ(cost.GetCost(4), c.base);
        EXPECT_DOUBLE_EQ(cost.GetCostRound(4), c.round) << c.base;
        EXPECT_DOUBLE_EQ(cost.GetCostCeilTo5(4), c.ceilTo5) << c.base;
    }
}

TEST(InfinityUpgrade, FactorApproachesBasePlusExtra) {
    const InfinityUpgrade upgrade;
    EXPECT_DOUBLE_EQ(upgrade.GetFactor(0), 1.0);
    // The values fit 1 + 2 * level / (level + 100): level 100 gives 1 + 2 * 100 / 200 = 2, and 3
    // is approached but not reached.
    EXPECT_DOUBLE_EQ(upgrade.GetFactor(100), 2.0);
    EXPECT_NEAR(upgrade.GetFactor(1e9), 3.0, 1e-6);
    EXPECT_LT(upgrade.GetFactor(1e9), 3.0);
    EXPECT_DOUBLE_EQ(InfinityUpgrade::GetDiminishedReturn(10, 4, 30), 1.0);
}

TEST(InfinityUpgrade, TestTableHasTenThousandLines) {
    const std::string text = InfinityUpgrade().TestText();
    // The last line has no line break, so ten thousand lines hold 9999 of them. Its level is 9999
    // * 9999 = 99980001.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9999);
    EXPECT_EQ(text.substr(0, text.find('\n')), "         0:\t         1");
    EXPECT_EQ(text.substr(text.rfind('\n') + 1).substr(0, 11), "  99980001:");
}

} // namespace
