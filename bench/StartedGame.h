#pragma once

#include "app/AppController.h"
#include "app/AppControllerScene.h"
#include "app/GameController.h"
#include "app/MainGameScene.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/SteppedDeviceClock.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace vyrbench {

inline constexpr float frame = 1.0f / 60.0f;

// A default new game, started as the program starts it, on the real stores in a folder of its own. As in
// the program's headless runs, the device clock follows the frames (Step), not the wall.
class StartedGame {
public:
    StartedGame()
        : folder_(std::filesystem::temp_directory_path() / ("vyr-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        engine::PlayerPrefs::Open(folder_.string());
        vyr::MainGameScene::Register(world_.Scenes(), 1);
        vyr::AppControllerScene::Register(world_.Scenes(), 2);
        world_.Scenes().LoadScene(1);
        for (int i = 0; i < 10 && !Started(); ++i) {
            Step();
        }
        if (!Started()) {
            throw std::runtime_error("the game did not start");
        }
    }
    ~StartedGame() {
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(folder_);
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    engine::World& World() { return world_; }
    // One frame, the device clock moved on by it first.
    void Step() {
        clock_.Advance(frame);
        world_.Step(frame);
    }
    vyr::GameController& Game() { return *vyr::BaseGameController::gameController; }

private:
    static bool Started() {
        const vyr::GameController* game = vyr::BaseGameController::gameController.get();
        return game != nullptr && game->IsStarted() && game->gameState && !game->gameState->stageLoading;
    }

    // Declared before the world: the world is destroyed first, while the clock still follows the frames.
    platform::SteppedDeviceClock clock_;
    std::filesystem::path folder_;
    engine::World world_;
};

} // namespace vyrbench
