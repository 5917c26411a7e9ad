/*
 * Takes rewarded videos through the game controller, with scripted ads in place of real ones. A
 * request records its placement in adWaitingFor and plays a video if one is available; the tests
 * then report a close, a failure or an abort and look at money, towers, saves and logged events. A
 * request too soon after the previous one is refused, so repeated requests need a wait between
 * them. Some rewards are paid only after a delay, or earlier when the game pauses or quits. The
 * remaining tests cover offline earnings, bonus timers, the move to an event stage and the
 * tutorial's tower-speed gift.
 */
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "app/ScriptedAds.h"
#include "battle/BossAutoSpawnBalanceController.h"
#include "battle/EventStageBossAutoSpawn.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "economy/GlobalMoneyController.h"
#include "economy/MediumCurrencyController.h"
#include "engine/Time.h"
#include "game/AdSettings.h"
#include "game/ArtSettings.h"
#include "game/CohortType.h"
#include "game/LazyScreens.h"
#include "lib/DevLog.h"
#include "lib/EnumNames.h"
#include "lib/ISaveController.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "platform/AppAnalytics.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

using vyrtest::AdFlow;

// The extra card's reward is a callback, so a payout shows as a count and a double payment as 2.
struct ExtraCardFlow : vyrtest::AdFlow {
    int rewards = 0;

    void Request() {
        game->ReceiveExtraLootboxCard([this] { ++rewards; });
    }
};

TEST_F(ExtraCardFlow, ARequestWithinOneSecondOfThePreviousIsRefused) {
    Request();
    EXPECT_EQ(ads->played.size(), 1U);
    EXPECT_EQ(game->adWaitingFor, vyr::AdPlacement::ExtraCard);
    EXPECT_TRUE(ads->IsWaitingForAd()) << "the wait overlay is up";
    // False reports a video closed without earning its reward. The placement is cleared all the
    // same, so the refusal that follows comes from the one-second limit and not from a pending
    // request.
    ads->OnIncentivizedClosed(false);
    EXPECT_EQ(game->adWaitingFor, vyr::AdPlacement::INVALID);
    Request(); // still within the second
    EXPECT_EQ(ads->played.size(), 1U);
    Frames(11);
    Request();
    EXPECT_EQ(ads->played.size(), 2U);
}

TEST_F(ExtraCardFlow, AWatchedVideoPaysOnceEvenWhenItsCloseIsReportedTwice) {
    Request();
    ads->OnIncentivizedClosed(true);
    // A repeated report for the same video must leave the count at 1.
    ads->OnIncentivizedClosed(true);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(game->IsPaused());
    // The show parameter goes off at once, while IsWaitingForAd is checked only after the overlay
    // has had time to close.
    EXPECT_FALSE(ads->waitForAd->IsShowParameterSet()) << "the overlay closes";
    WaitOutOverlayClose();
    EXPECT_FALSE(ads->IsWaitingForAd());
    // A late report through the game controller itself pays nothing either.
    game->IncentivizedReward(
        true, [this] { ++rewards; }, nullptr, vyr::AdPlacement::ExtraCard);
    EXPECT_EQ(rewards, 1);
}

TEST_F(ExtraCardFlow, AShowFailureKeepsThePlacementAwaitedAndPaysNothing) {
    Request();
    ads->OnIncentivizedShowFailed("no fill");
    // Unlike a close, a failed show leaves the request pending, though the game runs on. Only the
    // abort below clears the placement.
    EXPECT_EQ(game->adWaitingFor, vyr::AdPlacement::ExtraCard);
    EXPECT_FALSE(game->IsPaused());
    EXPECT_EQ(rewards, 0);
    ads->AbortWaitingForAd();
    EXPECT_EQ(game->adWaitingFor, vyr::AdPlacement::INVALID);
}

TEST_F(AdFlow, CollectingOfflineEarningsPaysOnceAndRemovesTheStoredAmountInTheSameSave) {
    game->offlineEarnings = vyr::BigValue(500.0);
    game->SaveOfflineEarnings();
    // Shows that the amount was really stored, so that the missing key afterwards proves its
    // removal.
    ASSERT_TRUE(app.saveGame->HasKey(vyr::GameController::SAVE_OfflineEarning));
    game->ReceiveOfflineEarnings();
    EXPECT_FALSE(app.saveGame->HasKey(vyr::GameController::SAVE_OfflineEarning));
    // The amount in memory is emptied along with the stored one, which leaves the second call
    // nothing to pay.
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
    // Twice the maximum time gives exactly twice the earnings, so this method does not cap the
    // time itself.
    EXPECT_EQ(atTwice, atMax * vyr::BigValue(2.0));
    // Thirty seconds is below the minimum time away and earns zero.
    EXPECT_EQ(game->CalculateBoostedOfflineEarnings(30.0f, false, false), vyr::BigValue());
}

