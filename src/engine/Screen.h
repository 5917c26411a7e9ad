#pragma once

namespace engine {

// The device screen: its size in pixels and its density. Changing the size lays out the root canvases
// again.
class Screen {
public:
    static int width();
    static int height();
    // Dots per inch; 0 when the device does not tell.
    static float dpi();

    static void SetResolution(int width, int height);
    static void SetDpi(float dotsPerInch);
    // 1080 x 1920 at 480 dots per inch (tests).
    static void Reset();
};

} // namespace engine
