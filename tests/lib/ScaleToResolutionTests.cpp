/*
 * Runs ScaleToResolution in a fresh world for each screen size and reads back the font size it
 * puts on a label. The resolution is static state that outlives each world, so the test resets it
 * at the end.
 */
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "lib/ScaleToResolution.h"
#include "platform/RichText.h"

#include <gtest/gtest.h>

namespace {

struct ResolutionCase {
    int width, height;
    float useWidth;
    int expected;
};

TEST(ScaleToResolutionTest, PicksTheFontSizeFromTheScreen) {
    const ResolutionCase cases[] = {
        {500, 1000, 1.0f, 20},                          // narrower than the range: the smallest size
        {1500, 1000, 1.0f, 40},                         // wider: the largest
        {1000, 1000, 1.0f, 30}, {1000, 2000, 0.0f, 40}, // height only
        {1000, 1500, 0.5f, 30},                         // half of each
    };
    for (const ResolutionCase& c : cases) {
        engine::World world;
        engine::Screen::SetResolution(c.width, c.height);
        engine::GameObject& object = engine::GameObject::Create("Label");
        auto& label = object.AddComponent<platform::RichText>();
        auto& scale = object.AddComponent<vyr::ScaleToResolution>();
        // Each measure is clamped to its range and mapped onto 20 to 40: width 1000 gives (1000 -
        // 600) / 800 = 0.5, so 30. A useWidth of 1 takes the width, 0 the height.
        scale.fontSizes = {20, 40};
        scale.screenWidth = {600, 1400};
        scale.screenHeight = {1000, 2000};
        scale.useWidth = c.useWidth;
        scale.text = &label;
        world.Step(0.1f);
        EXPECT_EQ(scale.inUse, c.expected) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(label.fontSize, static_cast<float>(c.expected));
    }
    engine::Screen::Reset();
}

} // namespace
