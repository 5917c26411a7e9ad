/*
 * Sizes the label once, at start: the screen's width and height become fractions of their ranges,
 * and their blend picks from fontSizes.
 */
#include "lib/ScaleToResolution.h"

#include "engine/Mathf.h"
#include "engine/Screen.h"

namespace vyr {

namespace {

float Fraction(const MinMaxInt& range, int pixels) {
    // 0 when the range is empty.
    return engine::Mathf::InverseLerp(static_cast<float>(range.min), static_cast<float>(range.max),
                                      static_cast<float>(pixels));
}

} // namespace

void ScaleToResolution::Start() {
    const float w = Fraction(screenWidth, engine::Screen::width());
    const float h = Fraction(screenHeight, engine::Screen::height());
    // With h = 1, w = 0.5 and useWidth = 0.25, f is 0.875.
    const float f = engine::Mathf::Lerp(h, w, useWidth);
    inUse = fontSizes.Lerp(f);
    text->fontSize = static_cast<float>(inUse);
}

} // namespace vyr
