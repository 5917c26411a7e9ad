/*
 * Plays through the popup that offers a retry after a lost boss: accepting by video, declining,
 * and the automatic player's answers. SetUp places a started game on a boss wave, LoseTheBoss
 * fails that wave and runs frames until the popup shows, and a test then clicks a button or lets
 * the automatic player act. The outcome is read by Retried or Declined, which look at the popup,
 * the level state, the repeat flag and the pause together. Changes appear after frames have run,
 * so the order of setting, running frames and checking matters.
 */
#include "app/AutoPlayer.h"
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "app/ScriptedAds.h"
#include "app/UIResourced.h"
#include "battle/LevelManagerScript.h"
#include "battle/RetryBossScript.h"
#include "battle/StageScript.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/AdSettings.h"
#include "game/LazyScreens.h"
#include "meta/PlayerController.h"
#include "services/InternetCheckScript.h"
#include "services/LanguageTexts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using vyr::LevelManagerScript;

// A started game online, on the boss wave of the stage's third invasion (the first two offer no retry), where
// every lost boss is offered a retry.
struct RetryBossPopup : vyrtest::AdFlow {
    void SetUp() override {
        AdFlow::SetUp();
        // The popup's texts, read when it is first built.
        vyr::LanguageTexts::LoadFolder(VYR_CONTENT_DIR);
        appController.internetCheck = app.world.CreateGameObject("Internet", &appController.transform())
                                          .AddComponent<vyr::InternetCheckScript>();
        // A chance of 1 takes the luck out of the offer.
        appController.gameSettings->adSettings.percentageBossRetryTrigger.chance = 1.0f;
        vyr::StageScript& stage = *game->stageActive;
        const int count = stage.InvasionWaveCount();
        ASSERT_GT(count, 0);
        // Invasions and waves count from 0, so 2 is the third invasion and count - 1 its last
        // wave. The player's wave has to agree: with 5 waves per invasion it is the stage's start
        // wave plus 14.
        stage.state.invasion = 2;
        stage.state.wave = count - 1;
        game->playerController->SetWave(stage.StageStartWave() + 3 * count - 1);
        ASSERT_TRUE(stage.IsBossWave());
        Frames(2);
    }
    // The boss reaches the end of its path with a quarter of its life: the retry popup opens after the
    // lost wave's banner.
    vyr::RetryBossScript* LoseTheBoss() {
        // The share of life and the health left must match, so both are given as a quarter.
        game->levelManager->FailBossWave({}, 0.25f,
                                         game->stageActive->GetEnemyHealth() * vyr::BigValue(0.25));
        vyr::RetryBossScript* popup = nullptr;
        // The popup is built late, so it is looked up again each frame; the limit of 100 frames
        // keeps a popup that fails to open from hanging the test.
        for (int frame = 0; frame < 100 && !(popup != nullptr && popup->IsVisible()); ++frame) {
            Frames(1);
            popup = Popup();
        }
        // A helper that returns a value cannot use the ASSERT macros, so the callers assert on the
        // returned pointer.
        EXPECT_TRUE(popup != nullptr && popup->IsVisible()) << "the lost boss brings the popup";
        EXPECT_EQ(State(), LevelManagerScript::LevelState::RetryBoss);
        return popup;
    }
    // Null when there is no popup of this type to be had, so callers check before use.
    vyr::RetryBossScript* Popup() const {
        return dynamic_cast<vyr::RetryBossScript*>(
            game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::RetryBoss, false, false));
    }
    // A closed popup may be destroyed or merely hidden; both count as gone.
    bool PopupGone() const {
        const vyr::RetryBossScript* popup = Popup();
        return popup == nullptr || !popup->gameObject().activeInHierarchy();
    }
    LevelManagerScript::LevelState State() const { return game->levelManager->CurrentState(); }
    // The page's shown button of that name; null when none shows.
    static engine::GameObject* ShownButton(const vyr::RetryBossScript& popup, const std::string& name) {
        for (engine::Button* button : popup.gameObject().GetComponentsInChildren<engine::Button>()) {
            if (button->Name() == name) {
                return &button->gameObject();
            }
        }
        return nullptr;
    }
    // Gives an empty text when no shown text has that name.
    static std::string ShownText(const vyr::RetryBossScript& popup, const std::string& name) {
        for (const engine::Text* text : popup.gameObject().GetComponentsInChildren<engine::Text>()) {
            if (text->Name() == name) {
                return text->text();
            }
        }
        return "";
    }
    // After declining, the stage repeats the wave before the boss, no retry is pending and the
    // game runs on unpaused.
    bool Declined() const {
        return PopupGone() && game->stageActive->RepeatCurrentWave() && !game->levelManager->retryBoss &&
               State() != LevelManagerScript::LevelState::RetryBoss && !game->IsPaused();
    }
    // The opposite outcome: the retry is marked, the fight is on and the stage does not fall back
    // to repeating a wave.
    bool Retried() const {
        return PopupGone() && game->levelManager->retryBoss &&
               State() == LevelManagerScript::LevelState::Fighting &&
               !game->stageActive->RepeatCurrentWave() && !game->IsPaused();
    }
};

