#pragma once

#include "lib/Timer.h"

namespace vyr {

// A timer on the game controller's game time, which stands still while it is not counted. While there
// is no game controller the timer answers as if it were stopped.
class GameTimer : public Timer {
public:
    using Timer::Timer;

    float CurrentTime() const override;

protected:
    bool HasClock() const override;
};

} // namespace vyr
