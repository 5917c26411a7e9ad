#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// What the gift box offers now: nothing, a box for a rewarded video, or the timed box that is due.
enum class GiftLootboxState : std::int32_t { Unavailable = 0, RV = 1, Free = 2 };

template <>
struct EnumNames<GiftLootboxState> {
    static constexpr const char* TypeName = "GiftLootboxState";
    static constexpr EnumName<GiftLootboxState> Names[] = {{GiftLootboxState::Unavailable, "Unavailable"},
                                                           {GiftLootboxState::RV, "RV"},
                                                           {GiftLootboxState::Free, "Free"}};
};

} // namespace vyr
