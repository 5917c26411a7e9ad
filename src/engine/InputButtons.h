#pragma once

#include <string>

namespace engine {

enum class KeyCode { None, LeftArrow, RightArrow, UpArrow, DownArrow, A, D, W, S };

// The keys and the input manager's named axes and buttons ("Horizontal", "Vertical", "Submit",
// "Cancel"; an axis name is also the button of that axis), as polled input. A backend or a test feeds
// them before a frame, as the pointer's input is queued; a key or button that went down or up counts for
// that next frame only, an axis holds its raw value (-1 to 1) until it is fed again.
class InputButtons {
public:
    static bool GetKeyUp(KeyCode key);
    static float GetAxisRaw(const std::string& axis);
    static bool GetButtonDown(const std::string& button);

    static void KeyUp(KeyCode key);
    static void SetAxisRaw(const std::string& axis, float value);
    static void ButtonDown(const std::string& button);
    // No key, axis or button (tests).
    static void Reset();
};

} // namespace engine