TEST_F(AdFlow, AClockSetBackCountsNoTimeAway) {
    // A last-online time one hour ahead is what a clock set back leaves behind. The time away
    // would be -3600 s; it counts as none, so the timer keeps its 100 s and does not grow.
    const vyr::DateTime future = vyr::BaseGameController::CurrentTime().AddSecondsClamped(3600.0);
    game->timerBonusMoney = 100.0f;
    game->lastTimeOnlineTimestamp = future;
    game->RecalculateBonusTimers();
    EXPECT_FLOAT_EQ(game->timerBonusMoney, 100.0f);
    game->lastTimeOnlineTimestamp = vyr::BaseGameController::CurrentTime().AddSecondsClamped(-3600.0);
    game->RecalculateBonusTimers();
    // An hour away outlasts the 100 s left. The timer stops at 0 instead of going to -3500, and
    // the extension count returns to 0.
    EXPECT_FLOAT_EQ(game->timerBonusMoney, 0.0f);
    EXPECT_EQ(game->countExtensionBonusMoney, 0);
}

TEST_F(AdFlow, TheMoveToAnEventStageSavesTheLastTimeOnlineLikeTheWorldMapMove) {
    // The move needs this cohort and a running tournament: the window opens an hour before now and
    // closes an hour after, and a current tournament exists.
    game->gameState->cohort = vyr::CohortType::StageTournament;
    const vyr::DateTime now = vyr::BaseGameController::CurrentTime();
    game->tournament->State().timeStart = now.AddSecondsClamped(-3600.0);
    game->tournament->State().timeEnd = now.AddSecondsClamped(3600.0);
    game->tournament->State().currentTournament.emplace();
    // Removed first, so that finding the key afterwards proves the move wrote it.
    app.saveGame->DeleteKey(vyr::GameController::SAVE_LastTimeOnline);
    game->MoveToEventStage();
    EXPECT_TRUE(app.saveGame->HasKey(vyr::GameController::SAVE_LastTimeOnline));
    EXPECT_TRUE(game->gameState->stageLoading);
}

// The cohort stays as the fixture set it up. Neither the save key nor the loading flag may appear,
// so the refusal comes before any side effect.
TEST_F(AdFlow, OutsideTheEventCohortTheMoveToAnEventStageDoesNothing) {
    app.saveGame->DeleteKey(vyr::GameController::SAVE_LastTimeOnline);
    game->MoveToEventStage();
    EXPECT_FALSE(app.saveGame->HasKey(vyr::GameController::SAVE_LastTimeOnline));
    EXPECT_FALSE(game->gameState->stageLoading);
}

} // namespace

