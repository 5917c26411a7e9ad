/*
 * Rolls rarities many times and compares the counts with the shares of the table. Shares of 100 or
 * 0 give exact counts, a mixed table only approximate ones.
 */
#include "engine/Random.h"
#include "game/LootDropTable.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using vyr::CardRarity;
using vyr::Percentage;

vyr::LootDropTable Table(int common, int rare, int epic, int legendary) {
    vyr::LootDropTable table;
    table.common = Percentage(common);
    table.rare = Percentage(rare);
    table.epic = Percentage(epic);
    table.legendary = Percentage(legendary);
    return table;
}

std::map<CardRarity, int> Roll(const vyr::LootDropTable& table, int times) {
    std::map<CardRarity, int> counts;
    for (int i = 0; i < times; ++i) {
        ++counts[table.GetRandomRarity()];
    }
    return counts;
}

TEST(LootDropTableTest, RollsFallIntoTheSharesAndCommonTakesTheRest) {
    // A fixed seed makes the mixed counts below the same on each run.
    engine::Random::InitState(7);
    EXPECT_EQ(Roll(Table(0, 0, 0, 100), 50), (std::map<CardRarity, int>{{CardRarity::Legendary, 50}}));
    EXPECT_EQ(Roll(Table(100, 0, 0, 0), 50), (std::map<CardRarity, int>{{CardRarity::Common, 50}}));
    EXPECT_EQ(Roll(Table(0, 0, 0, 0), 50), (std::map<CardRarity, int>{{CardRarity::Common, 50}}))
        << "common's own share is not read";
    // 10 percent of 2000 rolls is 200 and 30 percent is 600. The margins of 60 and 90 are over
    // four standard deviations wide, about 13 and 20 rolls.
    const std::map<CardRarity, int> mixed = Roll(Table(60, 30, 10, 0), 2000);
    EXPECT_EQ(mixed.count(CardRarity::Legendary), 0u);
    EXPECT_NEAR(mixed.at(CardRarity::Epic), 200, 60);
    EXPECT_NEAR(mixed.at(CardRarity::Rare), 600, 90);
}

} // namespace
