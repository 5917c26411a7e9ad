/*
 * Drives the boss retry popup through a small app world and reads its effect on the stage rather
 * than on the popup. The fixture wires settings, game, player, stage and popup by hand; a test
 * then sets the visible time, requests the page with the boss health text and steps frames. A
 * decline, by timeout or by the back key, shows up as the stage repeating its current wave.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "battle/RetryBossScript.h"
#include "battle/StageScript.h"
#include "engine/GameObject.h"
#include "game/GameSettings.h"
#include "meta/PlayerController.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The popup offered after a lost boss wave on a stage with three waves per invasion, on the boss wave.
struct RetryFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameSettings& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
    vyr::GameController* game = nullptr;
    vyr::StageScript& stage = app.world.CreateGameObject("Stage_2").AddComponent<vyr::StageScript>();
    vyr::RetryBossScript* popup = nullptr;

    RetryFixture() {
        appController.gameObject().SetActive(true);
        appController.gameSettings = settings;
        game = &app.MakeGameController();
        game->gameState.emplace();
        game->playerController = app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
        game->playerController->Initialize(*game);
        // The player and the stage must stand on the same wave. Counting from 0 with three waves
        // per invasion, waves 0, 1 and 2 form the first invasion, so 2 is its last.
        game->playerController->SetWave(2);
        stage.currentBalance.emplace();
        stage.currentBalance->invasionWaveCount = 3;
        stage.currentBalance->stageStartWave = 0;
        stage.currentBalance->stageEndWave = 20;
        stage.state.wave = 2;
        stage.gameController = *game;
        game->stageActive = stage;
        popup = &app.world.CreateGameObject("RetryBoss").AddComponent<vyr::RetryBossScript>();
        popup->buttonActive = engine::GameObject::Create("Accept", &popup->transform());
        popup->buttonOffline = engine::GameObject::Create("Offline", &popup->transform());
        popup->gameController = *game;
    }
    // A quarter second is exact in binary, so no rounding error builds up: 29.5 s is 118 steps.
    // Other lengths round up to the next step.
    void Run(float seconds) {
        for (float left = seconds; left > 0.0f; left -= 0.25f) {
            app.world.Step(0.25f); // a popup steps itself every frame
        }
    }
    bool Declined() const { return stage.RepeatCurrentWave(); }
};

TEST_F(RetryFixture, ThePopupDeclinesItselfAfterItsVisibleTime) {
    settings.adSettings.lengthBonusPopUpVisible = 30.0f;
    std::string health;
    popup->onPushBossHealthRemaining.AddListener([&health](std::string text) { health = text; });
    popup->RequestPage("40");
    EXPECT_EQ(health, "40");
    EXPECT_FLOAT_EQ(popup->autoDeclineTimer, 30.0f);
    // Half a second of the 30 is left here, so the 5 s under pause would use it up if they
    // counted, and the 1 s after it does.
    Run(29.5f);
    EXPECT_FALSE(Declined());
    game->PauseGame();
    Run(5.0f);
    EXPECT_FALSE(Declined()) << "paused time does not count";
    game->UnpauseGame();
    Run(1.0f);
    EXPECT_TRUE(Declined()) << "the stage stands on the wave before the boss";
    EXPECT_EQ(stage.Wave(), 1);
}

TEST_F(RetryFixture, WithoutAVisibleTimeThePopupWaitsForThePlayer) {
    settings.adSettings.lengthBonusPopUpVisible = 0.0f;
    popup->RequestPage("40");
    EXPECT_FLOAT_EQ(popup->autoDeclineTimer, vyr::RetryBossScript::AutoDeclineOff);
    Run(60.0f);
    EXPECT_FALSE(Declined());
}

TEST_F(RetryFixture, WithoutInternetOnlyTheOfflineButtonShows) {
    popup->RequestPage("40");
    Run(0.25f);
    EXPECT_FALSE(popup->buttonActive->activeSelf());
    EXPECT_TRUE(popup->buttonOffline->activeSelf());
}

TEST_F(RetryFixture, TheBackKeyDeclinesOnlyWhileThePopupIsRequested) {
    // The key reports true even with nothing requested, so the return value does not tell whether
    // a decline took place.
    EXPECT_TRUE(popup->HandleBackButton());
    EXPECT_FALSE(Declined()) << "not requested";
    popup->RequestPage("40");
    popup->HandleBackButton();
    EXPECT_TRUE(Declined());
}

TEST_F(RetryFixture, ThePopupRefusesToOpenWithoutTheBossHealth) {
    EXPECT_THROW(popup->RequestPage(), std::invalid_argument);
}

} // namespace
