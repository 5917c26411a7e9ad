#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The engine-analytics status of a progression event; a WaveProgression maps to it by its number.
enum class AnalyticsProgression : std::int32_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

template <>
struct EnumNames<AnalyticsProgression> {
    static constexpr const char* TypeName = "AnalyticsProgression";
    static constexpr EnumName<AnalyticsProgression> Names[] = {
        {AnalyticsProgression::Undefined, "Undefined"},
        {AnalyticsProgression::Start, "Start"},
        {AnalyticsProgression::Complete, "Complete"},
        {AnalyticsProgression::Fail, "Fail"},
    };
};

} // namespace vyr
