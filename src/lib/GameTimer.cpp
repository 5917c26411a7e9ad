/*
 * Reads the controller anew on each call; HasClock tells a missing controller from a game time of
 * 0.
 */
#include "lib/GameTimer.h"

#include "lib/AbstractGameController.h"

namespace vyr {

float GameTimer::CurrentTime() const {
    const AbstractGameController* controller = AbstractGameController::AbstractGC();
    return controller != nullptr ? controller->GameTime() : 0.0f;
}

bool GameTimer::HasClock() const {
    return AbstractGameController::AbstractGC() != nullptr;
}

} // namespace vyr
