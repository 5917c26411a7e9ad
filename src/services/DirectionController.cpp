/*
 * Turns mouse swipes and key releases into at most one direction per HandleInput call. A press
 * stores the start point, the release measures the movement from it against minDrag, and Send
 * passes the result to the receiver. Keys are read only in calls where the mouse button is neither
 * pressed, held nor released.
 */
#include "services/DirectionController.h"

#include "engine/Input.h"
#include "engine/InputButtons.h"
#include "engine/Screen.h"

#include <cmath>

namespace vyr {

namespace {
constexpr float CentimetresPerInch = 2.54f;
// A screen that does not say its density is taken as a common phone's.
constexpr float FallbackDpi = 160.0f;
} // namespace

void DirectionController::UpdateScreenSize(bool force) {
    const auto width = static_cast<float>(engine::Screen::width());
    // The threshold is recomputed only when the width changes, so a new dragWidthCM or density at
    // the same width needs force.
    if (!force && width == ScreenWidth) {
        return;
    }
    ScreenWidth = width;
    const float dpi = engine::Screen::dpi() > 0.0f ? engine::Screen::dpi() : FallbackDpi;
    // With the defaults of 0.2 cm and 160 dpi this is 0.2 * 160 / 2.54, about 12.6 pixels.
    minDrag = dragWidthCM * dpi / CentimetresPerInch;
}

void DirectionController::Send(Direction direction) {
    if (controlled != nullptr) {
        controlled->Go(direction);
    }
    // Set even without a receiver, so it records that a direction was read, not that anything
    // moved.
    hasMoved = true;
}

void DirectionController::HandleInput() {
    UpdateScreenSize(false);
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 pointer{mouse.x, mouse.y};
    if (engine::Input::GetMouseButtonDown(0)) {
        longPress.Start();
        isDragging = false;
        lastMousePos = pointer;
        return;
    }
    if (engine::Input::GetMouseButton(0)) {
        return;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        // A movement of (30, -10) is a swipe to the right, as the longer axis wins; a negative y
        // means down.
        const engine::Vector2 moved = pointer - lastMousePos;
        lastMousePos = pointer;
        const float horizontal = std::abs(moved.x);
        const float vertical = std::abs(moved.y);
        bool sent = false;
        // An equal swipe is judged on the vertical axis.
        if (horizontal > vertical && horizontal > minDrag) {
            Send(moved.x < 0.0f ? Direction::Left : Direction::Right);
            sent = true;
        } else if (vertical >= horizontal && vertical > minDrag) {
            Send(moved.y < 0.0f ? Direction::Down : Direction::Up);
            sent = true;
        }
        if (sent) {
            isDragging = true;
        }
        if (!sent && !isDragging) {
            longPress.Stop();
        }
        isDragging = false;
        return;
    }
    using engine::InputButtons;
    using engine::KeyCode;
    // Keys act on release, and the else chain lets the first match win: left, right, up, then
    // down.
    if (InputButtons::GetKeyUp(KeyCode::LeftArrow) || InputButtons::GetKeyUp(KeyCode::A)) {
        Send(Direction::Left);
    } else if (InputButtons::GetKeyUp(KeyCode::RightArrow) || InputButtons::GetKeyUp(KeyCode::D)) {
        Send(Direction::Right);
    } else if (InputButtons::GetKeyUp(KeyCode::UpArrow) || InputButtons::GetKeyUp(KeyCode::W)) {
        Send(Direction::Up);
    } else if (InputButtons::GetKeyUp(KeyCode::DownArrow) || InputButtons::GetKeyUp(KeyCode::S)) {
        Send(Direction::Down);
    }
}

} // namespace vyr
