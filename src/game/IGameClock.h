#pragma once

#include "lib/DateTime.h"

namespace vyr {

// The game's clock of timestamps: the device clock that changes of the system time do not move, in
// UTC. The game controller is one; tests step their own.
class IGameClock {
public:
    virtual ~IGameClock() = default;
    virtual DateTime UtcNow() const = 0;
};

} // namespace vyr
