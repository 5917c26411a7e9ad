#include "battle/StageScript.h"
#include "cards/CardState.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "towers/TowerSpotController.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct BoardFixture : ::testing::Test {
    engine::World world;
    vyr::StageScript& stage = world.CreateGameObject("Stage_3").AddComponent<vyr::StageScript>();
    vyr::TowerSpotController& board =
        world.CreateGameObject("Board").AddComponent<vyr::TowerSpotController>();

    BoardFixture() {
        board.controller = stage;
        stage.spots = board;
    }
};

TEST_F(BoardFixture, TowersWaitingForAStashSpotAreKeptInTheSavedSetup) {
    vyr::StageScript::StageState saved;
    saved.towers.emplace();
    (*saved.towers)["Spot_1"].level = 3;
    stage.state = saved;
    board.LoadTowerSetup(false, false);
    stage.towerQueue.push_back(std::make_shared<vyr::TowerCardState>());
    stage.towerQueue.push_back(std::make_shared<vyr::TowerCardState>());
    board.SaveTowerSetup(false);
    ASSERT_TRUE(stage.state.towers);
    const auto& setup = *stage.state.towers;
    EXPECT_EQ(setup.size(), 3u) << "the placed tower and both queued ones";
    EXPECT_EQ(setup.at("Spot_1").level, 3);
    EXPECT_TRUE(setup.contains("_lost_queued_0"));
    EXPECT_TRUE(setup.contains("_lost_queued_1"));
    // Saved again, the same queue is kept once, not added up.
    board.SaveTowerSetup(false);
    EXPECT_EQ(stage.state.towers->size(), 3u);
}

TEST_F(BoardFixture, AnEmptyQueueLeavesTheSetupAsHeld) {
    board.SaveTowerSetup(false);
    EXPECT_FALSE(stage.state.towers) << "nothing held, nothing queued: no setup written";
}

} // namespace
