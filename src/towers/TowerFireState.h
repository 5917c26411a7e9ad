#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// Where a tower is in its attack cycle; modules follow every change.
enum class TowerFireState : std::int32_t {
    Spawning = 0,
    Upgrading = 1,
    InStash = 2,
    Charging = 3,
    Ready = 4,
    Firing = 5,
};

template <>
struct EnumNames<TowerFireState> {
    static constexpr const char* TypeName = "TowerFireState";
    static constexpr EnumName<TowerFireState> Names[] = {
        {TowerFireState::Spawning, "Spawning"}, {TowerFireState::Upgrading, "Upgrading"},
        {TowerFireState::InStash, "InStash"},   {TowerFireState::Charging, "Charging"},
        {TowerFireState::Ready, "Ready"},       {TowerFireState::Firing, "Firing"},
    };
};

} // namespace vyr