TEST_F(RetryBossPopup, TheVideoButtonRetriesTheBossOnceTheVideoPays) {
    vyr::RetryBossScript* popup = LoseTheBoss();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ShownText(*popup, "BossHealth"), "It comes back with 25% of its life");
    EXPECT_FALSE(popup->buttonOffline->activeSelf());
    engine::GameObject* watch = ShownButton(*popup, "Watch");
    ASSERT_NE(watch, nullptr);
    engine::EventSystem::current()->Click(*watch);
    Frames(1);
    // The click starts the video but does not grant the retry yet; the popup and the retry state
    // have to hold until the video pays.
    ASSERT_EQ(ads->played.size(), 1U);
    EXPECT_EQ(ads->played.front(), vyr::AdPlacement::RetryBoss);
    EXPECT_EQ(State(), LevelManagerScript::LevelState::RetryBoss) << "nothing before the video pays";
    EXPECT_FALSE(PopupGone());
    WatchTwice();
    Frames(10);
    EXPECT_TRUE(Retried());
    EXPECT_EQ(ads->played.size(), 1U);
}

// "No thanks" declines with or without a video to watch; once the video is gone only the offline state shows.
struct RetryBossDecline : RetryBossPopup, testing::WithParamInterface<bool> {};

TEST_P(RetryBossDecline, NoThanksDeclinesAndClosesThePopup) {
    const bool videoReady = GetParam();
    vyr::RetryBossScript* popup = LoseTheBoss();
    ASSERT_NE(popup, nullptr);
    // The video's availability changes while the popup is already open, and the popup needs a
    // frame to switch between its two states.
    ads->available = videoReady;
    Frames(1);
    EXPECT_EQ(popup->buttonActive->activeSelf(), videoReady);
    EXPECT_EQ(popup->buttonOffline->activeSelf(), !videoReady);
    EXPECT_EQ(ShownButton(*popup, "Watch") != nullptr, videoReady);
    engine::GameObject* decline = ShownButton(*popup, "Decline");
    ASSERT_NE(decline, nullptr);
    // Both states have a button named Decline, so the parent's name tells which of them was found.
    EXPECT_EQ(decline->transform().parent()->gameObject().Name(), videoReady ? "Active" : "Offline");
    engine::EventSystem::current()->Click(*decline);
    Frames(10);
    EXPECT_TRUE(Declined()) << "the stage stands on the wave before the boss";
    EXPECT_TRUE(ads->played.empty());
}

INSTANTIATE_TEST_SUITE_P(VideoReady, RetryBossDecline, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "WithAVideo" : "Offline");
                         });

// The automatic player answers the popup by its policy: the video when accepting offers and one can be
// watched, "No thanks" otherwise.
struct AutoAnswerCase {
    bool accept;
    bool videoReady;
    // The expected outcome: true just for accepting with a video ready.
    bool retried;
};

struct RetryBossAutoAnswer : RetryBossPopup, testing::WithParamInterface<AutoAnswerCase> {};

TEST_P(RetryBossAutoAnswer, TheAutomaticPlayerAnswersByItsPolicy) {
    const AutoAnswerCase& c = GetParam();
    ASSERT_NE(LoseTheBoss(), nullptr);
    ads->available = c.videoReady;
    auto& player = app.world.CreateGameObject("AutoPlayer").AddComponent<vyr::AutoPlayer>();
    // The player gets its game and policy before the first frame in which it could act.
    player.game = *game;
    player.acceptOffers = c.accept;
    // A video that pays at once, as the program's videos do when offers are accepted.
    for (int frame = 0; frame < 40 && !PopupGone(); ++frame) {
        // The device clock is moved along with the frames, so that time passes for the automatic
        // player too.
        device.Advance(vyrtest::frame);
        Frames(1);
        // Pays as soon as the game waits for this video; without that the popup would stay open
        // until the loop's limit.
        if (game->adWaitingFor == vyr::AdPlacement::RetryBoss) {
            WatchTwice();
        }
    }
    // Shows that the player acted, and that the popup did not just close by itself.
    EXPECT_GE(player.MovesMade(), 1);
    EXPECT_EQ(ads->played.size(), c.retried ? 1U : 0U);
    EXPECT_TRUE(c.retried ? Retried() : Declined());
}

INSTANTIATE_TEST_SUITE_P(Policies, RetryBossAutoAnswer,
                         testing::Values(AutoAnswerCase{true, true, true}, AutoAnswerCase{false, true, false},
                                         AutoAnswerCase{true, false, false}),
                         [](const testing::TestParamInfo<AutoAnswerCase>& param) {
                             return std::string(param.param.accept ? "Accepting" : "Declining") +
                                    (param.param.videoReady ? "WithAVideo" : "WithoutAVideo");
                         });

} // namespace