namespace {

using vyr::AdPlacement;
using vyr::BigValue;
using vyr::GameController;

// How often a reward reported its video as used for the placement.
int UsedReports(const std::string& placement) {
    // The placement is the value of an event's first parameter. Events without parameters are
    // passed over before front() is called on them.
    const auto& logged = platform::AppAnalytics::Events();
    return static_cast<int>(std::count_if(logged.begin(), logged.end(), [&](const auto& event) {
        return event.name == "RV_Used" && !event.parameters.empty() &&
               event.parameters.front().second == placement;
    }));
}

std::string PlacementName(AdPlacement placement) {
    return vyr::EnumNameOrNumber(placement);
}

// The request is a plain function pointer, so the lambdas in the table cannot capture and receive
// the controller as an argument. The reported text has its own field because the kickstart row
// gives it as a literal and not through the enum's name.
struct PlacementCase {
    const char* name;
    AdPlacement placement;
    void (*request)(GameController&);
    std::string reported;
};

TEST_F(AdFlow, EveryPlacementPaysItsRewardOncePerWatchedVideo) {
    // Gives the offline-earnings row an amount to double.
    game->offlineEarnings = BigValue(100.0);
    const PlacementCase cases[] = {
        {"money boost", AdPlacement::MoneyExtend, [](GameController& g) { g.AcceptMoneyBonus(); },
         PlacementName(AdPlacement::MoneyExtend)},
        {"tower-speed boost", AdPlacement::TowerSpeedExtend,
         [](GameController& g) { g.AcceptTowerSpeedBonus(); }, PlacementName(AdPlacement::TowerSpeedExtend)},
        {"offline earnings", AdPlacement::OfflineEarnings,
         [](GameController& g) { g.ReceiveOfflineEarningsDouble(); },
         PlacementName(AdPlacement::OfflineEarnings)},
        {"boss retry", AdPlacement::RetryBoss, [](GameController& g) { g.AcceptRetryBossWave(); },
         PlacementName(AdPlacement::RetryBoss)},
        {"kickstart", AdPlacement::Kickstart,
         [](GameController& g) { g.AcceptKickstart(vyr::KickstartType::NONE); }, "Kickstart"},
        {"extra card", AdPlacement::ExtraCard, [](GameController& g) { g.ReceiveExtraLootboxCard([] {}); },
         PlacementName(AdPlacement::ExtraCard)},
        {"free lootbox", AdPlacement::FreeLootbox, [](GameController& g) { g.AcceptLootboxRV(); },
         PlacementName(AdPlacement::FreeLootbox)},
        {"money bag", AdPlacement::Moneybag, [](GameController& g) { g.AcceptMoneyBag(); },
         PlacementName(AdPlacement::Moneybag)},
        {"roulette bag", AdPlacement::RouletteBag, [](GameController& g) { g.AcceptRouletteBag(); },
         PlacementName(AdPlacement::RouletteBag)},
        {"medium-currency bag", AdPlacement::MediumCurrencyBag,
         [](GameController& g) { g.AcceptMediumCurrencyBag(); },
         PlacementName(AdPlacement::MediumCurrencyBag)},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Events pile up in a shared list; clearing it makes the count below that of this row
        // alone.
        platform::AppAnalytics::Reset();
        c.request(*game);
        // A refused request ends the test here, before a reward could be credited to the wrong
        // row.
        ASSERT_EQ(game->adWaitingFor, c.placement);
        ASSERT_FALSE(ads->played.empty());
        EXPECT_EQ(ads->played.back(), c.placement);
        WatchTwice();
        EXPECT_EQ(UsedReports(c.reported), 1);
        EXPECT_EQ(game->adWaitingFor, AdPlacement::INVALID);
        EXPECT_FALSE(game->IsPaused());
        // Without this wait the next row's request would fall within the limit after this one and
        // be refused.
        WaitOutDelay();
    }
}

TEST_F(AdFlow, TwoTapsOnABagWithinASecondRequestOneVideo) {
    game->AcceptMoneyBag();
    game->AcceptMoneyBag();
    EXPECT_EQ(ads->played.size(), 1U);
}

TEST_F(AdFlow, TheBagsAreNotRetriedOnceAVideoLoads) {
    // With no video to show, a request stays pending, which is the state in which a retry could
    // happen.
    ads->available = false;
    const AdPlacement bags[] = {AdPlacement::Moneybag, AdPlacement::RouletteBag,
                                AdPlacement::MediumCurrencyBag};
    for (const AdPlacement bag : bags) {
        SCOPED_TRACE(PlacementName(bag));
        ads->available = false;
        game->HandleAdRewardType(
            bag, [] {}, nullptr);
        ASSERT_EQ(game->adWaitingFor, bag);
        // A video is now available and time passes, yet nothing may play for a bag: the player
        // would have to ask again.
        ads->available = true;
        WaitOutDelay();
        EXPECT_TRUE(ads->played.empty());
        // Ends the pending request, so the next bag starts with no placement awaited.
        ads->AbortWaitingForAd();
        EXPECT_EQ(game->adWaitingFor, AdPlacement::INVALID);
        WaitOutDelay();
    }
    // The kickstart is retried: its video starts as soon as one is loaded.
    ads->available = false;
    game->AcceptKickstart(vyr::KickstartType::NONE);
    ads->available = true;
    WaitOutDelay();
    ASSERT_EQ(ads->played.size(), 1U);
    EXPECT_EQ(ads->played.front(), AdPlacement::Kickstart);
}

TEST_F(AdFlow, TheMoneyBagPaysItsTowerPricesToTheStageAndTheGlobalMoney) {
    const BigValue price = game->GetRVMoneyReward(game->GameSettings().MoneyBagReward());
    // With a price of zero the equalities below would hold even if nothing were paid.
    ASSERT_GT(price, BigValue());
    const BigValue stageBefore = game->stageActive->Money();
    const BigValue globalBefore = game->globalMoneyController->globalMoneyCache;
    game->AcceptMoneyBag();
    WatchTwice();
    EXPECT_EQ(game->stageActive->Money(), stageBefore + price);
    // The same amount goes to both balances: with a price of 40, stage money and global money each
    // rise by 40.
    EXPECT_EQ(game->globalMoneyController->globalMoneyCache, globalBefore + price);
}

// The bag's video was watched but its award waits for the art delay when the game quits: the award is in
// the quit save.
TEST_F(AdFlow, AMediumCurrencyBagAwardStillWaitingIsInTheQuitSave) {
    ASSERT_TRUE(game->mediumCurrency);
    const BigValue before = game->mediumCurrency->MediumCurrency();
    game->AcceptMediumCurrencyBag();
    WatchTwice();
    // Guards the premise: had the award been paid already, the quit below would prove nothing.
    EXPECT_EQ(game->mediumCurrency->MediumCurrency(), before) << "the award waits for its delay";
    app.world.SendApplicationQuit();
    // Reads the save instead of the controller, since an award paid after saving would show in the
    // controller only.
    const auto saved =
        app.saveGame->GetObject<vyr::MediumCurrencyState>(vyr::MediumCurrencyController::SAVE_MediumCurrency);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->mediumCurrency,
              before + BigValue(static_cast<double>(game->GameSettings().MediumCurrencyBagReward())));
}

