/*
 * Checks how time away from the game becomes money: the amount is computed from the last time
 * online, capped, stored in the save, offered in a popup and collected once, single or doubled.
 * The first fixture calls the computation directly through Away and mostly compares with Fresh,
 * the second adds a visible popup and presses its buttons, and the last goes through start-up and
 * resume. Changes to the balance or the boost timer must come before Away, which uses them at
 * once.
 */
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "app/ScriptedAds.h"
#include "app/UIResourced.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/GameBalance.h"
#include "game/LazyScreens.h"
#include "lib/ISaveController.h"
#include "lib/SetTextCore.h"
#include "meta/OfflineEarningsUIScript.h"
#include "services/InternetCheckScript.h"
#include "towers/StashUIController.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using vyr::BigValue;
using vyr::GameController;

// A missing instance and one of another type both come out of the cast as null, so a caller must
// check the result or know that the popup is loaded.
vyr::OfflineEarningsUIScript* LoadedPopup(const GameController& game) {
    return dynamic_cast<vyr::OfflineEarningsUIScript*>(
        game.infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::OfflineEarningsUI, false, false));
}

bool Offered(const GameController& game) {
    const vyr::OfflineEarningsUIScript* popup = LoadedPopup(game);
    return popup != nullptr && popup->IsRequestedOrVisible();
}

// A started game without a running money boost and with a cap far above what the tests earn.
struct OfflineEarnings : vyrtest::AdFlow {
    // The base set-up runs first because it provides the game. The boost timer goes below zero
    // since a running boost counts time twice and would spoil the comparisons with Fresh.
    // Consuming comes last, so that a test begins with nothing on offer.
    void SetUp() override {
        AdFlow::SetUp();
        game->timerBonusMoney = -1.0f;
        Balance().offlineEarningTowerCap = 1'000'000'000;
        game->ConsumedOfflineEarnings();
    }
    vyr::GameBalance& Balance() const { return *game->GameSettings().gameBalanceUsed; }
    float Minimum() const { return static_cast<float>(Balance().secondsMinimumOffline); }
    float Maximum() const { return static_cast<float>(Balance().secondsMaximumOffline); }
    // Comes back after `seconds` on the device clock.
    void Away(double seconds) {
        // The sign is turned because the method takes the last moment online: 600 seconds away
        // means a timestamp 600 seconds before now.
        game->CalculateOfflineEarnings(vyr::BaseGameController::CurrentTime().AddSecondsClamped(-seconds));
    }
    // What a first computation offers for that time away, before the cap.
    BigValue Fresh(float seconds) const {
        // Time added to an already stored amount goes without this multiplier, so that case must
        // not be compared with Fresh.
        return game->CalculateBoostedOfflineEarnings(seconds, false, false) *
               BigValue(static_cast<double>(game->GameSettings().multiplierOfflineEarnings));
    }
    bool Stored() const { return app.saveGame->HasKey(GameController::SAVE_OfflineEarning); }
};

TEST_F(OfflineEarnings, JustUnderTheMinimumTimeWithNothingStoredOffersAndWritesNothing) {
    Away(Minimum() - 60.0);
    EXPECT_EQ(game->offlineEarnings, BigValue());
    EXPECT_FALSE(Stored());
    EXPECT_FALSE(Offered(*game));
}

TEST_F(OfflineEarnings, AtTheMinimumTimeTheMultipliedAmountIsStoredAndOffered) {
    Away(Minimum());
    ASSERT_GT(game->offlineEarnings, BigValue());
    EXPECT_EQ(game->offlineEarnings, Fresh(Minimum()));
    EXPECT_TRUE(Stored());
    EXPECT_TRUE(Offered(*game));
    EXPECT_EQ(LoadedPopup(*game)->gain, game->offlineEarnings);
    EXPECT_EQ(LoadedPopup(*game)->doubleGain, game->offlineEarnings * BigValue(2.0));
}

