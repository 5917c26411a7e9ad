/*
 * Numbers the leaderboard animations and lists their names for EnumNames.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The leaderboard's general animation (UI_Leaderboard::AnimationType).
enum class LeaderboardAnimationType : std::int32_t { None = 0, Particles = 1, OpenMenu = 2 };

template <>
struct EnumNames<LeaderboardAnimationType> {
    // This is the string "AnimationType", not the C++ name of the enum, so renaming the enum
    // leaves it as it is.
    static constexpr const char* TypeName = "AnimationType";
    static constexpr EnumName<LeaderboardAnimationType> Names[] = {
        {LeaderboardAnimationType::None, "None"},
        {LeaderboardAnimationType::Particles, "Particles"},
        {LeaderboardAnimationType::OpenMenu, "OpenMenu"},
    };
};

} // namespace vyr
