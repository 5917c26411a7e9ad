/*
 * Checks that the debug menu starts inactive, switches the game's haxTime between 1 and 2, and
 * sends its deliberate errors to the log.
 */
#include "app/DebugMenu.h"
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "engine/GameObject.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using vyrtest::GameFixture;

TEST_F(GameFixture, DebugMenuHidesItselfAndTogglesTheSpeed) {
    Start();
    auto& menu = app.world.CreateGameObject("DebugMenu").AddComponent<vyr::DebugMenu>();
    EXPECT_FALSE(menu.gameObject().activeSelf());
    // Hands the menu the game whose haxTime it changes, so it comes before the first toggle.
    menu.Initialize(*game);
    menu.ToggleSpeed();
    EXPECT_EQ(game->haxTime, 2.0f);
    EXPECT_TRUE(menu.speedUp);
    menu.ToggleSpeed();
    EXPECT_EQ(game->haxTime, 1.0f);
    EXPECT_FALSE(menu.speedUp);
}

TEST_F(GameFixture, DebugMenuErrorsReachTheErrorLog) {
    Start();
    auto& menu = app.world.CreateGameObject("DebugMenu").AddComponent<vyr::DebugMenu>();
    menu.Initialize(*game);
    // Created right before the call, so that start-up messages stay out of the capture.
    vyrtest::LogCapture log;
    menu.DoSomeErrors();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Test Exception"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Test Error"));
}

} // namespace
