#include "app/AppControllerScene.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "app/MainGameScene.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "lib/ISaveController.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct RunResult {
    int launches = 0;
    int runs = 0;
    int games = 0;
    std::string lastVersion;
    std::string stageRecord;
};

// One run of the game on the data folder, as the program runs it: the game scene, some frames, quit.
RunResult RunOnce(const std::filesystem::path& folder, int frames) {
    vyrtest::AppWorld::ResetServices();
    engine::Application::SetVersion("2.0.1");
    engine::Application::SetPersistentDataPath(folder.string());
    engine::PlayerPrefs::Open(folder.string());
    RunResult result;
    {
        engine::World world;
        vyr::MainGameScene::Register(world.Scenes(), 1);
        vyr::AppControllerScene::Register(world.Scenes(), 2);
        world.Scenes().LoadScene(1);
        for (int i = 0; i < frames; ++i) {
            world.Step(0.1f);
        }
        const vyr::GameController* game = vyr::BaseGameController::gameController.get();
        if (game != nullptr && game->IsStarted()) {
            result = {game->LaunchCount(), game->RunsPlayed(), game->GameCount(),
                      game->SaveGame().GetString("LastAppVersion", ""),
                      game->SaveGame().GetString("Stage_1", "")};
        }
        world.SendApplicationQuit();
    }
    engine::PlayerPrefs::Save();
    vyrtest::AppWorld::ResetServices();
    return result;
}

TEST(MainGameScene, ASecondRunResumesTheFirstRunsSave) {
    const vyrtest::TempFolder folder;
    const RunResult first = RunOnce(folder.Path(), 5);
    EXPECT_EQ(first.launches, 1);
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(first.games, 1);
    const RunResult second = RunOnce(folder.Path(), 5);
    EXPECT_EQ(second.launches, 2);
    EXPECT_EQ(second.runs, 2);
    EXPECT_EQ(second.games, 2);
    EXPECT_EQ(second.lastVersion, "2.0.1") << "the first run's quit wrote the save game";
    EXPECT_FALSE(second.stageRecord.empty()) << "the stage's record was kept";
}

} // namespace
