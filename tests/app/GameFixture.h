#pragma once

#include "app/AppTestSupport.h"
#include "app/MainGameScene.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Application.h"
#include "game/GameSettings.h"
#include "platform/DeviceClock.h"
#include "services/CheckForGDPR.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vyrtest {

inline constexpr float frame = 0.1f;
inline constexpr std::int64_t startUtcMs = 1'717'243'200'000; // 2024-06-01 12:00 UTC

// A device whose wall clock and monotonic clock tests move by hand.
struct FakeDevice {
    std::int64_t system = startUtcMs;
    std::int64_t monotonic = 0;
    // Local time minus UTC.
    std::int64_t localOffset = 0;

    platform::DeviceClock::Sources Sources() {
        return {[this] { return system; }, [this] { return monotonic; }, [this] { return localOffset; }};
    }
    void Advance(double seconds) { monotonic += static_cast<std::int64_t>(seconds * 1000.0); }
};

// The application controller on memory stores with the shipped settings, and the game scene built
// from content; the start-up waits until Start() lets the application controller count as ready.
struct GameFixture : ::testing::Test {
    AppWorld app;
    FakeDevice device;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameController* game = nullptr;
    std::vector<std::string> trace;
    std::vector<std::string> events;

    GameFixture();
    ~GameFixture() override;

    void Build();
    void Start();
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.world.Step(frame);
        }
    }
    // Free play: no tutorial step holds game time.
    void EndTutorial();
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

} // namespace vyrtest