// Holds the stage's money before the kickstart and the price of one money reward. The tests
// express their expected balances as the first plus a number of times the second.
struct Kickstart : AdFlow {
    BigValue before;
    BigValue price;

    void SetUp() override {
        AdFlow::SetUp();
        // The fresh stage's own starting towers come a frame after its set-up.
        Frames(2);
        before = game->stageActive->Money();
        price = game->GetRoulettePrice(static_cast<float>(game->AdSettings().moneyBoostKickstart));
        // Drops the events of the set-up, so LostWaves counts only what the test itself causes.
        platform::AppAnalytics::Reset();
    }
    // Accepts the kickstart, reports its video as watched and pauses, in that order. With the
    // battle stopped, money changes only through the rewards under test.
    void Watch(vyr::KickstartType reward2) {
        game->AcceptKickstart(reward2);
        ads->OnIncentivizedClosed(true);
        // The battle stands still; the timed rewards still run.
        game->PauseGame();
    }
    // Past the popup's reward animation.
    void WaitOutAnimation() {
        // The cast drops the fraction of a frame, and the 2 extra frames make up for it and leave
        // one to spare. A delay of 1.25 s at 0.1 s per frame would give 12 + 2 = 14 frames.
        Frames(static_cast<int>(game->artSettings->delayKickstartVisualization / vyrtest::frame) + 2);
    }
    // Counts the lost-wave events since the last reset; the tests take one such event as the sign
    // that the invasion was restarted.
    int LostWaves() const {
        const auto& logged = platform::AppAnalytics::Events();
        return static_cast<int>(std::count_if(logged.begin(), logged.end(), [](const auto& event) {
            return event.name == "Progression_Wave_Lost";
        }));
    }
    // Towers given: those spawned into a stash spot plus those waiting for one.
    int Towers() const {
        // Both places are summed, so a tower that moves from the queue to a spot does not change
        // the total.
        return static_cast<int>(game->stageActive->towerQueue.size()) + game->levelManager->TowersSpawned();
    }
    // The automatic-spawn event stage takes the board over; it has no money of its own.
    void OnAnEventStage() {
        engine::GameObject& object = app.world.CreateGameObject("Event_Boss-1");
        auto& balance = object.AddComponent<vyr::BossAutoSpawnBalanceController>();
        auto& stage = object.AddComponent<vyr::EventStageBossAutoSpawn>();
        // Has to run before the stage takes its current balance from this controller below.
        balance.Init(vyr::CohortType::Control);
        stage.balanceController = balance;
        stage.currentBalance = balance.stageBalanceA;
        stage.gameController = game;
        // Uses the spots of the stage it replaces, so given towers still have a place to go. They
        // are read before stageActive is switched.
        stage.spots = game->stageActive->spots;
        // Only the kickstart hands out towers while a test counts them.
        stage.spawnTower = 1.0e6f;
        game->stageActive = stage;
        // Asked again because the price from SetUp was computed while the former stage was active.
        price = game->GetRoulettePrice(static_cast<float>(game->AdSettings().moneyBoostKickstart));
    }
    // Returns a reference to the live balance. A test that needs the earlier value has to copy it
    // before the reward is paid.
    const BigValue& Global() const { return game->globalMoneyController->globalMoneyCache; }
};

