#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The creep kinds; they choose the pool a creep comes from. FlyingBoss has no pool.
enum class EnemyType : std::int32_t {
    Grunt = 0,
    GruntBoss = 1,
    Armored = 2,
    ArmoredBoss = 3,
    Flying = 4,
    FlyingBoss = 5,
};

template <>
struct EnumNames<EnemyType> {
    static constexpr const char* TypeName = "EnemyType";
    static constexpr EnumName<EnemyType> Names[] = {
        {EnemyType::Grunt, "Grunt"},     {EnemyType::GruntBoss, "GruntBoss"},
        {EnemyType::Armored, "Armored"}, {EnemyType::ArmoredBoss, "ArmoredBoss"},
        {EnemyType::Flying, "Flying"},   {EnemyType::FlyingBoss, "FlyingBoss"},
    };
};

} // namespace vyr
