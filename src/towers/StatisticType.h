/*
 * Numbers the tower statistics and pairs each value with its text name. StatisticScale branches on
 * these values, so a new one needs its cases there too, or its maximum and level value come out as
 * 0.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The tower statistics the screens know.
enum class StatisticType : std::int32_t {
    Damage = 0,
    DotDamage = 1,
    // Holds an attack interval, so a smaller raw value means a faster tower.
    Speed = 2,
    Range = 3,
    Splash = 4,
    DotSteps = 5,
    DotInterval = 6,
    Stun = 7,
    Slow = 8,
    Money = 9,
};

// The names are written out by hand, so an added or renamed statistic has to be entered here as
// well.
template <>
struct EnumNames<StatisticType> {
    static constexpr const char* TypeName = "StatisticType";
    static constexpr EnumName<StatisticType> Names[] = {
        {StatisticType::Damage, "Damage"},
        {StatisticType::DotDamage, "DotDamage"},
        {StatisticType::Speed, "Speed"},
        {StatisticType::Range, "Range"},
        {StatisticType::Splash, "Splash"},
        {StatisticType::DotSteps, "DotSteps"},
        {StatisticType::DotInterval, "DotInterval"},
        {StatisticType::Stun, "Stun"},
        {StatisticType::Slow, "Slow"},
        {StatisticType::Money, "Money"},
    };
};

} // namespace vyr