TEST_F(Kickstart, PaysItsMoneyAfterTheAnimationRestartsTheInvasionAndStartsTheCooldown) {
    Watch(vyr::KickstartType::NONE);
    EXPECT_EQ(game->stageActive->Money(), before) << "the money waits for the popup's animation";
    EXPECT_FALSE(game->CanPushKickstartRV());
    // The setting is in minutes and the game clock in seconds: a setting of 5 ends the cooldown
    // 300 s from now. The tolerance allows for the time that passes during the call.
    EXPECT_NEAR(game->cooldownKickstart, engine::Time::time() + game->AdSettings().cooldownKickstart * 60.0,
                0.5);
    EXPECT_EQ(LostWaves(), 1) << "the lost wave is taken back";
    WaitOutAnimation();
    EXPECT_EQ(game->stageActive->Money(), before + price);
    // The second reward is cleared once paid, so it cannot carry over to the next kickstart.
    EXPECT_EQ(game->kickstartReward2, vyr::KickstartType::NONE);
}

TEST_F(Kickstart, AMoneySecondRewardPaysTheMoneyTwice) {
    Watch(vyr::KickstartType::MONEYBOOST);
    WaitOutAnimation();
    // The first reward and the money second reward are each one full price: from 100 with a price
    // of 40 the stage ends at 180.
    EXPECT_EQ(game->stageActive->Money(), before + price + price);
}

// With this second reward the wave is not taken back, but the first reward's money is still paid.
TEST_F(Kickstart, ARetriedWaveGroupIsNotRestarted) {
    Watch(vyr::KickstartType::RETRYGROUP);
    EXPECT_EQ(LostWaves(), 0);
    WaitOutAnimation();
    EXPECT_EQ(game->stageActive->Money(), before + price);
}

TEST_F(Kickstart, ATowerSecondRewardQueuesTheKickstartTowersAfterTheAnimation) {
    const int towersBefore = Towers();
    Watch(vyr::KickstartType::TOWERS);
    // The second reward waits for the animation just as the money does.
    EXPECT_EQ(Towers(), towersBefore);
    WaitOutAnimation();
    EXPECT_EQ(Towers(), towersBefore + game->AdSettings().towerSpawnCountKickstart);
}

// On an event stage the first reward is the tower gift; a money second reward still pays once.
struct EventStageKickstart : Kickstart,
                             ::testing::WithParamInterface<std::tuple<vyr::KickstartType, int, int>> {};

// The parameters are the second reward, how many tower gifts are expected and how many prices are
// paid in money.
TEST_P(EventStageKickstart, PaysTowersInsteadOfMoney) {
    const auto [reward2, gifts, prices] = GetParam();
    // Comes before the kickstart, because the active stage decides what the first reward is.
    OnAnEventStage();
    ASSERT_GT(price, BigValue());
    const int towersBefore = Towers();
    const BigValue globalBefore = Global();
    Watch(reward2);
    WaitOutAnimation();
    EXPECT_EQ(Towers(), towersBefore + gifts * game->AdSettings().towerSpawnCountKickstart);
    // Money is looked for in the global balance, as the event stage keeps none of its own.
    EXPECT_EQ(Global(), globalBefore + price * BigValue(static_cast<double>(prices)));
}

// The first reward accounts for one gift in each row. MONEYBOOST adds one price, while TOWERS adds
// a second gift, so twice the configured tower count is expected and no money.
INSTANTIATE_TEST_SUITE_P(SecondRewards, EventStageKickstart,
                         ::testing::Values(std::tuple{vyr::KickstartType::NONE, 1, 0},
                                           std::tuple{vyr::KickstartType::MONEYBOOST, 1, 1},
                                           std::tuple{vyr::KickstartType::TOWERS, 2, 0}));

