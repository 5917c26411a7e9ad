#include "battle/StageScript.h"
#include "battle/WaveUIController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lib/ISaveController.h"
#include "meta/BaseIsland.h"
#include "support/MemoryStore.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

struct StageFixture : ::testing::Test {
    engine::World world;
    vyr::StageScript& stage = world.CreateGameObject("Stage_3").AddComponent<vyr::StageScript>();
};

TEST_F(StageFixture, RoulettePriceGrowsWithTheInvasionAndIsWholeBelowAThousand) {
    struct Case {
        int invasion;
        int base;
        float exponent;
        double price;
    };
    for (const Case c :
         {Case{0, 10, 1.5f, 15.0}, Case{1, 10, 1.5f, 22.0}, Case{2, 10, 1.5f, 33.0},
          Case{0, 999, 1.0f, 999.0}, Case{0, 1000, 1.5f, 1500.0}, Case{2, 1000, 1.5f, 3375.0}}) {
        stage.currentBalance.emplace();
        stage.currentBalance->costRouletteBase = c.base;
        stage.currentBalance->exponentCostRoulette = c.exponent;
        stage.state.invasion = c.invasion;
        EXPECT_DOUBLE_EQ(stage.GetRoulettePrice().ToDouble(), c.price) << c.invasion << " " << c.base;
    }
    stage.currentBalance.reset();
    EXPECT_DOUBLE_EQ(stage.GetRoulettePrice().ToDouble(), 0.0) << "no balance, no price";
}

TEST_F(StageFixture, RestartInvasionStepsBackOnceAndRepeatsBeforeAFailedBoss) {
    struct Case {
        int wave;
        bool repeating;
        int waveAfter;
        bool repeatingAfter;
    };
    // Three waves per invasion: wave 2 is the boss wave.
    for (const Case c : {Case{0, false, 0, false}, Case{1, false, 0, false}, Case{2, false, 1, true},
                         Case{1, true, 1, true}}) {
        stage.currentBalance.emplace();
        stage.currentBalance->invasionWaveCount = 3;
        stage.state.wave = c.wave;
        stage.state.repeatCurrentWave = c.repeating;
        stage.RestartInvasion();
        EXPECT_EQ(stage.state.wave, c.waveAfter) << c.wave << " " << c.repeating;
        EXPECT_EQ(stage.state.repeatCurrentWave, c.repeatingAfter) << c.wave << " " << c.repeating;
    }
}

TEST(StageScriptTest, CompletingAnIslandKeepsItsStateOrMakesAReachedOne) {
    engine::World world;
    vyrtest::MemoryStore& saveGame = world.CreateGameObject("Save").AddComponent<vyrtest::MemoryStore>();
    const vyr::WorldMapSetup::IslandSetup fresh{"Stage_1", "Island_1"};
    const vyr::WorldMapSetup::IslandSetup known{"Stage_2", "Island_2"};
    vyr::BaseIsland::IslandState stored;
    stored.isAvailable = true;
    saveGame.SetObject(known.islandID, stored);

    vyr::StageScript::CompleteIsland(saveGame, fresh);
    vyr::StageScript::CompleteIsland(saveGame, known);

    const auto freshState = saveGame.GetObject<vyr::BaseIsland::IslandState>(fresh.islandID);
    ASSERT_TRUE(freshState);
    EXPECT_TRUE(freshState->isAvailable && freshState->isUnlocked && freshState->isVisited &&
                freshState->isCompleted);
    const auto knownState = saveGame.GetObject<vyr::BaseIsland::IslandState>(known.islandID);
    ASSERT_TRUE(knownState);
    EXPECT_TRUE(knownState->isAvailable && knownState->isCompleted);
    EXPECT_FALSE(knownState->isUnlocked || knownState->isVisited) << "the stored state is kept";
}

TEST(WaveUIControllerTest, AnyActiveIndicatorCountsAndMissingOnesDoNot) {
    engine::World world;
    engine::GameObject& bar = world.CreateGameObject("WaveBar");
    auto& waveUI = bar.AddComponent<vyr::WaveUIController>();
    EXPECT_FALSE(waveUI.AreIndicatorsVisible()) << "no indicators at all";

    engine::GameObject& failed = world.CreateGameObject("Failed", &bar.transform());
    engine::GameObject& cleared = world.CreateGameObject("Cleared", &bar.transform());
    waveUI.waveFailed = failed;
    waveUI.bossCleared = cleared;
    failed.SetActive(false);
    cleared.SetActive(false);
    EXPECT_FALSE(waveUI.AreIndicatorsVisible());
    cleared.SetActive(true);
    EXPECT_TRUE(waveUI.AreIndicatorsVisible());
    bar.SetActive(false);
    EXPECT_FALSE(waveUI.AreIndicatorsVisible()) << "active in the hierarchy, not only by its own flag";
}

} // namespace
