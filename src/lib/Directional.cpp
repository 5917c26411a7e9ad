/*
 * Maps a grid direction to its opposite, its neighbour a quarter turn away, or a unit vector. The
 * functions keep no state, and the two turns undo each other for the four real directions.
 */
#include "lib/Directional.h"

namespace vyr {

Direction Directional::GetOpposite(Direction dir) {
    switch (dir) {
    case Direction::Left:
        return Direction::Right;
    case Direction::Up:
        return Direction::Down;
    case Direction::Right:
        return Direction::Left;
    case Direction::Down:
        return Direction::Up;
    default:
        // Invalid, or a number outside the enumeration, comes back as Down, so callers can't
        // detect bad input from this result.
        return Direction::Down;
    }
}

Direction Directional::ClockWise(Direction walking) {
    switch (walking) {
    case Direction::Left:
        return Direction::Up;
    case Direction::Up:
        return Direction::Right;
    case Direction::Right:
        return Direction::Down;
    case Direction::Down:
        return Direction::Left;
    default:
        // Invalid stays Invalid, so repeated turns never bring back a real direction.
        return Direction::Invalid;
    }
}

Direction Directional::CounterClockWise(Direction walking) {
    switch (walking) {
    case Direction::Left:
        return Direction::Down;
    case Direction::Up:
        return Direction::Left;
    case Direction::Right:
        return Direction::Up;
    case Direction::Down:
        return Direction::Right;
    default:
        return Direction::Invalid;
    }
}

// A true `counter` reverses the turn: Left gives Down instead of Up.
Direction Directional::ClockWise(Direction walking, bool counter) {
    return counter ? CounterClockWise(walking) : ClockWise(walking);
}

engine::Vector3 Directional::ToVector(Direction from) {
    switch (from) {
    case Direction::Left:
        return engine::Vector3::left();
    case Direction::Up:
        return engine::Vector3::up();
    case Direction::Right:
        return engine::Vector3::right();
    case Direction::Down:
        return engine::Vector3::down();
    default:
        // No direction means no movement.
        return engine::Vector3::zero();
    }
}

} // namespace vyr