TEST_F(OfflineEarnings, ThePerMinuteRateHalvesTowardsTheMaximumTime) {
    // The fraction paid per minute falls as the time away grows, down to half of chance at the
    // maximum. With the made-up values of 10 coins a minute, a chance of 0.2 and 60 minutes, that
    // is 10 * 0.1 * 60 = 60 coins.
    const BigValue perMinute = game->GetTotalCurrencyPerMinute();
    ASSERT_GT(perMinute, BigValue());
    const float chance = Balance().percentageOfflineEarnings.chance;
    const float maxMinutes = Maximum() / 60.0f;
    // At the maximum every minute pays half the fraction; whole coins below a thousand.
    BigValue atMax =
        perMinute * BigValue(static_cast<double>(0.5f * chance)) * BigValue(static_cast<double>(maxMinutes));
    if (atMax.CoreExponent() == 0) {
        atMax.Floor();
    }
    EXPECT_EQ(game->CalculateBoostedOfflineEarnings(Maximum(), false, false), atMax);
    // The falling rate must not make a longer absence worth less: one minute short of the maximum
    // still pays less in total.
    EXPECT_LT(game->CalculateBoostedOfflineEarnings(Maximum() - 60.0f, false, false), atMax);
    EXPECT_GT(game->CalculateBoostedOfflineEarnings(Maximum() / 2.0f, false, false), BigValue());
    EXPECT_EQ(game->CalculateBoostedOfflineEarnings(59.0f, false, false), BigValue()) << "no whole minute";
}

TEST_F(OfflineEarnings, AClockSetForwardPaysNoMoreThanTheMaximumTime) {
    Away(10.0 * Maximum());
    EXPECT_EQ(game->offlineEarnings, Fresh(Maximum()));
}

TEST_F(OfflineEarnings, AClockSetBackPaysNothing) {
    // The positive offset puts the last time online into the future, so the time away is negative
    // and has to count as none.
    game->CalculateOfflineEarnings(vyr::BaseGameController::CurrentTime().AddSecondsClamped(3.0 * Maximum()));
    EXPECT_EQ(game->offlineEarnings, BigValue());
    EXPECT_FALSE(Stored());
}

TEST_F(OfflineEarnings, TheAmountIsCappedAtTheTowerPriceTimesTheCap) {
    // With a factor of 1 the limit is exactly one tower price, which must show both in memory and
    // in the save.
    Balance().offlineEarningTowerCap = 1;
    const BigValue cap = game->GetRoulettePrice(1.0f);
    ASSERT_GT(Fresh(Maximum()), cap) << "the fixture must earn more than one tower";
    Away(Maximum());
    EXPECT_EQ(game->offlineEarnings, cap);
    EXPECT_EQ(app.saveGame->GetObject<BigValue>(GameController::SAVE_OfflineEarning), cap);
}

TEST_F(OfflineEarnings, TimeUnderARunningMoneyBoostCountsTwice) {
    game->timerBonusMoney = 600.0f;
    Away(3600.0);
    // The 600 seconds of boost inside the hour count twice: 3600 + 600 = 4200.
    EXPECT_EQ(game->offlineEarnings, Fresh(4200.0f));
}

TEST_F(OfflineEarnings, AStoredAmountGainsAShortAbsenceUnmultiplied) {
    game->offlineEarnings = BigValue(500.0);
    game->SaveOfflineEarnings();
    // With the field cleared after saving, the 500 expected below can only come from the save.
    game->offlineEarnings = BigValue();
    Away(600.0);
    EXPECT_EQ(game->offlineEarnings,
              BigValue(500.0) + game->CalculateBoostedOfflineEarnings(600.0f, false, false));
    EXPECT_TRUE(Offered(*game));
}

TEST_F(OfflineEarnings, ASecondComputationWhileOfferedCountsNothingTwice) {
    Away(Maximum());
    const BigValue offered = game->offlineEarnings;
    Away(Maximum());
    EXPECT_EQ(game->offlineEarnings, offered);
}

