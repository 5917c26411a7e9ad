/*
 * Gathers the per-stage notification settings, their delays and the repeat limit in one record.
 * The defaults apply until a visitor overwrites them through Visit.
 */
#pragma once

#include "game/BaseNotification.h"
#include "lib/TimeSpanSerializable.h"

namespace vyr {

// The local-notification messages and their delays.
struct NotificationData {
    static constexpr const char* RecordName = "NotificationData";

    // Every cancelled id range is at least maxRepeatsEver + 2 ids long.
    int maxRepeatsEver = 5;
    // The only entry built without an explicit CustomNotificationID; it keeps the default that
    // NotificationPerStage gives itself.
    NotificationPerStage freeGiftBox;
    NotificationPerStage dailyDeal{CustomNotificationID::DailyDeal};
    NotificationPerStage comeBack{CustomNotificationID::InactivityReminder};
    TimeSpanSerializable comeBackDays = TimeSpanSerializable(1440);
    NotificationPerStage stagePacks{CustomNotificationID::StagePacks};
    TimeSpanSerializable stagePacksLastTime = TimeSpanSerializable(10);
    NotificationPerStage moneyBoost{CustomNotificationID::MoneyBooster};
    NotificationPerStage offlineEarningsCap{CustomNotificationID::OfflineEarningCap};
    TimeSpanSerializable offlineEarningsCapTime = TimeSpanSerializable(180);

    // Fields are passed as modifiable lvalues, so the same method can serve a visitor that reads
    // the record and one that fills it. A new field needs a line here, or visitors will not see
    // it.
    template <class V>
    void Visit(V& v) {
        v("maxRepeatsEver", maxRepeatsEver);
        v("freeGiftBox", freeGiftBox);
        v("dailyDeal", dailyDeal);
        v("comeBack", comeBack);
        v("comeBackDays", comeBackDays);
        v("stagePacks", stagePacks);
        v("stagePacksLastTime", stagePacksLastTime);
        v("moneyBoost", moneyBoost);
        v("offlineEarningsCap", offlineEarningsCap);
        v("offlineEarningsCapTime", offlineEarningsCapTime);
    }
};

} // namespace vyr
