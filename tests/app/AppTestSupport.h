#pragma once

#include "app/AppController.h"
#include "app/BaseGameController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/IGameClock.h"
#include "lib/ISaveController.h"
#include "platform/SteppedDeviceClock.h"
#include "support/MemoryStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace vyr {
class GameController;
}

namespace vyrtest {

// A game clock that tests move by hand.
class SteppedClock : public vyr::IGameClock {
public:
    vyr::DateTime UtcNow() const override { return vyr::DateTime(ticks, vyr::DateTimeKind::Utc); }
    void Advance(double seconds) {
        ticks += static_cast<std::int64_t>(seconds * vyr::DateTime::TicksPerSecond);
    }

    std::int64_t ticks = vyr::DateTime::FromParts(2024, 3, 1, 12, 0, 0, vyr::DateTimeKind::Utc).Ticks();
};

// A world with an application controller on two memory stores (woken at once, outside a scene) and a
// game controller, and the process-wide services back at their start.
struct AppWorld {
    AppWorld();
    ~AppWorld();
    AppWorld(const AppWorld&) = delete;
    AppWorld& operator=(const AppWorld&) = delete;

    // An application controller object with its stores; its Awake runs when `activate` is called.
    vyr::AppController& MakeAppController(const std::string& name = "AppController");
    vyr::GameController& MakeGameController();
    static void ResetServices();

    engine::World world;
    MemoryStore* preferences = nullptr;
    MemoryStore* saveGame = nullptr;
};

// Fresh services on the data folder for a player who has consented (a machine on UTC would ask first)
// and has taken today's gems (a new player is offered them at once).
void PrepareConsentedPlayer(const std::filesystem::path& dataFolder);

// The three scenes as the program registers them, on a fresh data folder at a screen size, for that
// consented player. The start scene is loaded; the program's quit ends it.
struct ProgramScenes {
    ProgramScenes(const std::filesystem::path& dataFolder, int width, int height);
    ~ProgramScenes();
    ProgramScenes(const ProgramScenes&) = delete;
    ProgramScenes& operator=(const ProgramScenes&) = delete;

    // One frame; the device clock follows it, so blocks and timers last their game time whatever the
    // build's speed.
    void Step(float seconds) {
        clock.Advance(seconds);
        world->Step(seconds);
    }
    // The game has started and the loading screen has gone.
    static bool Ready();

    // Declared before the world: the world goes first, while the clock still follows the frames.
    platform::SteppedDeviceClock clock;
    std::unique_ptr<engine::World> world;
};

} // namespace vyrtest
