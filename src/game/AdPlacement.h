#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// What a rewarded video is shown for. The value names are also the placement names passed to the
// advertisement service and reported to analytics; INVALID means nothing is awaited.
enum class AdPlacement : std::int32_t {
    INVALID = -1,
    DebugMenu = 0,
    MoneyStart = 1,
    MoneyExtend = 2,
    TowerSpeedStart = 3,
    TowerSpeedExtend = 4,
    OfflineEarnings = 5,
    RetryBoss = 6,
    Kickstart = 7,
    ExtraCard = 8,
    FreeLootbox = 9,
    Moneybag = 10,
    TowerBag = 11,
    RouletteBag = 12,
    MediumCurrencyBag = 13,
};

template <>
struct EnumNames<AdPlacement> {
    static constexpr const char* TypeName = "AdPlacement";
    static constexpr EnumName<AdPlacement> Names[] = {
        {AdPlacement::INVALID, "INVALID"},
        {AdPlacement::DebugMenu, "DebugMenu"},
        {AdPlacement::MoneyStart, "MoneyStart"},
        {AdPlacement::MoneyExtend, "MoneyExtend"},
        {AdPlacement::TowerSpeedStart, "TowerSpeedStart"},
        {AdPlacement::TowerSpeedExtend, "TowerSpeedExtend"},
        {AdPlacement::OfflineEarnings, "OfflineEarnings"},
        {AdPlacement::RetryBoss, "RetryBoss"},
        {AdPlacement::Kickstart, "Kickstart"},
        {AdPlacement::ExtraCard, "ExtraCard"},
        {AdPlacement::FreeLootbox, "FreeLootbox"},
        {AdPlacement::Moneybag, "Moneybag"},
        {AdPlacement::TowerBag, "TowerBag"},
        {AdPlacement::RouletteBag, "RouletteBag"},
        {AdPlacement::MediumCurrencyBag, "MediumCurrencyBag"},
    };
};

} // namespace vyr