// The scene can end before the popup's animation is over: what was earned is paid before the last save.
TEST_F(Kickstart, RewardsStillWaitingForTheAnimationArePaidWhenTheGamePausesAndOnlyOnce) {
    const int towersBefore = Towers();
    Watch(vyr::KickstartType::TOWERS);
    // The pause pays at once, with no frame stepped in between.
    app.world.SendApplicationPause(true);
    EXPECT_EQ(game->stageActive->Money(), before + price);
    EXPECT_EQ(Towers(), towersBefore + game->AdSettings().towerSpawnCountKickstart);
    // Lets the original delay run out as well: the rewards paid early must not be paid again at
    // its end.
    WaitOutAnimation();
    EXPECT_EQ(game->stageActive->Money(), before + price);
    EXPECT_EQ(Towers(), towersBefore + game->AdSettings().towerSpawnCountKickstart);
}

TEST_F(Kickstart, MoneyStillWaitingForTheAnimationIsInTheQuitSave) {
    Watch(vyr::KickstartType::MONEYBOOST);
    app.world.SendApplicationQuit();
    const std::string stage = game->playerController->CurrentStage();
    // The stage's state is stored under the stage's own name. Reading it back shows that both
    // payments were made before the save was written.
    const auto saved = app.saveGame->GetObject<vyr::StageScript::StageState>(stage);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->money, before + price + price);
}

TEST_F(Kickstart, DecliningWithoutItsPageLoadedLogsNoError) {
    int errors = 0;
    const auto token =
        vyr::DevLog::OnLogError().Add([&errors](const engine::Object*, std::string_view) { ++errors; });
    // Sets the premise: declining has to cope with a page that was never loaded.
    ASSERT_FALSE(game->infoBox->IsScreenLoaded(vyr::LazyScreens::Kickstart));
    game->DeclineKickstart();
    // The listener refers to the local counter, so it has to be removed before the test returns.
    vyr::DevLog::OnLogError().Remove(token);
    EXPECT_EQ(errors, 0);
}

TEST_F(Kickstart, AbortingItsWaitHidesTheOverlayAndLeavesTheGamePaused) {
    ads->available = false;
    // Paused beforehand, to show that aborting this request does not resume the game.
    game->PauseGame();
    game->AcceptKickstart(vyr::KickstartType::TOWERBOOST);
    ads->AbortWaitingForAd();
    EXPECT_EQ(game->adWaitingFor, AdPlacement::INVALID);
    EXPECT_TRUE(game->IsPaused());
    WaitOutOverlayClose();
    EXPECT_FALSE(ads->IsWaitingForAd());
}

TEST_F(Kickstart, DecliningStartsTheCooldownAndRestartsTheInvasion) {
    // Set to a real reward, so that finding NONE afterwards shows that declining cleared it.
    game->kickstartReward2 = vyr::KickstartType::TOWERS;
    game->DeclineKickstart();
    EXPECT_FALSE(game->CanPushKickstartRV());
    EXPECT_EQ(LostWaves(), 1);
    EXPECT_EQ(game->kickstartReward2, vyr::KickstartType::NONE);
    WaitOutAnimation();
    // The balance is checked after the full delay, since a reward scheduled by mistake would
    // arrive only then.
    EXPECT_EQ(game->stageActive->Money(), before);
}

TEST_F(AdFlow, TheBossRetryIsReportedShownWhenItsPopupOpens) {
    // Leaves the popup's own event as the first in the list.
    platform::AppAnalytics::Reset();
    // Only the popup is opened here; the report must not wait for the player to accept the video.
    game->PushRetryBossBonus("40");
    const auto& logged = platform::AppAnalytics::Events();
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.front().name, "RV_Shown");
    EXPECT_EQ(logged.front().parameters.front().second, PlacementName(AdPlacement::RetryBoss));
}

