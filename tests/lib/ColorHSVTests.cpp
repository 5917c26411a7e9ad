/*
 * Checks the conversion between RGB and hue, saturation and value in both directions, then the
 * setters and the text form. Hue is in degrees and the other components run from 0 to 1. A colour
 * without saturation gets hue -1, and converting back must ignore that hue. Comparisons allow
 * small tolerances because the conversions round in float.
 */
#include "lib/ColorHSV.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using vyr::ColorHSV;

// Alpha is compared too, so a conversion that drops it fails.
void ExpectColorNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

struct HsvCase {
    Color rgb;
    float h, s, v;
};

TEST(ColorHSVTest, ConvertsFromRgb) {
    // For (0.5, 0.25, 0) the largest channel gives value 0.5, the spread of 0.5 over it gives
    // saturation 1, and 60 * (0.25 - 0) / 0.5 gives hue 30. For (1, 0, 0.5) the same step gives
    // -30, which becomes 330.
    const HsvCase cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},         {{0.0f, 1.0f, 0.0f}, 120.0f, 1.0f, 1.0f},
        {{0.0f, 0.0f, 1.0f}, 240.0f, 1.0f, 1.0f}, {{1.0f, 0.0f, 1.0f}, 300.0f, 1.0f, 1.0f},
        {{1.0f, 0.0f, 0.5f}, 330.0f, 1.0f, 1.0f}, // negative sector wraps into the circle
        {{0.5f, 0.25f, 0.0f}, 30.0f, 1.0f, 0.5f}, {{0.8f, 0.4f, 0.4f}, 0.0f, 0.5f, 0.8f},
        {Color::gray(), -1.0f, 0.0f, 0.5f}, // a grey has no hue
        {Color::black(), -1.0f, 0.0f, 0.0f},
    };
    for (const HsvCase& c : cases) {
        const ColorHSV hsv(c.rgb);
        // Hue needs the wider tolerance: near 300 neighbouring floats are already about 3e-5
        // apart.
        EXPECT_NEAR(hsv.H(), c.h, 1e-4f) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
        EXPECT_NEAR(hsv.S(), c.s, 1e-5f);
        EXPECT_NEAR(hsv.V(), c.v, 1e-5f);
    }
}

TEST(ColorHSVTest, RgbSurvivesARoundTrip) {
    const Color colors[] = {Color::red(),          {0.0f, 1.0f, 0.0f},       {0.1f, 0.2f, 0.9f, 0.5f},
                            {0.9f, 0.6f, 0.1f},    {0.3f, 0.7f, 0.65f},      {0.95f, 0.05f, 0.6f, 0.0f},
                            {0.25f, 0.25f, 0.25f}, {1.0f, 1.0f, 1.0f, 0.3f}, Color::black()};
    for (const Color& color : colors) {
        ExpectColorNear(ColorHSV(color).ToColor(), color);
    }
}

TEST(ColorHSVTest, HsvSurvivesARoundTrip) {
    // Steps of 15 degrees touch each 60-degree sector, its boundary included. Saturation and value
    // stay above zero, since otherwise the hue could not be recovered. The comparison is not
    // circular, so hue 0 must not come back as 360.
    for (float h = 0.0f; h < 360.0f; h += 15.0f) {
        const ColorHSV back{ColorHSV(h, 0.6f, 0.8f, 0.4f).ToColor()};
        EXPECT_NEAR(back.H(), h, 1e-3f);
        EXPECT_NEAR(back.S(), 0.6f, 1e-5f);
        EXPECT_NEAR(back.V(), 0.8f, 1e-5f);
        EXPECT_NEAR(back.A(), 0.4f, 1e-5f);
    }
}

TEST(ColorHSVTest, HueIsReadOnTheCircle) {
    // A full turn is red again, not the magenta of the sixth sector.
    ExpectColorNear(ColorHSV(360.0f, 1.0f, 1.0f).ToColor(), Color::red());
    ExpectColorNear(ColorHSV(360.0f, 0.5f, 0.8f).ToColor(), ColorHSV(0.0f, 0.5f, 0.8f).ToColor());
    // A turn is added or removed as needed: -90 + 360 = 270 and 480 - 360 = 120.
    ExpectColorNear(ColorHSV(-90.0f, 1.0f, 1.0f).ToColor(), ColorHSV(270.0f, 1.0f, 1.0f).ToColor());
    ExpectColorNear(ColorHSV(480.0f, 1.0f, 1.0f).ToColor(), ColorHSV(120.0f, 1.0f, 1.0f).ToColor());
    // No saturation: the value's grey whatever the hue.
    ExpectColorNear(ColorHSV(-1.0f, 0.0f, 0.3f, 0.5f).ToColor(), {0.3f, 0.3f, 0.3f, 0.5f});
}

TEST(ColorHSVTest, SettersKeepTheirRanges) {
    ColorHSV hsv(0.0f, 0.5f, 0.5f);
    // A hue past a full turn is reduced, 390 to 30, but a negative one is stored as given. Callers
    // of H() therefore cannot assume a result from 0 to 360.
    hsv.SetH(390.0f);
    EXPECT_FLOAT_EQ(hsv.H(), 30.0f);
    hsv.SetH(-30.0f);
    EXPECT_FLOAT_EQ(hsv.H(), -30.0f);
    // Saturation, value and alpha are clamped to 0 and 1 rather than wrapped.
    hsv.SetS(1.5f);
    hsv.SetV(-0.5f);
    hsv.SetA(2.0f);
    EXPECT_FLOAT_EQ(hsv.S(), 1.0f);
    EXPECT_FLOAT_EQ(hsv.V(), 0.0f);
    EXPECT_FLOAT_EQ(hsv.A(), 1.0f);
}

TEST(ColorHSVTest, ConvertsToAColourAndPrintsInvariantly) {
    // The assignment relies on the implicit conversion to Color, and the omitted alpha defaults to
    // 1.
    const Color converted = ColorHSV(240.0f, 1.0f, 0.5f);
    ExpectColorNear(converted, {0.0f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(ColorHSV(12.345f, 0.5f, 1.0f, 0.25f).ToString(), "h: 12.35, s: 0.50, v: 1.00, a: 0.25");
}

} // namespace
