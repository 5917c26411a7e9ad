/*
 * Gives each reward kind a fixed number and pairs it with a text name.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The kind of a stage goal's reward.
enum class GoalType : std::int32_t {
    // The numbers are spelled out so that reordering the list cannot change them.
    None = 0,
    Chest = 1,
    Events = 2,
    Gems = 3,
    Allies = 4,
    MediumCurrency = 5
};

// A new kind needs a row here too, or the table has no name for it.
template <>
struct EnumNames<GoalType> {
    static constexpr const char* TypeName = "GoalType";
    static constexpr EnumName<GoalType> Names[] = {
        {GoalType::None, "None"}, {GoalType::Chest, "Chest"},   {GoalType::Events, "Events"},
        {GoalType::Gems, "Gems"}, {GoalType::Allies, "Allies"}, {GoalType::MediumCurrency, "MediumCurrency"},
    };
};

} // namespace vyr
