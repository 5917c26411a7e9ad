/*
 * Follows a notification from the request to the platform: the controller drops past times, adds
 * the repeats with their ids and texts, and hands each one to its platform handler, which passes
 * it to the plugin. The first fixture replaces the handler with a recording one to look at the
 * controller's decisions alone. The second keeps the Android handler the game starts with and
 * reads the plugin's calls and pending list. Pausing and resuming the world plays the change
 * between background and foreground.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "game/BaseNotification.h"
#include "platform/LocalNotifications.h"
#include "services/NotificationAndroid.h"
#include "services/NotificationController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using vyr::CustomNotificationID;
using vyr::NotificationController;
using Plugin = platform::LocalNotifications;

// Repeat offsets are given in hours while dates count in ticks, so the tests convert with this.
constexpr std::int64_t hourTicks = vyr::DateTime::TicksPerSecond * 3600;

// A handler that keeps what it is handed.
struct RecordingHandler : vyr::INotificationHandler {
    // Kept by value, because one request can lead to several hand-overs with different texts and
    // ids.
    struct Handed {
        std::int64_t ticks;
        std::string body;
        CustomData data;
    };
    NotificationController* controller = nullptr;
    std::vector<Handed> handed;
    // One inner list for each cancel call, so a test can tell one call with a whole range from
    // several calls.
    std::vector<std::vector<int>> cancelled;
    int cancelledAll = 0;

    NotificationController* Controller() const override { return controller; }
    void Initialize(NotificationController& c) override { controller = &c; }
    void RequestPermission() override {}
    void ScheduleNotification(vyr::DateTime date, const vyr::BaseNotification& notification,
                              const CustomData& customData) override {
        handed.push_back({date.Ticks(), notification.activeBody, customData});
    }
    void CancelAllLocal() override { ++cancelledAll; }
    // Granted throughout, so a missing permission is never the reason why nothing is handed over.
    bool HasPermission() const override { return true; }
    void CancelNotifications(const std::vector<int>& ids) override { cancelled.push_back(ids); }
};

struct Notifications : vyrtest::GameFixture {
    NotificationController* controller = nullptr;
    RecordingHandler* handler = nullptr;

    void SetUp() override {
        Start();
        controller = game->notifications.get();
        auto recording = std::make_unique<RecordingHandler>();
        // Taken before the move, since the unique_ptr is empty afterwards. The controller owns the
        // handler, and this pointer holds only as long as platform is not replaced.
        handler = recording.get();
        controller->platform = std::move(recording);
        // The game's start set up the handler that was replaced, so this one has to be given its
        // controller by hand.
        handler->Initialize(*controller);
    }
    vyr::DateTime Now() const { return controller->LocalNow(); }
    // Id 0 stands for the first id of the kind's range: for InactivityReminder the data reads
    // InactivityReminder:3000.
    static NotificationController::CustomData Data(CustomNotificationID kind) {
        NotificationController::CustomData data;
        data.SetTypeAndID(kind, 0);
        return data;
    }
};

TEST_F(Notifications, APastFirstTimeIsSkippedAndRepeatsCountFromItWithTheirIdsAndStickyTexts) {
    vyr::NotificationPerStage comeBack(CustomNotificationID::InactivityReminder);
    comeBack.notificationMessage = "come back";
    // An empty text keeps the one used before it, so the third repeat says "we miss you" again and
    // does not fall back to "come back".
    comeBack.repeats = {{24, ""}, {48, "we miss you"}, {72, ""}};
    // One hour in the past, so the first time is skipped, yet the repeats still count from it: the
    // 24 hour repeat falls 23 hours from now. The skipped first time also keeps its id 3000, and
    // the repeats start at 3001.
    const vyr::DateTime first = Now().AddTicksClamped(-hourTicks);
    controller->ScheduleNotification(first, comeBack, Data(CustomNotificationID::InactivityReminder));
    ASSERT_EQ(handler->handed.size(), 3u) << "the past first time is not handed over";
    const std::int64_t expectedHours[] = {24, 48, 72};
    const char* expectedIds[] = {"3001", "3002", "3003"};
    const char* expectedBodies[] = {"come back", "we miss you", "we miss you"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(handler->handed[i].ticks, first.Ticks() + expectedHours[i] * hourTicks) << i;
        EXPECT_EQ(handler->handed[i].data.at("identifier"), expectedIds[i]);
        EXPECT_EQ(handler->handed[i].data.at("typeID"), std::string("InactivityReminder:") + expectedIds[i]);
        EXPECT_EQ(handler->handed[i].body, expectedBodies[i]);
    }
    EXPECT_EQ(Data(CustomNotificationID::InactivityReminder).at("typeID"), "InactivityReminder:3000");
}

TEST_F(Notifications, ARepeatOfABareGiftBoxNumberKeepsItsKind) {
    vyr::NotificationPerStage gift(CustomNotificationID::FreeLootbox);
    gift.repeats = {{24, ""}};
    NotificationController::CustomData data;
    // Both entries hold a bare number without a kind. The repeat must still find the kind from the
    // number and write it out in full, as FreeLootbox:1001.
    data["identifier"] = "1000";
    data["typeID"] = "1000";
    controller->ScheduleNotification(Now().AddTicksClamped(hourTicks), gift, data);
    ASSERT_EQ(handler->handed.size(), 2u);
    EXPECT_EQ(handler->handed[1].data.at("typeID"), "FreeLootbox:1001");
}

TEST_F(Notifications, TypeIdTextsSplitIntoKindAndId) {
    struct Case {
        const char* text;
        CustomNotificationID kind;
        int id;
        bool ok;
    };
    // A bare number gets its kind from the range it lies in. An unknown word gives Invalid but
    // still counts as read, because its number is good; only an unreadable number clears ok, and
    // then the id is 0 while the kind is kept.
    for (const Case& c : {Case{"FreeLootbox:1003", CustomNotificationID::FreeLootbox, 1003, true},
                          Case{"1003", CustomNotificationID::FreeLootbox, 1003, true},
                          Case{"unknown:7", CustomNotificationID::Invalid, 7, true},
                          Case{"StagePacks:x", CustomNotificationID::StagePacks, 0, false}}) {
        const NotificationController::SplitID split = NotificationController::SplitIDString(c.text);
        EXPECT_EQ(split.kind, c.kind) << c.text;
        EXPECT_EQ(split.id, c.id) << c.text;
        EXPECT_EQ(split.ok, c.ok) << c.text;
    }
    EXPECT_EQ(NotificationController::CreateIDString(CustomNotificationID::MoneyBooster, 5002),
              "MoneyBooster:5002");
}

TEST_F(Notifications, ClearingCancelsTheKindsRangeAndAnUnknownKindCancelsEverything) {
    vyr::NotificationData& settings = game->GameSettings().notifications;
    // With a maximum of 5, the two come-back repeats do not widen the range, and 7 ids are
    // cancelled, 3000 to 3006. The nine stage pack repeats exceed it and need 4000 for the first
    // time plus 4001 to 4009, so 10 ids.
    settings.maxRepeatsEver = 5;
    settings.comeBack.repeats = {{24, ""}, {48, ""}};
    settings.stagePacks.repeats.assign(9, vyr::RepeatAlternative{});
    struct Case {
        CustomNotificationID kind;
        int first;
        int count;
        int cancelledAll;
    };
    for (const Case& c :
         {Case{CustomNotificationID::InactivityReminder, 3000, 7, 0},
          Case{CustomNotificationID::Generic, 0, 7, 0}, Case{CustomNotificationID::StagePacks, 4000, 10, 0},
          Case{static_cast<CustomNotificationID>(42), 0, 7, 1}}) {
        // The handler collects over the whole test, so each case starts from an empty record.
        handler->cancelled.clear();
        handler->cancelledAll = 0;
        controller->ClearNotifications(c.kind);
        ASSERT_EQ(handler->cancelled.size(), 1u);
        const std::vector<int>& ids = handler->cancelled.front();
        ASSERT_EQ(static_cast<int>(ids.size()), c.count) << c.first;
        EXPECT_EQ(ids.front(), c.first);
        // The last id is first + count - 1, for example 3000 + 7 - 1 = 3006.
        EXPECT_EQ(ids.back(), c.first + c.count - 1);
        EXPECT_EQ(handler->cancelledAll, c.cancelledAll) << c.first;
    }
}

TEST_F(Notifications, TheStageBodyIsTheLastAlternativeReached) {
    vyr::NotificationPerStage perStage;
    perStage.notificationMessage = "base";
    // Listed out of order on purpose of the check: the highest stage reached decides, not the
    // position in the list. Stage 5 has reached only 3 and gets "three"; stage 40 has reached both
    // and gets "six".
    perStage.alternatives = {{6, "six"}, {3, "three"}};
    const std::vector<std::pair<int, std::string>> expected{{1, "base"},  {2, "base"}, {3, "three"},
                                                            {5, "three"}, {6, "six"},  {40, "six"}};
    for (const auto& [stage, body] : expected) {
        EXPECT_EQ(perStage.TestAlternative(stage), body) << stage;
    }
}

TEST_F(Notifications, ForegroundCancelsBackgroundReschedulesAndSwitchingOffCancelsEverything) {
    // Counting starts here, so anything cancelled during start-up does not matter.
    handler->cancelledAll = 0;
    app.world.SendApplicationPause(true);
    EXPECT_FALSE(controller->IsHostRunning());
    EXPECT_FALSE(handler->handed.empty()) << "the game planned its set";
    app.world.SendApplicationPause(false);
    EXPECT_TRUE(controller->IsHostRunning());
    // Coming back to the foreground cancels what was planned for the time away, once.
    EXPECT_EQ(handler->cancelledAll, 1);
    controller->NotificationsEnabled(false);
    EXPECT_EQ(handler->cancelledAll, 2);
    // Emptied so that the next pause shows whether anything new is planned while notifications are
    // off.
    handler->handed.clear();
    app.world.SendApplicationPause(true);
    EXPECT_TRUE(handler->handed.empty());
    // A direct request is dropped too, not only the set planned on a pause.
    controller->ScheduleNotification(Now().AddTicksClamped(hourTicks), vyr::BaseNotification(),
                                     Data(CustomNotificationID::Generic));
    EXPECT_TRUE(handler->handed.empty()) << "switched off";
}

// The Android handler on the plugin stand-in.
struct AndroidNotifications : vyrtest::GameFixture {
    // The platform handler is left as Start made it; the cast in the first test confirms that it
    // is the Android one.
    NotificationController* controller = nullptr;

    void SetUp() override {
        Start();
        controller = game->notifications.get();
    }
};

TEST_F(AndroidNotifications, ThePluginGetsEveryArgumentInOrderAndTheRunningFlag) {
    EXPECT_TRUE(Plugin::HostRunning());
    app.world.SendApplicationPause(true);
    EXPECT_FALSE(Plugin::HostRunning());
    vyr::BaseNotification message;
    message.notificationMessage = "gift";
    NotificationController::CustomData data;
    data.SetTypeAndID(CustomNotificationID::Generic, 7);
    auto* android = dynamic_cast<vyr::NotificationAndroid*>(controller->platform.get());
    ASSERT_NE(android, nullptr);
    controller->platform->ScheduleNotification(controller->LocalNow().AddTicksClamped(hourTicks), message,
                                               data);
    // The second call goes out after the body is prepared. Only the last call is compared below,
    // so the first one does not enter the check.
    message.PrepareBody(1);
    controller->platform->ScheduleNotification(controller->LocalNow().AddTicksClamped(hourTicks), message,
                                               data);
    const Plugin::Call& call = Plugin::Calls().back();
    // The order is that of the plugin method's parameters, so a swapped pair fails here. The
    // second entry is the delay in milliseconds: one hour is 3600 * 1000 = 3600000.
    const std::vector<std::string> expected{"7",
                                            "3600000",
                                            "vyr",
                                            "gift",
                                            "gift",
                                            "1",
                                            "null",
                                            "1",
                                            "1",
                                            "app_icon",
                                            "ic_lootbox",
                                            "0",
                                            engine::Application::identifier(),
                                            "default",
                                            "null"};
    EXPECT_EQ(call.method, "SetNotificationArr");
    EXPECT_EQ(call.arguments, expected);
    // Red, green and blue are packed into one number and alpha is left out. Half green is 127.5 of
    // 255 and rounds up to 128, and blue adds 0.
    EXPECT_EQ(vyr::NotificationAndroid::ToInt(engine::Color(1.0f, 0.5f, 0.0f, 0.2f)),
              255 * 65536 + 128 * 256);
}

TEST_F(AndroidNotifications, AFailingIdInTheMiddleLeavesTheRestOfTheRangeCancelled) {
    vyr::BaseNotification message;
    // Fills exactly the seven ids that clearing this kind covers. They go straight to the handler,
    // so the controller adds no repeats of its own.
    for (int id = 3000; id < 3007; ++id) {
        NotificationController::CustomData data;
        data["identifier"] = std::to_string(id);
        controller->platform->ScheduleNotification(controller->LocalNow().AddTicksClamped(hourTicks), message,
                                                   data);
    }
    ASSERT_EQ(Plugin::Pending().size(), 7u);
    // The plugin fails on the fourth of seven ids. The handler must carry on with 3004 to 3006,
    // which leaves 3003 as the only one pending.
    Plugin::FailOn(3003);
    controller->ClearNotifications(CustomNotificationID::InactivityReminder);
    ASSERT_EQ(Plugin::Pending().size(), 1u);
    EXPECT_EQ(Plugin::Pending().front().id, 3003);
}

TEST_F(AndroidNotifications, WithoutThePluginClassNothingIsSent) {
    Plugin::Reset();
    // Switched off before the new handler is initialised, because the game's own handler was set
    // up while the class was still there. The reset before it lets the check for no calls at the
    // end speak for this handler alone.
    Plugin::SetClassAvailable(false);
    vyr::NotificationAndroid handler;
    handler.Initialize(*controller);
    EXPECT_FALSE(handler.HasPluginClass());
    NotificationController::CustomData data;
    data["identifier"] = "1";
    handler.ScheduleNotification(controller->LocalNow().AddTicksClamped(hourTicks), vyr::BaseNotification(),
                                 data);
    // Scheduling, cancelling all and cancelling by id must each do nothing without the class.
    handler.CancelAllLocal();
    handler.CancelNotifications({1, 2});
    EXPECT_TRUE(Plugin::Calls().empty());
}

} // namespace
