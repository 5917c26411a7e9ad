#pragma once

#include "engine/Vector3.h"

namespace vyr {

// A position with an amount: where a score or reward shows and how much it is.
struct ScorePosition {
    engine::Vector3 position;
    int amount = 0;
};

} // namespace vyr
