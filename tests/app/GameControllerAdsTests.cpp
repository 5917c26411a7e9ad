#include "app/GameFixture.h"
#include "meta/TournamentController.h"
#include "services/IAdController.h"
#include "services/UI_LoadingAd.h"

#include <gtest/gtest.h>

namespace {

// A video service that always has a video and lets the test report how it closed.
class ScriptedAds : public vyr::IAdController {
public:
    vyr::GameController* game = nullptr;
    int played = 0;

    void Initialize(vyr::GameController& controller) override { game = &controller; }
    bool IsIncentivizedAvailable() const override { return true; }
    void OnSceneExit() override { ClearRewardCallbacks(); }

protected:
    void PlayIncentivized(vyr::AdPlacement) override { ++played; }
    vyr::GameController* Game() const override { return game; }
};

struct AdFlow : vyrtest::GameFixture {
    ScriptedAds* ads = nullptr;
    int rewards = 0;

    void SetUp() override {
        Start();
        EndTutorial();
        ads = &app.world.CreateGameObject("Ads", &appController.transform()).AddComponent<ScriptedAds>();
        ads->waitForAd = app.world.CreateGameObject("WaitForAd").AddComponent<vyr::UI_LoadingAd>();
        ads->waitForAd->gameObject().SetActive(false);
        ads->game = game;
        appController.ironSource = *ads;
        game->delayInteractionRV = 0.0f;
    }
    void Request() {
        game->ReceiveExtraLootboxCard([this] { ++rewards; });
    }
};

TEST_F(AdFlow, ARequestWithinOneSecondOfThePreviousIsRefused) {
    Request();
    EXPECT_EQ(ads->played, 1);
    EXPECT_EQ(game->adWaitingFor, vyr::AdPlacement::ExtraCard);
    EXPECT_TRUE(ads->IsWaitingForAd()) << "the wait overlay is up";
    ads->OnIncentivizedClosed(false);
    EXPECT_EQ(game->adWaitingFor, vyr::AdPlacement::INVALID);
    Request(); // still within the second
    EXPECT_EQ(ads->played, 1);
    Frames(11);
    Request();
    EXPECT_EQ(ads->played, 2);
}

TEST_F(AdFlow, AWatchedVideoPaysOnceEvenWhenItsCloseIsReportedTwice) {
    Request();
    ads->OnIncentivizedClosed(true);
    ads->OnIncentivizedClosed(true);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(game->IsPaused());
    EXPECT_FALSE(ads->IsWaitingForAd());
    // A late report through the game controller itself pays nothing either.
    game->IncentivizedReward(
        true, [this] { ++rewards; }, nullptr, vyr::AdPlacement::ExtraCard);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdFlow, AShowFailureKeepsThePlacementAwaitedAndPaysNothing) {
    Request();
    ads->OnIncentivizedShowFailed("no fill");
    EXPECT_EQ(game->adWaitingFor, vyr::AdPlacement::ExtraCard);
    EXPECT_FALSE(game->IsPaused());
    EXPECT_EQ(rewards, 0);
    ads->AbortWaitingForAd();
    EXPECT_EQ(game->adWaitingFor, vyr::AdPlacement::INVALID);
}

TEST_F(AdFlow, CollectingOfflineEarningsPaysOnceAndRemovesTheStoredAmountInTheSameSave) {
    game->offlineEarnings = vyr::BigValue(500.0);
    game->SaveOfflineEarnings();
    ASSERT_TRUE(app.saveGame->HasKey(vyr::GameController::SAVE_OfflineEarning));
    game->ReceiveOfflineEarnings();
    EXPECT_FALSE(app.saveGame->HasKey(vyr::GameController::SAVE_OfflineEarning));
    EXPECT_EQ(game->offlineEarnings, vyr::BigValue());
    game->ReceiveOfflineEarnings(); // a second tap pays nothing more
    EXPECT_EQ(game->offlineEarnings, vyr::BigValue());
}

TEST_F(AdFlow, OfflineEarningsFollowTheMinimumAndMaximumTimes) {
    const vyr::GameSettings& settings = game->GameSettings();
    const float maximum = static_cast<float>(settings.secondsMaximumOffline());
    const vyr::BigValue atMax = game->CalculateBoostedOfflineEarnings(maximum, false, false);
    const vyr::BigValue atTwice = game->CalculateBoostedOfflineEarnings(2.0f * maximum, false, false);
    EXPECT_GT(atMax, vyr::BigValue());
    EXPECT_EQ(atTwice, atMax * vyr::BigValue(2.0));
    EXPECT_EQ(game->CalculateBoostedOfflineEarnings(30.0f, false, false), vyr::BigValue());
}

TEST_F(AdFlow, AClockSetBackCountsNoTimeAway) {
    const vyr::DateTime future = vyr::BaseGameController::CurrentTime().AddSecondsClamped(3600.0);
    game->timerBonusMoney = 100.0f;
    game->lastTimeOnlineTimestamp = future;
    game->RecalculateBonusTimers();
    EXPECT_FLOAT_EQ(game->timerBonusMoney, 100.0f);
    game->lastTimeOnlineTimestamp = vyr::BaseGameController::CurrentTime().AddSecondsClamped(-3600.0);
    game->RecalculateBonusTimers();
    EXPECT_FLOAT_EQ(game->timerBonusMoney, 0.0f);
    EXPECT_EQ(game->countExtensionBonusMoney, 0);
}

} // namespace

namespace {

TEST_F(AdFlow, TheMoveToAnEventStageSavesTheLastTimeOnlineLikeTheWorldMapMove) {
    game->gameState->cohort = vyr::CohortType::StageTournament;
    const vyr::DateTime now = vyr::BaseGameController::CurrentTime();
    game->tournament->State().timeStart = now.AddSecondsClamped(-3600.0);
    game->tournament->State().timeEnd = now.AddSecondsClamped(3600.0);
    app.saveGame->DeleteKey(vyr::GameController::SAVE_LastTimeOnline);
    game->MoveToEventStage();
    EXPECT_TRUE(app.saveGame->HasKey(vyr::GameController::SAVE_LastTimeOnline));
    EXPECT_TRUE(game->gameState->stageLoading);
}

TEST_F(AdFlow, OutsideTheEventCohortTheMoveToAnEventStageDoesNothing) {
    app.saveGame->DeleteKey(vyr::GameController::SAVE_LastTimeOnline);
    game->MoveToEventStage();
    EXPECT_FALSE(app.saveGame->HasKey(vyr::GameController::SAVE_LastTimeOnline));
    EXPECT_FALSE(game->gameState->stageLoading);
}

} // namespace
