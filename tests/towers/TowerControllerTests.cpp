/*
 * Spawns towers on two board spots and one stash spot, then asks w.towers for levels, single
 * towers, pairs and damage per second, and finally swaps a card under them. Where several towers
 * match, the order of the Spawn calls settles the answer, so moving a Spawn line changes what the
 * tests expect.
 */
#include "towers/TowerWorld.h"

#include <gtest/gtest.h>

namespace {

// The world w has to be declared first: members are built in declaration order, and the cards and
// spots below are made by it.
struct PoolFixture : ::testing::Test {
    vyrtest::TowerWorld w;
    std::shared_ptr<vyr::TowerCardState> ground = w.Card(vyr::TowerType::STC, 10.0f, 2.0f);
    std::shared_ptr<vyr::TowerCardState> air = w.Card(vyr::TowerType::AIR, 10.0f, 2.0f);
    vyr::TowerLocationScript& board1 = w.Spot({0.0f, 0.0f, 0.0f});
    vyr::TowerLocationScript& board2 = w.Spot({1.0f, 0.0f, 0.0f});
    vyr::TowerLocationScript& stash = w.Spot({0.0f, -3.0f, 0.0f}, true);
};

TEST_F(PoolFixture, LevelQueriesAnswerTheFirstTowerInActivationOrder) {
    EXPECT_EQ(w.towers.GetLowestLevelTower(false), nullptr);
    EXPECT_EQ(w.towers.GetHighestLevelTower(), nullptr);
    vyr::TowerBase& boardTwo = w.Spawn(board1, ground, 2, 1);
    EXPECT_EQ(w.towers.GetLowestLevelTower(true), nullptr) << "no tower in the stash";
    vyr::TowerBase& stashTwo = w.Spawn(stash, ground, 2, 2);
    vyr::TowerBase& five = w.Spawn(board2, air, 5, 3);
    EXPECT_EQ(w.towers.GetLowestLevelTower(true), &boardTwo) << "the first tower of the stash's lowest level";
    EXPECT_EQ(w.towers.GetHighestLevelTower(), &five);
    EXPECT_EQ(w.towers.FindTower(2), &boardTwo);
    EXPECT_EQ(w.towers.FindTower(2, 1), &stashTwo);
    EXPECT_EQ(w.towers.FindTower(5, vyr::TowerType::STC), nullptr);
    vyr::TowerBase* a = nullptr;
    vyr::TowerBase* b = nullptr;
    EXPECT_TRUE(w.towers.FindTwoTowers(2, a, b));
    EXPECT_EQ(a, &boardTwo);
    EXPECT_EQ(b, &stashTwo);
    // With a single match the call returns false yet still writes both outputs: a gets that tower,
    // and b, which held stashTwo, is reset to null.
    EXPECT_FALSE(w.towers.FindTwoTowers(5, a, b));
    EXPECT_EQ(a, &five);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(w.towers.GetLatestTower(), &five);
    EXPECT_EQ(stash.CurrentTower.get(), &stashTwo);
}

TEST_F(PoolFixture, DpsCountsBoardTowersOfTheAskedKindsOnTheCardsOwnSpeed) {
    w.balance.multiplierDamageTower = 2.0f;
    w.Spawn(board1, ground, 1);
    w.Spawn(board2, air, 0);
    w.Spawn(stash, ground, 3);
    // One factor of the multiplier for level 1, divided by the card's 2 seconds; the level 0 air
    // tower gets no factor. With a Damage() of 10 that makes 10 * 2 / 2 = 10 and 10 / 2 = 5, so 15
    // for both kinds.
    const double groundDps = ground->Damage() * 2.0 / 2.0;
    const double airDps = air->Damage() / 2.0;
    using Kind = vyr::TowerDamageType;
    const int both = static_cast<int>(Kind::Ground) | static_cast<int>(Kind::Air);
    EXPECT_NEAR(w.towers.GetActiveTowersDPS(static_cast<int>(Kind::Ground)).ToDouble(), groundDps, 1e-6);
    EXPECT_NEAR(w.towers.GetActiveTowersDPS(static_cast<int>(Kind::Air)).ToDouble(), airDps, 1e-6);
    EXPECT_NEAR(w.towers.GetActiveTowersDPS(both).ToDouble(), groundDps + airDps, 1e-6)
        << "none from the stash";
    EXPECT_EQ(w.towers.GetActiveTowersDPS(0).ToDouble(), 0.0);
    EXPECT_EQ(w.towers.GetTowerDPS(nullptr, 3).ToDouble(), 0.0);
}

TEST_F(PoolFixture, ASwappedCardMovesItsTowersToTheNewCard) {
    vyr::TowerBase& one = w.Spawn(board1, ground, 2);
    vyr::TowerBase& other = w.Spawn(board2, air, 2);
    auto replacement = w.Card(vyr::TowerType::STC, 30.0f, 2.0f);
    one.UpdateTargetingAmount();
    w.towers.SwapActiveTypes(*ground, replacement);
    EXPECT_EQ(one.card(), replacement);
    EXPECT_TRUE(one.wasTypeSwapped);
    EXPECT_TRUE(w.towers.towerSwapped);
    EXPECT_EQ(other.card(), air);
    EXPECT_EQ(one.Level(), 2) << "the level stays";
    EXPECT_EQ(one.FireState(), vyr::TowerFireState::Charging);
}

} // namespace
