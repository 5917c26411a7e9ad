/*
 * Lists the kinds of damage a boon can raise and pairs each value with its text name.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// What an ally's boon raises.
enum class BoonType : std::int32_t {
    None = 0,
    DamageBoost_STC = 1,
    DamageBoost_Poison = 2,
    DamageBoost_Freeze = 3,
    DamageBoost_Splash = 4,
};

template <>
struct EnumNames<BoonType> {
    // The type's own text name. A new boon kind needs an entry in Names below as well as its enum
    // value.
    static constexpr const char* TypeName = "BoonType";
    static constexpr EnumName<BoonType> Names[] = {
        {BoonType::None, "None"},
        {BoonType::DamageBoost_STC, "DamageBoost_STC"},
        {BoonType::DamageBoost_Poison, "DamageBoost_Poison"},
        {BoonType::DamageBoost_Freeze, "DamageBoost_Freeze"},
        {BoonType::DamageBoost_Splash, "DamageBoost_Splash"},
    };
};

} // namespace vyr