TEST_F(OfflineEarnings, CollectingOncePaysTheAmountToTheStage) {
    Away(Maximum());
    game->PauseGame(); // the battle stands still
    const BigValue amount = game->offlineEarnings;
    const BigValue before = game->stageActive->Money();
    game->ReceiveOfflineEarnings();
    EXPECT_EQ(game->stageActive->Money(), before + amount);
    EXPECT_FALSE(Stored());
}

TEST_F(OfflineEarnings, CollectingDoubledHidesThePopupAtThreeQuartersOfASecondAndPaysTwiceAtOne) {
    Away(Maximum());
    int hidden = 0;
    game->levelManager->stashUI->onRewardOfflineEarnings.AddListener([&hidden] { ++hidden; });
    const BigValue amount = game->offlineEarnings;
    const BigValue before = game->stageActive->Money();
    game->ReceiveOfflineEarningsDouble();
    // The video has to be watched before the pause, because a paused game shows none. At 0.1
    // seconds a frame, the checks at 0.7, 0.9 and 1.1 seconds then lie on either side of the two
    // marks, 0.75 and 1.
    WatchTwice();
    game->PauseGame(); // the battle stands still; the timed calls run on
    Frames(7);
    EXPECT_EQ(hidden, 0) << "0.7 s";
    EXPECT_EQ(game->stageActive->Money(), before);
    Frames(2);
    EXPECT_EQ(hidden, 1) << "0.9 s: the popup hides and the stash shows the reward";
    EXPECT_TRUE(LoadedPopup(*game) == nullptr || LoadedPopup(*game)->IsClosePending() ||
                !LoadedPopup(*game)->IsRequestedOrVisible());
    EXPECT_EQ(game->stageActive->Money(), before);
    // Hiding the popup does not use up the offer: the key stays in the save until the money is
    // paid.
    EXPECT_TRUE(Stored());
    Frames(2);
    EXPECT_EQ(game->stageActive->Money(), before + amount * BigValue(2.0)) << "1.1 s";
    EXPECT_FALSE(Stored());
    EXPECT_EQ(game->offlineEarnings, BigValue());
}

// The popup over a started game, with the offer made and shown; the battle stands still.
struct OfflinePopup : OfflineEarnings {
    vyr::OfflineEarningsUIScript* popup = nullptr;
    int stashEvents = 0;

    void SetUp() override {
        OfflineEarnings::SetUp();
        appController.internetCheck = app.world.CreateGameObject("Internet", &appController.transform())
                                          .AddComponent<vyr::InternetCheckScript>();
        game->levelManager->stashUI->onRewardOfflineEarnings.AddListener([this] { ++stashEvents; });
        Away(Maximum());
        popup = LoadedPopup(*game);
        ASSERT_NE(popup, nullptr);
        // Two seconds of frames let the popup finish opening while the game still runs, and only
        // then comes the pause. A failed assertion in set-up keeps the test body from running, so
        // the tests can use popup without a null check.
        Frames(20);
        ASSERT_TRUE(popup->IsVisible());
        game->PauseGame();
    }
    BigValue Money() const { return game->stageActive->Money(); }
    static std::string Shown(const vyr::SetTextCore& label) {
        return label.GetComponent<engine::Text>()->text();
    }
    // A press of the page's button of that name.
    void Press(const char* name) const {
        // Invokes the click event directly instead of simulating a touch, so the page itself has
        // to ignore a second press. The first match wins, and a missing name fails the test
        // without stopping it.
        for (engine::Button* button : popup->gameObject().GetComponentsInChildren<engine::Button>(true)) {
            if (button->Name() == name) {
                button->onClick.Invoke();
                return;
            }
        }
        ADD_FAILURE() << "no button " << name;
    }
};

