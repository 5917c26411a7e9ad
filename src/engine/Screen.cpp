/*
 * Keeps one process-wide size and density behind the static calls. SetResolution and Reset store
 * the new values before they update the canvases, so that layout sees the new size.
 */
#include "engine/Screen.h"

#include "engine/Canvas.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int defaultWidth = 1080;
constexpr int defaultHeight = 1920;
constexpr float defaultDpi = 480.0f;

struct ScreenState {
    int width = defaultWidth;
    int height = defaultHeight;
    float dpi = defaultDpi;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

float Screen::dpi() {
    return State().dpi;
}

void Screen::SetResolution(int width, int height) {
    State().width = std::max(0, width);
    State().height = std::max(0, height);
    Canvas::ForceUpdateCanvases();
}

// A negative density becomes 0, the value for unknown. Unlike a size change, this updates no
// canvas.
void Screen::SetDpi(float dotsPerInch) {
    State().dpi = std::max(0.0f, dotsPerInch);
}

void Screen::Reset() {
    State() = ScreenState{};
    Canvas::ForceUpdateCanvases();
}

} // namespace engine
