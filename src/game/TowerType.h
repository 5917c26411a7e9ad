#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// A tower's kind, a bullet's damage kind and a creep's resistance at once: AIR marks flying creeps
// and anti-air towers, AB armoured creeps and armour-breaking towers.
enum class TowerType : std::int32_t {
    NONE = 0,
    SPLASH = 1,
    SLOW = 2,
    DOT = 3,
    STC = 4,
    BARAGE = 5,
    DOTPOOL = 6,
    AB = 7,
    AIR = 8,
};

template <>
struct EnumNames<TowerType> {
    static constexpr const char* TypeName = "TowerType";
    static constexpr EnumName<TowerType> Names[] = {
        {TowerType::NONE, "NONE"},       {TowerType::SPLASH, "SPLASH"}, {TowerType::SLOW, "SLOW"},
        {TowerType::DOT, "DOT"},         {TowerType::STC, "STC"},       {TowerType::BARAGE, "BARAGE"},
        {TowerType::DOTPOOL, "DOTPOOL"}, {TowerType::AB, "AB"},         {TowerType::AIR, "AIR"},
    };
};

} // namespace vyr