TEST_F(AdFlow, AnAbortedBossRetryDeclinesLikeTheDeclineButton) {
    ads->available = false;
    game->AcceptRetryBossWave();
    // Reset after the request and before the abort, so both lost-wave events counted below come
    // from the abort.
    platform::AppAnalytics::Reset();
    ads->AbortWaitingForAd();
    EXPECT_EQ(game->adWaitingFor, AdPlacement::INVALID);
    EXPECT_FALSE(game->IsPaused());
    const auto& logged = platform::AppAnalytics::Events();
    // The stage takes the wave back, then the level manager's restart once more.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const auto& event) { return event.name == "Progression_Wave_Lost"; }),
              2);
}

} // namespace

namespace {

TEST_F(AdFlow, TheTutorialsTowerSpeedGiftComesOnlyBeforeTheBoostWasUsed) {
    const float gift = game->AdSettings().boostTimersUsed.tutorialTowerSpeedTime;
    // A local copy: changes to it reach the tutorial only through SetState.
    vyr::TutorialState state = game->tutorialController->State();
    state.hasUsedTowerSpeedBonus = true;
    game->tutorialController->SetState(state);
    game->timerBonusTowerSpeed = 5.0f;
    game->GrantFTUETowerSpeedBonus(nullptr);
    // The flag alone refuses the gift, and the 5 s already running stay untouched.
    EXPECT_FLOAT_EQ(game->timerBonusTowerSpeed, 5.0f);

    state.hasUsedTowerSpeedBonus = false;
    game->tutorialController->SetState(state);
    game->PauseGame();
    game->GrantFTUETowerSpeedBonus(nullptr);
    // The timer is set to the gift's length, not extended: the 5 s left from before are not added.
    // The enemy-health bonus gets the same time.
    EXPECT_FLOAT_EQ(game->timerBonusTowerSpeed, gift);
    EXPECT_FLOAT_EQ(game->timerBonusEnemyHealth, gift);
    EXPECT_TRUE(game->IsBonusEnemyHealthActive());
    EXPECT_EQ(game->countExtensionBonusTowerSpeed, 1);
    EXPECT_EQ(app.preferences->GetInt("OpenedTowerSpeedBonus", 0), 1);
    // The game was paused before the grant, so this shows that the grant resumes it.
    EXPECT_FALSE(game->IsPaused());
}

TEST_F(AdFlow, TheTutorialsTowerSpeedGiftIsGrantedOnce) {
    vyr::TutorialState state = game->tutorialController->State();
    state.hasUsedTowerSpeedBonus = false;
    // The step to return to. TOWERBOOST2 is injected over it below, and the grant has to bring the
    // tutorial back here.
    state.currentTutorial = vyr::TutorialStage::PLAYING8;
    game->tutorialController->SetState(state);
    ASSERT_TRUE(game->tutorialController->TutorialInjectStep(vyr::TutorialStage::TOWERBOOST2));
    game->GrantFTUETowerSpeedBonus(nullptr);
    EXPECT_TRUE(game->tutorialController->HasUsedTowerSpeedBonus());
    EXPECT_FALSE(game->tutorialController->IsTowerBoostTutorial());
    EXPECT_EQ(game->tutorialController->CurrentTutorial(), vyr::TutorialStage::PLAYING8)
        << "the gift returns to the step before the tutorial";

    // Outside its step too: a second grant gives nothing.
    state = game->tutorialController->State();
    // The state read back already carries the used flag, so the refusal below rests on the flag
    // and not on the tutorial step.
    state.currentTutorial = vyr::TutorialStage::COMPLETED;
    game->tutorialController->SetState(state);
    game->timerBonusTowerSpeed = 5.0f;
    game->GrantFTUETowerSpeedBonus(nullptr);
    EXPECT_FLOAT_EQ(game->timerBonusTowerSpeed, 5.0f);
}

// The preference the grant writes is the one an old per-key save is imported from.
TEST_F(AdFlow, TheTowerSpeedGiftsPreferenceReadsBackAsTheTutorialsUsedFlag) {
    vyr::TutorialState state = game->tutorialController->State();
    state.hasUsedTowerSpeedBonus = false;
    game->tutorialController->SetState(state);
    game->GrantFTUETowerSpeedBonus(nullptr);
    app.preferences->SetInt("TutorialStage", static_cast<int>(vyr::TutorialStage::PLAYING3));
    vyr::TutorialState imported;
    // The imported state starts out fresh, so its flag can come only from the preference written
    // by the grant.
    ASSERT_TRUE(imported.ImportOldData(*app.preferences));
    EXPECT_TRUE(imported.hasUsedTowerSpeedBonus);
}

} // namespace
