#include "app/GameFixture.h"
#include "economy/IAPSettings.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/TimelineIAP.h"
#include "platform/LocalNotifications.h"
#include "services/NotificationController.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using vyrtest::GameFixture;
using Pending = platform::LocalNotifications::Notification;

constexpr std::int64_t hourMs = 3'600'000;
constexpr std::int64_t minuteMs = 60'000;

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
    NotificationFixture() { device.localOffset = 2 * hourMs; }

    std::int64_t LocalNowMs() const { return device.system + device.monotonic + device.localOffset; }
    std::int64_t UtcNowMs() const { return device.system + device.monotonic; }
    void Pause() { app.world.SendApplicationPause(true); }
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
    Pause();
    Pause();
    const std::vector<Pending> comeBack = PendingOfKind(vyr::CustomNotificationID::InactivityReminder);
    const int repeats = static_cast<int>(game->GameSettings().notifications.comeBack.repeats.size());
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
    const std::int64_t endUtcMs = game->premium->GetDailyDealEndTime().ToUnixMilliseconds();
    EXPECT_EQ(gift.front().fireLocalMilliseconds, endUtcMs + 2 * hourMs)
        << "the deal's UTC end seen on a clock two hours ahead";
}

TEST_F(NotificationFixture, NoFreeGiftPastTheLootboxTutorialOrForADealThatEnded) {
    const double refreshHours =
        static_cast<double>(appController.gameSettings->iapSettings().dailyDealSettings.refreshTime);
    StoreDailyDealStart(refreshHours + 1.0);
    Start();
    Pause();
    EXPECT_TRUE(PendingOfKind(vyr::CustomNotificationID::FreeLootbox).empty())
        << "the deal ended an hour ago";

    app.world.SendApplicationPause(false);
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
    timeline.SetNextStep(
        vyr::DateTime::FromUnixMilliseconds(UtcNowMs() + 9 * minuteMs, vyr::DateTimeKind::Utc));
    Pause();
    EXPECT_TRUE(PendingOfKind(vyr::CustomNotificationID::StagePacks).empty()) << "nine minutes left";
}

TEST_F(NotificationFixture, ARefusedPermissionIsAskedAgainOnlyAfterItsDays) {
    Start();
    ASSERT_TRUE(game->notifications->ShouldAskForPermission());
    game->notifications->SetRequestTimestamps(false);
    EXPECT_FALSE(game->notifications->ShouldAskForPermission()) << "a refusal waits its days";
    device.Advance(8.0 * 86'400.0);
    EXPECT_TRUE(game->notifications->ShouldAskForPermission());
    game->notifications->RequestPermission();
    EXPECT_EQ(platform::LocalNotifications::PermissionRequests(), 1);
    EXPECT_FALSE(game->notifications->ShouldAskForPermission());
}

} // namespace
