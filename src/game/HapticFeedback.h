/*
 * Defines vibration kinds with fixed numbers and a table that gives each one its text name.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The vibration kinds of the haptic service (HapticController::HapticFeedback).
enum class HapticFeedback : std::int32_t {
    // Numbering starts at 1, so a zero-initialized value matches no member and has no row in the
    // name table.
    Light = 1,
    Medium = 2,
    Heavy = 3,
    Success = 4,
    Warning = 5,
    Error = 6,
    SelectionChange = 7,
};

// Must be extended together with the enum to keep names complete.
template <>
struct EnumNames<HapticFeedback> {
    static constexpr const char* TypeName = "HapticFeedback";
    static constexpr EnumName<HapticFeedback> Names[] = {
        {HapticFeedback::Light, "Light"},
        {HapticFeedback::Medium, "Medium"},
        {HapticFeedback::Heavy, "Heavy"},
        {HapticFeedback::Success, "Success"},
        {HapticFeedback::Warning, "Warning"},
        {HapticFeedback::Error, "Error"},
        {HapticFeedback::SelectionChange, "SelectionChange"},
    };
};

} // namespace vyr
