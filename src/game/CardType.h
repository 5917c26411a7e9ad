#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The kind of a card. UNLOCKABLE is never derived from an identity.
enum class CardType : std::int32_t {
    NONE = 0,
    ITEM = 1,
    STASH = 2,
    ROULETTE = 3,
    TOWER = 4,
    UNLOCKABLE = 5,
    ALLY = 6,
};

template <>
struct EnumNames<CardType> {
    static constexpr const char* TypeName = "CardType";
    static constexpr EnumName<CardType> Names[] = {
        {CardType::NONE, "NONE"},         {CardType::ITEM, "ITEM"},   {CardType::STASH, "STASH"},
        {CardType::ROULETTE, "ROULETTE"}, {CardType::TOWER, "TOWER"}, {CardType::UNLOCKABLE, "UNLOCKABLE"},
        {CardType::ALLY, "ALLY"},
    };
};

} // namespace vyr
