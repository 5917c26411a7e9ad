/*
 * Taps a crash trigger eleven times with a countdown of 10: taps 1 to 7 do nothing visible, 8 to
 * 10 throw, and the eleventh logs an error and requests a quit.
 */
#include "app/CrashTheGame.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(CrashTheGame, QuietTapsThenThrowsThenTheFinalBranch) {
    // The quit request is global state, so it is cleared before and after the test.
    engine::Application::Reset();
    engine::World world;
    auto& logo = world.CreateGameObject("Logo").AddComponent<vyr::CrashTheGame>();
    logo.crashCountDown = 10;
    int devBuild = 0;
    logo.onDevBuild.AddListener([&devBuild] { ++devBuild; });
    world.Step(0.1f);
    EXPECT_EQ(devBuild, 1);

    for (int tap = 1; tap <= 7; ++tap) {
        EXPECT_NO_THROW(logo.Crash()) << "tap " << tap;
    }
    for (int tap = 8; tap <= 10; ++tap) {
        EXPECT_THROW(logo.Crash(), std::runtime_error) << "tap " << tap;
    }
    vyrtest::LogCapture log;
    EXPECT_NO_THROW(logo.Crash());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "crashing now"));
    EXPECT_TRUE(engine::Application::isQuitRequested());
    engine::Application::Reset();
}

} // namespace
