#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <cstdint>

namespace engine {

// The primary pointer as polled input: where it is and whether its button is held, went down or came up
// in this frame. The event system feeds it from the pointer input it handles (pointer 0), before its gate.
class Input {
public:
    // The pointer in screen pixels, depth 0.
    static Vector3 mousePosition();
    // Button 0 is the primary one; the others are never held.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Fed by the event system.
    static void PointerDown(Vector2 screenPosition);
    static void PointerMoved(Vector2 screenPosition);
    static void PointerUp();
    // Nothing held, the pointer at the origin (tests).
    static void Reset();
};

} // namespace engine
