/*
 * Stores what was fed in one process-wide state and answers polls from it. Keys and buttons are
 * kept as the frame number they count for, so old entries simply stop matching, while axes keep
 * their last value.
 */
#include "engine/InputButtons.h"

#include "engine/Time.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace engine {

namespace {
struct ButtonState {
    std::map<KeyCode, std::int64_t> keyUpFrame;
    std::map<std::string, float> axes;
    std::map<std::string, std::int64_t> buttonDownFrame;
};

ButtonState& State() {
    static ButtonState state;
    return state;
}

template <class Key>
bool InThisFrame(const std::map<Key, std::int64_t>& frames, const Key& key) {
    const auto found = frames.find(key);
    return found != frames.end() && found->second == Time::frameCount();
}
} // namespace

bool InputButtons::GetKeyUp(KeyCode key) {
    return InThisFrame(State().keyUpFrame, key);
}

float InputButtons::GetAxisRaw(const std::string& axis) {
    const auto found = State().axes.find(axis);
    // An axis that was never fed reads as 0.
    return found != State().axes.end() ? found->second : 0.0f;
}

bool InputButtons::GetButtonDown(const std::string& button) {
    return InThisFrame(State().buttonDownFrame, button);
}

void InputButtons::KeyUp(KeyCode key) {
    // Input is fed before the frame it is meant for: a key fed while the frame number is 41 is
    // reported during frame 42 only.
    State().keyUpFrame[key] = Time::frameCount() + 1;
}

void InputButtons::SetAxisRaw(const std::string& axis, float value) {
    State().axes[axis] = std::clamp(value, -1.0f, 1.0f);
}

void InputButtons::ButtonDown(const std::string& button) {
    // Stamped one frame ahead, as in KeyUp.
    State().buttonDownFrame[button] = Time::frameCount() + 1;
}

void InputButtons::Reset() {
    State() = ButtonState{};
}

} // namespace engine
