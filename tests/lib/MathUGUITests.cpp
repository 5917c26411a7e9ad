/*
 * Lays out boxes on a canvas and compares the geometry helpers with numbers worked out by hand.
 * Box pins anchors and pivot to the lower left corner, so a box simply reaches from (x, y) to (x +
 * w, y + h). The visibility checks compare bounds that also take in the origin, which decides some
 * of the results.
 */
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "lib/CanvasExtensions.h"
#include "lib/MathUGUI.h"
#include "lib/RectTransformExtensions.h"

#include <gtest/gtest.h>

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

struct GeometryFixture : ::testing::Test {
    GeometryFixture() { engine::Screen::SetResolution(1080, 1920); }
    // The resolution is static and would otherwise carry over to later tests.
    ~GeometryFixture() override { engine::Screen::Reset(); }
    engine::World world;
    // Declared after world, because the canvas object needs an existing world.
    engine::Canvas& canvas = RectTransform::Create("Canvas").AddComponent<engine::Canvas>();

    RectTransform& Box(const char* name, float x, float y, float w, float h) {
        RectTransform& rect = *RectTransform::Of(RectTransform::Create(name, &canvas.transform()));
        // With both anchors at the same point, the size delta is the size itself and not an
        // addition to the parent's size.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({w, h});
        rect.SetAnchoredPosition({x, y});
        return rect;
    }
};

TEST_F(GeometryFixture, BoundsTakeInTheOriginAndVisibilityComparesThem) {
    RectTransform& viewport = Box("Viewport", 0, 0, 1080, 1000);
    RectTransform& inside = Box("Inside", 100, 100, 200, 200);
    RectTransform& across = Box("Across", 900, 900, 300, 300);
    RectTransform& outside = Box("Outside", 100, 1500, 100, 100);
    const engine::Bounds bounds = vyr::MathUGUI::GetBounds(outside);
    EXPECT_EQ(bounds.min(), Vector3(0.0f, 0.0f, 0.0f)) << "the box starts at the origin";
    // The far corner is the box's own, 100 + 100 and 1500 + 100; the near one would be (100, 1500)
    // without the origin.
    EXPECT_EQ(bounds.max(), Vector3(200.0f, 1600.0f, 0.0f));
    EXPECT_TRUE(vyr::MathUGUI::IsFullyVisibleIN(inside, viewport));
    // This box reaches to (1200, 1200), past the viewport's 1080 x 1000, but begins inside it.
    EXPECT_FALSE(vyr::MathUGUI::IsFullyVisibleIN(across, viewport));
    EXPECT_TRUE(vyr::MathUGUI::IsPartiallyVisibleIN(across, viewport));
    // Every box reaches the origin, so the viewport always overlaps: the documented quirk.
    EXPECT_TRUE(vyr::MathUGUI::IsPartiallyVisibleIN(outside, viewport));
}

TEST_F(GeometryFixture, AnchorsAndScreenPoints) {
    RectTransform& button = Box("Button", 0, 0, 100, 100);
    // The values are minimum, maximum and pivot for one axis. The other axis keeps what it had, as
    // the zeros in y show.
    vyr::RectTransformExtensions::SetAnchorX(button, 0.25f, 0.75f, 0.5f);
    EXPECT_EQ(button.anchorMin(), Vector2(0.25f, 0.0f));
    EXPECT_EQ(button.anchorMax(), Vector2(0.75f, 0.0f));
    EXPECT_EQ(button.pivot(), Vector2(0.5f, 0.0f));
    vyr::RectTransformExtensions::SetAnchorY(button, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(button.anchorMin(), Vector2(0.25f, 1.0f));
    EXPECT_EQ(button.pivot(), Vector2(0.5f, 1.0f));

    EXPECT_EQ(vyr::CanvasExtensions::ConvertScreenPoint(canvas, {300.0f, 400.0f}), Vector2(300.0f, 400.0f))
        << "an overlay's world space is the screen";
}

} // namespace
