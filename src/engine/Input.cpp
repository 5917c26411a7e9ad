/*
 * Keeps one pointer state for the whole process, written by the feeding calls and read by the
 * polling ones. A press or release is stored as the number of its frame, so it stops counting once
 * the frame number moves on and nothing has to clear it.
 */
#include "engine/Input.h"

#include "engine/Time.h"

namespace engine {

namespace {

struct PointerState {
    Vector2 position;
    bool held = false;
    std::int64_t downFrame = -1;
    std::int64_t upFrame = -1;
};

PointerState& State() {
    static PointerState state;
    return state;
}

} // namespace

Vector3 Input::mousePosition() {
    return {State().position.x, State().position.y, 0.0f};
}

bool Input::GetMouseButton(int button) {
    return button == 0 && State().held;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().downFrame == Time::frameCount();
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().upFrame == Time::frameCount();
}

void Input::PointerDown(Vector2 screenPosition) {
    State().position = screenPosition;
    State().held = true;
    State().downFrame = Time::frameCount();
}

void Input::PointerMoved(Vector2 screenPosition) {
    State().position = screenPosition;
}

// A press and release within one frame report both down and up, though the button is no longer
// held.
void Input::PointerUp() {
    State().held = false;
    State().upFrame = Time::frameCount();
}

void Input::Reset() {
    State() = PointerState{};
}

} // namespace engine
