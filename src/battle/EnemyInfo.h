#pragma once

#include "engine/Color.h"
#include "engine/Vector3.h"

namespace vyr {

// Where a creep's burst plays and in which colour.
struct EnemyInfo {
    engine::Vector3 position;
    engine::Color color = engine::Color::black();
};

} // namespace vyr
