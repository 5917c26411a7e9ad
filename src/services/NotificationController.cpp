/*
 * Decides when notifications are scheduled, cancelled and asked permission for, and leaves the
 * platform's work to a handler. Leaving the game makes the game controller reschedule everything;
 * coming back cancels it all, so nothing is pending during play. The enabled switch lives in the
 * preferences, the times of permission requests in the saved game. OnInitialize must run first,
 * since it creates the handler, loads those times and announces the running state.
 */
#include "services/NotificationController.h"

#include "game/BaseNotification.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "lib/DevLog.h"
#include "lib/EnumNames.h"
#include "lib/ISaveController.h"
#include "lib/ParseInt.h"
#include "services/NotificationAndroid.h"

#include <algorithm>
#include <stdexcept>

namespace vyr {

NotificationController::NotificationController() = default;
NotificationController::~NotificationController() = default;

std::string NotificationController::CreateIDString(CustomNotificationID kind, int id) {
    return EnumNameOrNumber(kind) + ":" + std::to_string(id);
}

// "12" gives FreeLootbox and 12. The ok flag speaks of the number alone: an unknown kind with a
// readable number is Invalid but still ok.
NotificationController::SplitID NotificationController::SplitIDString(const std::string& text) {
    SplitID split;
    const std::size_t colon = text.find(':');
    std::string_view idText = text;
    if (colon == std::string::npos) {
        // An id without its kind is a gift box's.
        split.kind = CustomNotificationID::FreeLootbox;
    } else {
        split.kind = EnumFromName<CustomNotificationID>(std::string_view(text).substr(0, colon))
                         .value_or(CustomNotificationID::Invalid);
        idText = std::string_view(text).substr(colon + 1);
    }
    const std::optional<int> id = ParseInt(idText);
    split.id = id.value_or(0);
    split.ok = id.has_value();
    return split;
}

// A player who never touched the switch counts as enabled.
bool NotificationController::NotificationsEnabled() const {
    return Preferences().GetInt(SAVE_NotificationsEnabled, 1) != 0;
}

// Setting the present value again raises no event. The preference is written before the event, so
// listeners reading it back see the new value. Turning off cancels what is pending; turning on
// schedules nothing until the next pause.
void NotificationController::NotificationsEnabled(bool enabled) {
    if (enabled == NotificationsEnabled()) {
        return;
    }
    Preferences().SetInt(SAVE_NotificationsEnabled, enabled ? 1 : 0);
    onNotificationsEnabledChanged.Invoke(enabled);
    if (!enabled && platform) {
        platform->CancelAllLocal();
    }
}

void NotificationController::SetHostRunning(bool running) {
    isHostRunning_ = running;
    onRunningChange.Invoke(running);
}

// Only a real change passes, so repeated pause messages do not reschedule twice. The flag must
// change before HandleState, which chooses its branch by it.
void NotificationController::HandleApplicationPause() {
    if (IsHostRunning()) {
        SetHostRunning(false);
        HandleState();
    }
}

void NotificationController::HandleApplicationUnPause() {
    if (!IsHostRunning()) {
        SetHostRunning(true);
        HandleState();
    }
}

// The check also stands for the handler's existence, as the cancel branch uses it without a test
// of its own.
void NotificationController::HandleState() {
    if (!IsInitializedAndEnabled()) {
        return;
    }
    if (IsHostRunning()) {
        DevLog::Log(this, "[Notifications] canceling all notifications to simplify handling");
        platform->CancelAllLocal();
    } else if (gameController) {
        gameController->RescheduleNotifications();
    }
}

// Each kind owns a run of ids that starts at its enum number, so cancelling needs no list of what
// was scheduled.
void NotificationController::ClearNotifications(CustomNotificationID kind) {
    if (!platform) {
        return;
    }
    const NotificationData& settings = GameSettings().notifications;
    int first = static_cast<int>(kind);
    int count = 0;
    switch (kind) {
    case CustomNotificationID::FreeLootbox:
        count = settings.freeGiftBox.Amount();
        break;
    case CustomNotificationID::DailyDeal:
        count = settings.dailyDeal.Amount();
        break;
    case CustomNotificationID::InactivityReminder:
        count = settings.comeBack.Amount();
        break;
    case CustomNotificationID::StagePacks:
        count = settings.stagePacks.Amount();
        break;
    case CustomNotificationID::MoneyBooster:
        count = settings.moneyBoost.Amount();
        break;
    case CustomNotificationID::OfflineEarningCap:
        count = settings.offlineEarningsCap.Amount();
        break;
    case CustomNotificationID::Generic:
        break;
    default:
        // No kind: everything goes, and the generic range as well.
        platform->CancelAllLocal();
        first = 0;
        break;
    }
    // The longer of the two lengths is used, so both are covered. With an amount of 3 and
    // maxRepeatsEver 5 it is max(3, 7) = 7, cancelling first to first + 6.
    const int length = std::max(count, settings.maxRepeatsEver + 2);
    std::vector<int> ids;
    for (int id = first; id < first + length; ++id) {
        ids.push_back(id);
    }
    platform->CancelNotifications(ids);
}

void NotificationController::ScheduleNotification(DateTime date, const BaseNotification& notification,
                                                  const CustomData& customData) {
    if (!platform) {
        DevLog::Log(this, "[Notifications] sheduling failed: platform is unknown");
        return;
    }
    if (!NotificationsEnabled()) {
        DevLog::Log(this, "[Notifications] sheduling failed: disabled");
        return;
    }
    // The notification does its own scheduling on the handler it is given; this method only guards
    // the way.
    notification.Schedule(*platform, date, customData);
}

// The cheap refusals come first, then the waiting time since the last request. It changes nothing,
// so it may be called at will.
bool NotificationController::ShouldAskForPermission() const {
    if (isAndroid && isAndroid()) {
        return false;
    }
    DevLog::Log(this, "[Notifications] ShouldAskForPermission: platform exists: ", platform != nullptr,
                ", NotificationsEnabled: ", NotificationsEnabled());
    if (!platform || !NotificationsEnabled() || platform->HasPermission()) {
        return false;
    }
    // The later of the two requests counts, whichever kind it was.
    const DateTime last =
        state.lastUserPermissionRequest.Ticks() >= state.lastPlatformPermissionRequest.Ticks()
            ? state.lastUserPermissionRequest
            : state.lastPlatformPermissionRequest;
    // A default time means the player was never asked, so no waiting time applies.
    if (last.Ticks() == DateTime().Ticks()) {
        return true;
    }
    const int days = GameSettings().requests.notification.askAgainAfterXDays;
    if (days < 0) {
        DevLog::Log(this, "[Notifications] should never ask for permission again");
        return false;
    }
    // With 3 days, a request on Monday noon blocks the next until Thursday noon; with 0 days
    // nothing blocks it.
    if (IGameController::CurrentTime().Ticks() < last.AddTicksClamped(days * DateTime::TicksPerDay).Ticks()) {
        DevLog::Log(this, "[Notifications] too soon to ask for permission again");
        return false;
    }
    return true;
}

// Does nothing when no request is due, so an earlier time is not pushed forward. With false only
// the player's answer is noted, yet that alone also starts the waiting time.
void NotificationController::SetRequestTimestamps(bool setPlatformTimestamp) {
    if (!ShouldAskForPermission()) {
        return;
    }
    state.lastUserPermissionRequest = IGameController::CurrentTime();
    if (setPlatformTimestamp) {
        state.lastPlatformPermissionRequest = state.lastUserPermissionRequest;
    }
    SaveGame().SetObject(SAVE_NotificationState, state);
}

void NotificationController::RequestPermission() {
    if (!platform || !NotificationsEnabled() || !ShouldAskForPermission()) {
        return;
    }
    // The times are noted before the platform is asked: afterwards permission might already be
    // granted, and the check inside would skip the saving.
    SetRequestTimestamps(true);
    DevLog::Log(this, "[Notifications] asking for permission");
    platform->RequestPermission();
}

DateTime NotificationController::LocalNow() const {
    return IGameController::NotificationTimeNow();
}

// Stage 0 stands for having no game controller.
int NotificationController::CurrentStage() const {
    return gameController ? gameController->CurrentNormalStageNumber() : 0;
}

void NotificationController::OnInitialize() {
    // A handler that was set beforehand is kept.
    if (!platform) {
        platform = std::make_unique<NotificationAndroid>();
    }
    ISaveController& saveGame = SaveGame();
    state = saveGame.GetObject<NotificationState>(SAVE_NotificationState).value_or(NotificationState());
    // The earlier preference mark is taken over once, as the player's last answer.
    ISaveController& preferences = Preferences();
    if (preferences.HasKey(SAVE_PermissionRequested)) {
        try {
            const DateTime asked = preferences.ReadTimestamp(SAVE_PermissionRequested, DateTime());
            // An older mark must not replace a later answer in the saved state.
            if (asked.Ticks() > state.lastUserPermissionRequest.Ticks()) {
                state.lastUserPermissionRequest = asked;
            }
        } catch (const std::invalid_argument&) {
            // A damaged mark is no answer.
        }
        // The state is stored before the mark is deleted, so the answer is held in at least one
        // place throughout. A damaged mark is deleted as well and not read again.
        saveGame.SetObject(SAVE_NotificationState, state);
        preferences.DeleteKey(SAVE_PermissionRequested);
    }
    // The handler subscribes in Initialize, so this must precede SetHostRunning, or it would miss
    // the first running message. HandleState then clears what the last run left pending.
    platform->Initialize(*this);
    isHostRunning_ = false;
    SetHostRunning(true);
    HandleState();
}

} // namespace vyr