TEST_F(OfflinePopup, TheDoubleTextIsExactlyTwiceTheGainInTheBigNumberForm) {
    // The number must be doubled before it is formatted: 999'999 becomes 1'999'998 and so crosses
    // the million, which the single amount does not.
    for (const BigValue& gain : {BigValue(7.0), BigValue(1234.0), BigValue(999'999.0), BigValue(4.56e14)}) {
        popup->SetData(gain);
        EXPECT_EQ(Shown(*popup->offlineEarningsText), "You earned $ " + gain.ToString());
        EXPECT_EQ(Shown(*popup->doubleEarningsText),
                  "Watch a video for $ " + (gain * BigValue(2.0)).ToString());
    }
}

TEST_F(OfflinePopup, TheDoubleButtonShowsOnlyWhileAVideoCanBeShown) {
    Frames(1);
    EXPECT_TRUE(popup->button->gameObject().activeSelf());
    EXPECT_FALSE(popup->offlineButton->activeSelf());
    ads->available = false;
    Frames(1);
    EXPECT_FALSE(popup->button->gameObject().activeSelf());
    EXPECT_TRUE(popup->offlineButton->activeSelf());
}

// Pressed twice, the way of collecting pays the single amount once and tells the stash bar once.
void ExpectCollectedOnce(OfflinePopup& t, const std::function<void()>& press) {
    const BigValue amount = t.game->offlineEarnings;
    const BigValue before = t.Money();
    press();
    press();
    // With 500 on offer, two presses must add 500, not 1000.
    EXPECT_EQ(t.Money(), before + amount);
    EXPECT_EQ(t.stashEvents, 1);
    EXPECT_FALSE(t.Stored());
}

TEST_F(OfflinePopup, TheCollectButtonPaysTheSingleAmountOnce) {
    ExpectCollectedOnce(*this, [this] { Press("Collect"); });
}

TEST_F(OfflinePopup, TheBackKeyCollectsTheSingleAmountOnce) {
    ExpectCollectedOnce(*this, [this] { EXPECT_TRUE(popup->ProcessBackButtonPress()); });
}

TEST_F(OfflinePopup, OnceTheDoubleIsGrantedTheButtonsAndBackKeyPayNothingBeforeTheDoubledAmount) {
    const BigValue amount = game->offlineEarnings;
    game->UnpauseGame(); // a paused game shows no video
    Press("Watch");
    ASSERT_EQ(ads->played.size(), 1u) << "the double asks for a video";
    WatchTwice();
    ASSERT_TRUE(popup->IsClaimed());
    game->PauseGame();
    const BigValue before = Money();
    // All three ways of collecting are tried in the gap between the claim and the timed payment.
    // Eleven frames, or 1.1 seconds, then carry the game past the payment.
    popup->ProcessBackButtonPress();
    Press("Collect");
    Press("Watch");
    EXPECT_EQ(Money(), before) << "nothing before the doubled payment";
    Frames(11);
    EXPECT_EQ(Money(), before + amount * BigValue(2.0));
    EXPECT_EQ(stashEvents, 1);
    EXPECT_EQ(ads->played.size(), 1u) << "no second video asked for";
}

// The time away reaches the computation at start-up and at every resume.
struct OfflineEarningsAtStart : vyrtest::GameFixture {};

TEST_F(OfflineEarningsAtStart, TheStartUpOffersTheTimeSinceTheLastTimeOnline) {
    app.saveGame->WriteTimestamp(GameController::SAVE_LastTimeOnline,
                                 vyr::BaseGameController::CurrentTime().AddSecondsClamped(-7200.0));
    Start();
    EXPECT_GT(game->offlineEarnings, BigValue());
    EXPECT_TRUE(app.saveGame->HasKey(GameController::SAVE_OfflineEarning));
    EXPECT_TRUE(Offered(*game));
}

TEST_F(OfflineEarningsAtStart, AResumeAfterTheMinimumTimeOffersTheTimeAway) {
    Start();
    EndTutorial();
    ASSERT_FALSE(Offered(*game));
    game->timerBonusMoney = -1.0f;
    // The absence lies between the two calls: the pause stores the last time online, the clock
    // moves two hours, and the resume turns the gap into an offer.
    app.world.SendApplicationPause(true);
    device.Advance(7200.0);
    app.world.SendApplicationPause(false);
    Frames(2);
    EXPECT_GT(game->offlineEarnings, BigValue());
    EXPECT_TRUE(Offered(*game));
}

} // namespace
