/*
 * Numbers the kinds of local notification and pairs each with its text name. The starts lie 1000
 * apart, so a kind has room for 1000 ids before it runs into the next: FreeLootbox covers 1000 to
 * 1999.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The kinds of local notification; each value is also the first id of the kind's id range.
enum class CustomNotificationID : std::int32_t {
    // Lies below the start of each range, so ids counted upward from a start cannot equal it.
    Invalid = -1,
    Generic = 0,
    FreeLootbox = 1000,
    DailyDeal = 2000,
    InactivityReminder = 3000,
    StagePacks = 4000,
    MoneyBooster = 5000,
    OfflineEarningCap = 6000,
};

template <>
struct EnumNames<CustomNotificationID> {
    static constexpr const char* TypeName = "CustomNotificationID";
    static constexpr EnumName<CustomNotificationID> Names[] = {
        {CustomNotificationID::Invalid, "Invalid"},
        {CustomNotificationID::Generic, "Generic"},
        {CustomNotificationID::FreeLootbox, "FreeLootbox"},
        {CustomNotificationID::DailyDeal, "DailyDeal"},
        {CustomNotificationID::InactivityReminder, "InactivityReminder"},
        {CustomNotificationID::StagePacks, "StagePacks"},
        {CustomNotificationID::MoneyBooster, "MoneyBooster"},
        {CustomNotificationID::OfflineEarningCap, "OfflineEarningCap"},
    };
};

} // namespace vyr
