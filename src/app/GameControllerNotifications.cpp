// Planning the local notifications that reach the player while the game is closed.
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/TimelineIAP.h"
#include "game/GameSettings.h"
#include "game/ILootbox.h"
#include "lib/DevLog.h"
#include "services/NotificationController.h"
#include "tutorial/TutorialController.h"

namespace vyr {

namespace {

// Replaces the scheduled local notifications, one kind at a time, according to the current time
// and the state of the game. RescheduleNotifications reads the local time once and hands it to one
// method per kind, each of which clears its own kind before scheduling, so that repeated runs do
// not pile up reminders. Those methods use the notification controller unchecked and rely on the
// test made in RescheduleNotifications. Moments on the game clock pass through OnLocalClock first.
// OnFreeLootbox stands apart: it handles the question of permission and then has the next gift
// time worked out.
constexpr const char* SmallIcon = "ic_lootbox";

NotificationController::CustomData DataFor(CustomNotificationID kind) {
    NotificationController::CustomData data;
    // The ID is 0 for each kind, so it is the kind that tells the notifications apart.
    data.SetTypeAndID(kind, 0);
    data["smallIcon"] = SmallIcon;
    return data;
}

// A game-clock time moved onto the device's local clock: the same distance from now.
DateTime OnLocalClock(DateTime gameTime, DateTime localNow) {
    // With the game clock at 09:00 and the device at 14:00, a game time of 10:00 becomes 15:00. A
    // game time already past lands before localNow, which the callers test for before scheduling.
    return localNow.AddTicksClamped(gameTime.Ticks() - BaseGameController::CurrentTime().Ticks());
}

} // namespace

void GameController::RescheduleNotifications() {
    if (!IsRunning() || !notifications || !notifications->IsInitializedAndEnabled()) {
        return;
    }
    const DateTime now = NotificationTimeNow();
    DevLog::Log(this, "[Notifications] Resheduling");
    ScheduleComeBack(now);
    ScheduleFreeLootboxNotification(now);
    ScheduleStarterPackTimeoutReminders(now);
    ScheduleMoneyBoosterNotification(now);
    ScheduleOfflineEarningsCappedNotification(now);
}

void GameController::ScheduleComeBack(DateTime currentTime) {
    const NotificationData& settings = GameSettings().notifications;
    notifications->ClearNotifications(CustomNotificationID::InactivityReminder);
    // Each run moves this reminder further out, so it fires only after the player has stayed away
    // for the whole comeBackDays span.
    notifications->ScheduleNotification(currentTime.AddTicksClamped(settings.comeBackDays.ticks),
                                        settings.comeBack, DataFor(CustomNotificationID::InactivityReminder));
}

void GameController::ScheduleFreeLootboxNotification(DateTime currentTime) {
    // This return comes before the clear, so without a running premium controller an earlier
    // reminder of this kind stays scheduled.
    if (!premium || !premium->IsRunning()) {
        return;
    }
    notifications->ClearNotifications(CustomNotificationID::FreeLootbox);
    if (tutorialController && tutorialController->CurrentTutorial() > TutorialStage::OPENINGLOOTBOX1) {
        return;
    }
    const DateTime fire = OnLocalClock(premium->GetDailyDealEndTime(), NotificationTimeNow());
    // A deal time that has already passed gets no notification.
    if (fire.Ticks() > currentTime.Ticks()) {
        notifications->ScheduleNotification(fire, GameSettings().notifications.freeGiftBox,
                                            DataFor(CustomNotificationID::FreeLootbox));
    }
}

void GameController::ScheduleStarterPackTimeoutReminders(DateTime currentTime) {
    // Cleared before the checks, so that an offer which is active or no longer allowed also loses
    // its old reminder.
    notifications->ClearNotifications(CustomNotificationID::StagePacks);
    vyr::TimelineIAP* timeline = TimelineIAP();
    if (!tutorialController || !tutorialController->CanOfferStarterPack() || timeline == nullptr ||
        timeline->IsOfferActive()) {
        return;
    }
    const DateTime next = timeline->NextStep();
    // A default DateTime stands for no next step.
    if (next == DateTime()) {
        return;
    }
    // The timeline runs on the game's UTC clock; the scheduler wants local time.
    const NotificationData& settings = GameSettings().notifications;
    // The lead time comes off before the clock change. With a step at 20:00, a lead of two hours
    // and the game clock at 12:00, the reminder fires six hours from now; once the lead time has
    // begun, none is scheduled.
    const DateTime fire = OnLocalClock(next.AddTicksClamped(-settings.stagePacksLastTime.ticks), currentTime);
    if (currentTime.Ticks() < fire.Ticks()) {
        notifications->ScheduleNotification(fire, settings.stagePacks,
                                            DataFor(CustomNotificationID::StagePacks));
    }
}

void GameController::ScheduleMoneyBoosterNotification(DateTime /*currentTime*/) {
    // The money boost never runs out, so there is nothing to remind of.
    notifications->ClearNotifications(CustomNotificationID::MoneyBooster);
}

void GameController::ScheduleOfflineEarningsCappedNotification(DateTime currentTime) {
    const NotificationData& settings = GameSettings().notifications;
    notifications->ClearNotifications(CustomNotificationID::OfflineEarningCap);
    notifications->ScheduleNotification(currentTime.AddTicksClamped(settings.offlineEarningsCapTime.ticks),
                                        settings.offlineEarningsCap,
                                        DataFor(CustomNotificationID::OfflineEarningCap));
}

void GameController::OnFreeLootbox(const ILootbox& chest) {
    if (chest.IsTimed() && notifications) {
        if (notifications->ShouldAskForPermission() && infoBox) {
            DevLog::Log(this, "[Notifications] OnFreeLootbox: No permission, will try ask for it.");
            // The callbacks can run after this method has returned, so they hold their own
            // reference and test it before use.
            engine::Ref<NotificationController> controller = notifications;
            infoBox->RequestPermission(
                [this, controller] {
                    DevLog::Log(this,
                                "[Notifications] OnFreeLootbox: User gave permission, requesting platform "
                                "permission and scheduling notification.");
                    if (controller) {
                        controller->RequestPermission();
                    }
                },
                [this, controller] {
                    DevLog::Log(this,
                                "[Notifications] OnFreeLootbox: User rejected permission, updating user "
                                "request timestamp.");
                    if (controller) {
                        controller->SetRequestTimestamps(false);
                    }
                });
        } else {
            DevLog::Log(this, "[Notifications] OnFreeLootbox: Got permission.");
        }
    }
    if (premium) {
        // Runs for untimed chests too, and does not wait for the player's answer to the permission
        // question.
        premium->CalculateNextGiftTime();
    }
}

} // namespace vyr
