#pragma once

#include "app/AppController.h"
#include "app/AppControllerScene.h"
#include "app/MainGameScene.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/DeviceClock.h"
#include "platform/SteppedDeviceClock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace vyr {
class GameController;
}

namespace vyrbench {

inline constexpr float frame = 1.0f / 60.0f;

// How a benchmark's game starts: a new game unless a saved preferences file is given, and what joins the
// game scene as it is built (as the program attaches its automatic player and lines).
struct GameStart {
    std::filesystem::path savedPreferences;
    std::function<void(vyr::GameController&)> onBuilt;
};

// A game started as the program starts it, on the real stores in a folder of its own: a default new game,
// or the game of a saved preferences file. As in the program's headless runs, the device clock follows the
// frames (Step), not the wall; a saved game also starts the clock at a fixed moment (the save's last time
// online moves it up to that time), so that it plays the same whatever day it runs.
class StartedGame {
public:
    explicit StartedGame(GameStart start = {});
    ~StartedGame();
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    engine::World& World() { return world_; }
    // One frame, the device clock moved on by it first.
    void Step() {
        clock_.Advance(frame);
        clockSeconds_ += frame;
        world_.Step(frame);
    }
    vyr::GameController& Game();

private:
    // 2026-01-01 00:00 UTC, before any save a benchmark starts from; no local offset.
    static constexpr std::int64_t pinnedUtcMilliseconds = 1767225600000;

    // Monotonic as the stepped clock's; the clock itself puts the system's sources back when it goes.
    void PinClock();

    static bool Started();

    // Declared before the world: the world is destroyed first, while the clock still follows the frames.
    platform::SteppedDeviceClock clock_;
    double clockSeconds_ = 0.0;
    // Put back when the game goes, for the benchmarks that run after it.
    std::string version_ = engine::Application::version();
    std::filesystem::path folder_;
    engine::World world_;
};

} // namespace vyrbench
