/*
 * Checks which local notifications the game plans when it goes to the background, at what local
 * time they fire, and when it asks for permission to show them. A test prepares the saved deal,
 * the tutorial state or the next offer step, sends an application pause, and reads the platform's
 * pending list filtered by kind; a resume clears that list. The device clock is under the
 * fixture's control and runs two hours ahead of UTC locally. PermissionFixture swaps in a handler
 * that counts its questions.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/TimelineIAP.h"
#include "game/IAPSettings.h"
#include "platform/LocalNotifications.h"
#include "services/NotificationAndroid.h"
#include "services/NotificationController.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using vyrtest::GameFixture;
using Pending = platform::LocalNotifications::Notification;

constexpr std::int64_t hourMs = 3'600'000;
constexpr std::int64_t minuteMs = 60'000;

// Each kind owns a block of 1000 ids beginning at its enum value, so a kind with value 3000 would
// cover 3000 to 3999. The platform's order is kept, and the tests take the front entry as the
// first one planned.
std::vector<Pending> PendingOfKind(vyr::CustomNotificationID kind) {
    std::vector<Pending> found;
    const int first = static_cast<int>(kind);
    for (const Pending& pending : platform::LocalNotifications::Pending()) {
        if (pending.id >= first && pending.id < first + 1000) {
            found.push_back(pending);
        }
    }
    return found;
}

struct NotificationFixture : GameFixture {
    // With local time equal to UTC a mix-up of the two would go unnoticed; here it shifts a fire
    // time by two hours.
    NotificationFixture() { device.localOffset = 2 * hourMs; }

    // The present moment is the sum of both device clocks; fire times are compared in local
    // milliseconds, so the offset is added on top.
    std::int64_t LocalNowMs() const { return device.system + device.monotonic + device.localOffset; }
    std::int64_t UtcNowMs() const { return device.system + device.monotonic; }
    void Pause() { app.world.SendApplicationPause(true); }
    // Changes a copy of the tutorial state and hands it back whole, so the fields not named here
    // keep their values.
    void FreePlayWithStarterPack() {
        vyr::TutorialState state = game->tutorialController->State();
        state.currentTutorial = vyr::TutorialStage::COMPLETED;
        state.hasUnlockedFreeGems = true;
        state.completededSTCUpgrade = true;
        game->tutorialController->SetState(state);
    }
    // The daily deal started `hoursAgo` before now (game clock).
    void StoreDailyDealStart(double hoursAgo) {
        vyr::PremiumCurrencyController::PremiumCurrencyState state;
        state.dailyDealStartTimestamp = vyr::DateTime::FromUnixMilliseconds(
            UtcNowMs() - static_cast<std::int64_t>(hoursAgo * static_cast<double>(hourMs)),
            vyr::DateTimeKind::Utc);
        app.saveGame->SetObject(vyr::PremiumCurrencyController::SAVE_PremiumCurrency, state);
    }
    // Hangs the timeline under the app controller; the tests add it before Start.
    vyr::TimelineIAP& AddTimeline() {
        auto& timeline = app.world.CreateGameObject("Timeline", &appController.transform())
                             .AddComponent<vyr::TimelineIAP>();
        timeline.Initialize(appController);
        return timeline;
    }
};

TEST_F(NotificationFixture, EveryPassLeavesOneComeBackADayAheadAndNoMoneyBoost) {
    Start();
    Pause();
    app.world.SendApplicationPause(false);
    Frames(1);
    // Two pauses in a row without a resume between them: the second pass must replace what the
    // first planned, or the count below would double.
    Pause();
    Pause();
    const std::vector<Pending> comeBack = PendingOfKind(vyr::CustomNotificationID::InactivityReminder);
    const int repeats = static_cast<int>(game->GameSettings().notifications.comeBack.repeats.size());
    // One entry for the first reminder and one for each configured repeat, so the check holds for
    // any number of repeats.
    ASSERT_EQ(static_cast<int>(comeBack.size()), 1 + repeats);
    EXPECT_EQ(comeBack.front().id, 3000);
    EXPECT_EQ(comeBack.front().fireLocalMilliseconds, LocalNowMs() + 24 * hourMs);
    EXPECT_EQ(comeBack.front().data.at("smallIcon"), "ic_lootbox");
    EXPECT_TRUE(PendingOfKind(vyr::CustomNotificationID::MoneyBooster).empty());

    const std::vector<Pending> capped = PendingOfKind(vyr::CustomNotificationID::OfflineEarningCap);
    ASSERT_FALSE(capped.empty());
    EXPECT_EQ(capped.front().fireLocalMilliseconds, LocalNowMs() + 3 * hourMs);
}

TEST_F(NotificationFixture, ComingBackCancelsEverythingAndDisabledNotificationsPlanNothing) {
    Start();
    Pause();
    EXPECT_FALSE(platform::LocalNotifications::Pending().empty());
    app.world.SendApplicationPause(false);
    EXPECT_TRUE(platform::LocalNotifications::Pending().empty());
    // Switched off after the resume has emptied the list, so an empty list after the next pause
    // means that nothing was planned.
    game->notifications->NotificationsEnabled(false);
    Pause();
    EXPECT_TRUE(platform::LocalNotifications::Pending().empty());
}

TEST_F(NotificationFixture, FreeGiftFiresWhenTheDealEndsOnTheLocalClock) {
    StoreDailyDealStart(1.0);
    Start();
    Pause();
    const std::vector<Pending> gift = PendingOfKind(vyr::CustomNotificationID::FreeLootbox);
    ASSERT_FALSE(gift.empty());
    // The end is asked from the controller, not computed from the stored start, so the test does
    // not depend on the length of the deal.
    const std::int64_t endUtcMs = game->premium->GetDailyDealEndTime().ToUnixMilliseconds();
    EXPECT_EQ(gift.front().fireLocalMilliseconds, endUtcMs + 2 * hourMs)
        << "the deal's UTC end seen on a clock two hours ahead";
}

TEST_F(NotificationFixture, NoFreeGiftPastTheLootboxTutorialOrForADealThatEnded) {
    const double refreshHours =
        static_cast<double>(appController.gameSettings->iapSettings().dailyDealSettings.refreshTime);
    // A start one hour longer ago than the deal lasts, whatever length the settings give, leaves a
    // deal that ended an hour ago.
    StoreDailyDealStart(refreshHours + 1.0);
    Start();
    Pause();
    EXPECT_TRUE(PendingOfKind(vyr::CustomNotificationID::FreeLootbox).empty())
        << "the deal ended an hour ago";

    app.world.SendApplicationPause(false);
    // The deal is made current again and loaded, so only the tutorial step set below can still
    // hold the gift back.
    StoreDailyDealStart(1.0);
    game->premium->Load();
    vyr::TutorialState state = game->tutorialController->State();
    state.currentTutorial = vyr::TutorialStage::PLAYING7;
    game->tutorialController->SetState(state);
    Pause();
    EXPECT_TRUE(PendingOfKind(vyr::CustomNotificationID::FreeLootbox).empty()) << "past step 28";
}

TEST_F(NotificationFixture, StarterPackReminderIsOnTheLocalClockTenMinutesBeforeTheNextStep) {
    vyr::TimelineIAP& timeline = AddTimeline();
    Start();
    FreePlayWithStarterPack();
    // The next step is 5 h away, so the reminder is due in 4 h 50 min; on the local clock that
    // reads as UTC now plus 6 h 50 min.
    const std::int64_t nextUtcMs = UtcNowMs() + 5 * hourMs;
    timeline.SetNextStep(vyr::DateTime::FromUnixMilliseconds(nextUtcMs, vyr::DateTimeKind::Utc));
    Pause();
    const std::vector<Pending> packs = PendingOfKind(vyr::CustomNotificationID::StagePacks);
    ASSERT_FALSE(packs.empty());
    EXPECT_EQ(packs.front().fireLocalMilliseconds, nextUtcMs - 10 * minuteMs + 2 * hourMs);
}

TEST_F(NotificationFixture, NoStarterPackReminderWithoutANextStepOrTooCloseToIt) {
    vyr::TimelineIAP& timeline = AddTimeline();
    Start();
    FreePlayWithStarterPack();
    Pause();
    EXPECT_TRUE(PendingOfKind(vyr::CustomNotificationID::StagePacks).empty()) << "no next step";

    app.world.SendApplicationPause(false);
    // With nine minutes left, a reminder ten minutes ahead of the step would already be one minute
    // late.
    timeline.SetNextStep(
        vyr::DateTime::FromUnixMilliseconds(UtcNowMs() + 9 * minuteMs, vyr::DateTimeKind::Utc));
    Pause();
    EXPECT_TRUE(PendingOfKind(vyr::CustomNotificationID::StagePacks).empty()) << "nine minutes left";
}

// A handler of a platform that asks for permission: none given yet, each question counted.
struct AskingHandler : vyr::NotificationAndroid {
    // Points to the fixture's counter and must be set before the first request, which dereferences
    // it without a check.
    int* requests = nullptr;
    bool HasPermission() const override { return false; }
    void RequestPermission() override { ++*requests; }
};

struct PermissionFixture : NotificationFixture {
    int requests = 0;

    // To be called after Start, since it replaces the handler of a running controller. The counter
    // is attached before the handler is moved away, and the Android check is made to answer no,
    // because on Android the controller asks nothing.
    void AskingPlatform() {
        auto handler = std::make_unique<AskingHandler>();
        handler->requests = &requests;
        game->notifications->platform = std::move(handler);
        game->notifications->platform->Initialize(*game->notifications);
        game->notifications->isAndroid = [] { return false; };
    }
};

TEST_F(PermissionFixture, OnAndroidNothingIsAskedAndTheTimedGiftBoxRequestAsksNothing) {
    Start();
    EXPECT_FALSE(game->notifications->ShouldAskForPermission());
    EXPECT_TRUE(game->notifications->platform->HasPermission());
    game->notifications->RequestPermission();
    // The time stamp still equals a default DateTime, the mark of never having asked.
    EXPECT_EQ(game->notifications->state.lastUserPermissionRequest.Ticks(), vyr::DateTime().Ticks());
}

TEST_F(PermissionFixture, ARefusedPermissionIsAskedAgainOnlyAfterItsWholeDays) {
    struct Case {
        int days;
        double secondsLater;
        bool asks;
    };
    const double hour = 3600.0;
    Start();
    AskingPlatform();
    // For seven days the wait is 168 h: after 6 days and 23 hours, 167 h, there is no question
    // yet, at exactly 168 h there is. With -1 a refusal is final, even after 400 days.
    for (const Case& c : {Case{7, (6 * 24 + 23) * hour, false}, Case{7, 7 * 24 * hour, true},
                          Case{-1, 400 * 24 * hour, false}}) {
        // A cleared state makes each case start as never asked, although the device clock runs on
        // from the case before.
        game->notifications->state = {};
        game->GameSettings().requests.notification.askAgainAfterXDays = c.days;
        ASSERT_TRUE(game->notifications->ShouldAskForPermission()) << "never asked yet";
        // Records the refusal at the present time, from which the days are counted.
        game->notifications->SetRequestTimestamps(false);
        EXPECT_FALSE(game->notifications->ShouldAskForPermission()) << "a refusal waits its days";
        device.Advance(c.secondsLater);
        EXPECT_EQ(game->notifications->ShouldAskForPermission(), c.asks) << c.days << " " << c.secondsLater;
        // The counter is never reset, so each case looks at the difference.
        const int before = requests;
        game->notifications->RequestPermission();
        EXPECT_EQ(requests - before, c.asks ? 1 : 0);
        if (c.asks) {
            EXPECT_FALSE(game->notifications->ShouldAskForPermission()) << "asked just now";
            const auto saved = app.saveGame->GetObject<vyr::NotificationController::NotificationState>(
                vyr::NotificationController::SAVE_NotificationState);
            ASSERT_TRUE(saved.has_value());
            // One question sets both time stamps to the same moment and saves them right away.
            EXPECT_EQ(saved->lastPlatformPermissionRequest.Ticks(), saved->lastUserPermissionRequest.Ticks());
        }
    }
}

TEST_F(PermissionFixture, TheEarlierPreferenceMarkIsTakenOverOnce) {
    const vyr::DateTime asked =
        vyr::DateTime::FromUnixMilliseconds(UtcNowMs() - hourMs, vyr::DateTimeKind::Utc);
    // The mark is written before Start, which moves its time into the state, saves that and
    // deletes the preference key; with the key gone, a later start finds nothing to take over.
    app.preferences->WriteTimestamp(vyr::NotificationController::SAVE_PermissionRequested, asked);
    Start();
    EXPECT_EQ(game->notifications->state.lastUserPermissionRequest.Ticks(), asked.Ticks());
    EXPECT_FALSE(app.preferences->HasKey(vyr::NotificationController::SAVE_PermissionRequested));
    const auto saved = app.saveGame->GetObject<vyr::NotificationController::NotificationState>(
        vyr::NotificationController::SAVE_NotificationState);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->lastUserPermissionRequest.Ticks(), asked.Ticks());
}

} // namespace
