/*
 * Checks that a tower put on the trash spot leaves its old spot, is switched off and is counted,
 * and that the refund is a share of the price rounded half to even.
 */
#include "app/GameController.h"
#include "towers/TowerWorld.h"
#include "towers/TrashScript.h"

#include <gtest/gtest.h>

namespace {

struct TrashFixture : ::testing::Test {
    vyrtest::TowerWorld w;
};

TEST_F(TrashFixture, TheTrashDestroysTheTowerAndCountsIt) {
    vyr::TowerLocationScript& source = w.Spot({0, 0, 0});
    source.Initialize(w.game);
    source.Unlock(true);
    auto& trash = w.app.world.CreateGameObject("Trash").AddComponent<vyr::TrashScript>();
    trash.Initialize(w.game);
    vyr::TowerBase& tower = w.Spawn(source, w.Card(vyr::TowerType::SLOW), 1);
    trash.PlaceTower(&tower);
    EXPECT_FALSE(source.CurrentTower);
    EXPECT_FALSE(tower.gameObject().activeSelf());
    EXPECT_EQ(trash.ThrashCounter(), 1);
    EXPECT_EQ(trash.GetSpotType(), vyr::TowerSpotType::Trash);
}

TEST(TrashScriptTest, TheRefundIsAShareOfThePriceRoundedHalfToEvenOnTheBigNumber) {
    struct Case {
        double price;
        float share;
        double refund;
    };
    // Halves go to the even neighbour: 62.5 becomes 62, 63.5 becomes 64, 0.5 becomes 0 and 1.5
    // becomes 2. Rounding half up would give 63 for the first.
    for (const Case c : {Case{125, 0.5f, 62}, Case{127, 0.5f, 64}, Case{1, 0.5f, 0}, Case{3, 0.5f, 2},
                         // Far beyond a 32-bit integer: the refund keeps its size.
                         Case{1e15, 0.5f, 5e14}}) {
        EXPECT_DOUBLE_EQ(vyr::TrashScript::Refund(vyr::BigValue(c.price), c.share).ToDouble(), c.refund)
            << c.price;
    }
}

} // namespace
