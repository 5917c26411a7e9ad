/*
 * Pairs each attack kind with its name in a constexpr table. BulletManager reads the value
 * together with the tower kind, so one attack type can mean different pools.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// How a tower card attacks; chooses its bullet pool.
enum class AttackType : std::int32_t {
    Normal = 0,
    Pool = 1,
    Infestation = 2,
    Rocket = 3,
    Splash = 4,
    Lightning = 5,
};

// An enumerator added above needs a row here too, because nothing ties this table to the enum.
template <>
struct EnumNames<AttackType> {
    static constexpr const char* TypeName = "AttackType";
    static constexpr EnumName<AttackType> Names[] = {
        {AttackType::Normal, "Normal"},           {AttackType::Pool, "Pool"},
        {AttackType::Infestation, "Infestation"}, {AttackType::Rocket, "Rocket"},
        {AttackType::Splash, "Splash"},           {AttackType::Lightning, "Lightning"},
    };
};

} // namespace vyr
