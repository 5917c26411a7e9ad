#include "app/AppTestSupport.h"
#include "app/AutoPlayer.h"
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/GameStateHash.h"
#include "app/MainGameScene.h"
#include "app/PlayLog.h"
#include "app/SeededPlay.h"
#include "battle/CreepScript.h"
#include "battle/EnemyController.h"
#include "battle/EnemyPool.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/GameSettings.h"
#include "lib/NameGenerator.h"
#include "platform/DeviceClock.h"
#include "support/MemoryStore.h"
#include "towers/RouletteButtonScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr std::uint32_t seed = 2024;

using vyrtest::Carried;
using vyrtest::SeededPlay;

// Enough waves for three invasions of three waves with the lost ones among them.
constexpr int wavesToPlay = 14;

TEST(GameStateHash, TheSameSeededStagePlaysTheSameWaveByWave) {
    std::vector<std::uint64_t> first;
    int invasions = 0;
    int towers = 0;
    {
        engine::Random::InitState(seed);
        SeededPlay play;
        first = play.PlayWaves(wavesToPlay);
        invasions = play.Stage().Invasion();
        towers = vyr::PlayLog::TowersOnBoard(play.Game());
    }
    ASSERT_EQ(first.size(), static_cast<std::size_t>(wavesToPlay));
    EXPECT_GE(invasions, 2) << "the play should get through several invasions";
    EXPECT_GE(towers, 3) << "the player should have bought and placed towers";
    engine::Random::InitState(seed);
    SeededPlay again;
    const std::vector<std::uint64_t> second = again.PlayWaves(wavesToPlay);
    EXPECT_EQ(first, second);
}

// Both plays settle between waves (a restart takes its own time, which a player who acts during the
// waves would spend differently). The shared generator runs on across the reload as it would in one
// process; draws made as objects are created (the reloaded game's fresh creep pools) stay off it.
TEST(GameStateHash, ASaveAndReloadBetweenWavesReachesTheSameState) {
    constexpr int before = 5;
    constexpr int compared = 12;
    std::vector<std::uint64_t> straight;
    int towers = 0;
    {
        engine::Random::InitState(seed);
        SeededPlay play(std::nullopt, true);
        straight = play.PlayWaves(compared, false);
        towers = vyr::PlayLog::TowersOnBoard(play.Game());
    }
    ASSERT_EQ(straight.size(), static_cast<std::size_t>(compared));
    EXPECT_GE(towers, 3) << "the player should have bought and placed towers";
    engine::Random::InitState(seed);
    std::optional<Carried> carried;
    std::vector<std::uint64_t> resumed;
    {
        SeededPlay first(std::nullopt, true);
        resumed = first.PlayWaves(before, false);
        carried = first.Save();
    }
    // The restart starts the next wave a little sooner or later: the time played is left out.
    SeededPlay second(carried, true);
    EXPECT_EQ(second.Stage().state.invasion, 1) << "the reload continues the invasion it saved";
    const std::vector<std::uint64_t> rest = second.PlayWaves(compared - before, false);
    resumed.insert(resumed.end(), rest.begin(), rest.end());
    EXPECT_EQ(resumed, straight);
}

TEST(GameStateHash, ChangesWithThePlayAndIgnoresTheClockAndOnRequestThePlayTime) {
    engine::Random::InitState(seed);
    SeededPlay play;
    const std::uint64_t start = vyr::GameStateHash::Of(play.Game());
    EXPECT_EQ(vyr::GameStateHash::Of(play.Game()), start);
    play.Game().SaveGame().SetString("lastTimeOnline", "123");
    EXPECT_EQ(vyr::GameStateHash::Of(play.Game()), start);
    const std::uint64_t withoutTime = vyr::GameStateHash::Of(play.Game(), false);
    play.Game().stageActive->state.timeSpentStage += 5.0;
    EXPECT_NE(vyr::GameStateHash::Of(play.Game()), start);
    EXPECT_EQ(vyr::GameStateHash::Of(play.Game(), false), withoutTime);
    play.Game().stageActive->state.money = vyr::BigValue(12345.0);
    EXPECT_NE(vyr::GameStateHash::Of(play.Game(), false), withoutTime);
}

} // namespace
