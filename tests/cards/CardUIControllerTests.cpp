/*
 * Checks that the pool hands back a view it already made, placed last under the requested parent
 * at the requested scale, and that it gives no view for a card whose definition is gone. The
 * fixture builds a card world, strips one card from it and starts the pool on a template; the
 * tests then drive the pool through Spawn, ClearActive and Count.
 */
#include "app/GameController.h"
#include "cards/CardUIController.h"
#include "cards/CardViewFixture.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardID;

struct CardUIControllerFixture : ::testing::Test {
    vyrtest::CardViewWorld world;
    vyr::CardUIController& pool = engine::RectTransform::Create("Pool").AddComponent<vyr::CardUIController>();
    engine::Transform& sectionA = engine::RectTransform::Create("SectionA").transform();
    engine::Transform& sectionB = engine::RectTransform::Create("SectionB").transform();

    CardUIControllerFixture() {
        world.AddTower(CardID::C_TowerSTC);
        world.AddTower(CardID::C_TowerPoison);
        world.Initialize();
        // C_TowerPoison was added last, so pop_back takes its definition out of the tower list.
        // Both removals come after Initialize and leave an id that Spawn can be asked for but has
        // no tower definition.
        world.cards.collection.erase(CardID::C_TowerPoison);
        world.cards.availableTowerCards.pop_back();
        pool.prefab = world.MakeTemplate();
        pool.Initialize(world.game);
    }
};

TEST_F(CardUIControllerFixture, AReusedViewMovesToTheSectionAskedForWithItsScale) {
    vyr::CardUIScript* view = pool.Spawn(CardID::C_TowerSTC, sectionA, engine::Vector3(0.75f, 0.75f, 0.75f));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform().parent(), &sectionA);
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(view->transform().localScale(), engine::Vector3(0.75f, 0.75f, 0.75f));
    EXPECT_EQ(pool.Count(), 1);

    pool.ClearActive();
    // The extra child gives the last-place check below its meaning: without it the view would be
    // the sole child of sectionB wherever it was inserted.
    engine::RectTransform::Create("Other", &sectionB);
    vyr::CardUIScript* again = pool.Spawn(CardID::C_TowerSTC, sectionB, engine::Vector3::one());
    EXPECT_EQ(again, view) << "a warm pool makes no new view";
    EXPECT_EQ(again->transform().parent(), &sectionB);
    EXPECT_EQ(sectionB.GetChild(sectionB.childCount() - 1), &again->transform()) << "placed last";
    ASSERT_EQ(pool.ActiveCards().size(), 1u);
    EXPECT_EQ(pool.ActiveCards().front().get(), again);
}

TEST_F(CardUIControllerFixture, ACardWithoutADefinitionGetsNoView) {
    EXPECT_EQ(pool.Spawn(CardID::C_TowerPoison, sectionA, engine::Vector3::one()), nullptr);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(sectionA.childCount(), 0);
}

} // namespace
