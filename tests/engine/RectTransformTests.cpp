/*
 * Checks how anchors, pivot, size delta and anchored position of a UI rectangle turn into local
 * and world rectangles, against values worked out by hand. The fixture builds a canvas that fills
 * a 1080 x 1920 screen, and helpers hang a panel and a badge below it. Later tests refit the
 * canvas and look at single bits of a float position and at the number of size notices, because a
 * refit recomputes positions that were already set.
 */
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/UIBehaviour.h"
#include "engine/World.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// World-space rectangle of a rect transform (lower-left corner and size).
Rect WorldRect(const RectTransform& rect) {
    // Corner 0 is the lower left and corner 2 the upper right, which is enough for rectangles that
    // are not rotated.
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

struct RectFixture : ::testing::Test {
    // The body runs after the members below are built, so the canvas already exists when the
    // resolution is set and has to follow the change.
    RectFixture() { engine::Screen::SetResolution(1080, 1920); }
    ~RectFixture() override { engine::Screen::Reset(); }

    // Declared first, so it exists before the canvas object is created and is destroyed after the
    // members that refer to its objects.
    engine::World world;
    GameObject& canvasObject = [] {
        GameObject& object = RectTransform::Create("Canvas");
        object.AddComponent<engine::Canvas>();
        // A lambda with a deduced return type would return the object by value; the reference
        // wrapper keeps it a reference.
        return std::ref(object);
    }();
    RectTransform& canvas = *RectTransform::Of(canvasObject);

    // A panel stretched over the canvas with 50 px left and right and 100 px top and bottom.
    RectTransform& MakePanel() {
        RectTransform& panel = *RectTransform::Of(RectTransform::Create("Panel", &canvas));
        panel.SetAnchorMin({0.0f, 0.0f});
        panel.SetAnchorMax({1.0f, 1.0f});
        // The size delta is added to the span of the anchors: 1080 - 100 = 980 wide and 1920 - 200
        // = 1720 high. With the pivot in the middle and no offset, the margin is split evenly.
        panel.SetSizeDelta({-100.0f, -200.0f});
        panel.SetAnchoredPosition({0.0f, 0.0f});
        return panel;
    }

    // A 200 x 100 badge pinned to the panel's top-right corner, 10 px in and 20 px down.
    RectTransform& MakeBadge(RectTransform& panel) {
        RectTransform& badge = *RectTransform::Of(RectTransform::Create("Badge", &panel));
        badge.SetAnchorMin({1.0f, 1.0f});
        badge.SetAnchorMax({1.0f, 1.0f});
        // With pivot and anchors in the same corner, the anchored position is simply the distance
        // between the two corners.
        badge.SetPivot({1.0f, 1.0f});
        badge.SetSizeDelta({200.0f, 100.0f});
        badge.SetAnchoredPosition({-10.0f, -20.0f});
        return badge;
    }
};

TEST_F(RectFixture, AnOverlayCanvasCoversTheScreenInPixels) {
    EXPECT_EQ(WorldRect(canvas), Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
    // rect() is measured from the pivot in the middle, so it starts at minus half the size.
    EXPECT_EQ(canvas.rect(), Rect(-540.0f, -960.0f, 1080.0f, 1920.0f));
}

TEST_F(RectFixture, StretchedAndPinnedRectanglesMatchHandComputedOnes) {
    RectTransform& panel = MakePanel();
    RectTransform& badge = MakeBadge(panel);

    EXPECT_EQ(panel.rect(), Rect(-490.0f, -860.0f, 980.0f, 1720.0f));
    EXPECT_EQ(WorldRect(panel), Rect(50.0f, 100.0f, 980.0f, 1720.0f));
    EXPECT_EQ(badge.rect(), Rect(-200.0f, -100.0f, 200.0f, 100.0f));
    // The panel's top-right corner is (490, 860) from its pivot; 10 in and 20 down gives (480,
    // 840).
    EXPECT_EQ(badge.localPosition(), Vector3(480.0f, 840.0f, 0.0f));
    // The panel's centre is at (540, 960), so the badge's corner is at (1020, 1800), and taking
    // off its size leaves (820, 1700).
    EXPECT_EQ(WorldRect(badge), Rect(820.0f, 1700.0f, 200.0f, 100.0f));
}

TEST_F(RectFixture, ChildrenFollowTheirAnchorsWhenTheScreenChanges) {
    RectTransform& panel = MakePanel();
    RectTransform& badge = MakeBadge(panel);

    engine::Screen::SetResolution(1080, 2340);

    // Only the height changes: 2340 - 200 = 2140. The badge's top is then 100 + 2140 - 20 = 2220
    // and its bottom 2120.
    EXPECT_EQ(WorldRect(panel), Rect(50.0f, 100.0f, 980.0f, 2140.0f));
    EXPECT_EQ(WorldRect(badge), Rect(820.0f, 2120.0f, 200.0f, 100.0f));
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-10.0f, -20.0f));
}

TEST_F(RectFixture, SizeWithCurrentAnchorsAndOffsets) {
    RectTransform& panel = MakePanel();
    RectTransform& bar = *RectTransform::Of(RectTransform::Create("Bar", &panel));
    // The anchors span the panel's 980 in width but nothing in height. A width of 300 therefore
    // needs a delta of 300 - 980 = -680, while the height equals its delta.
    bar.SetAnchorMin({0.0f, 0.5f});
    bar.SetAnchorMax({1.0f, 0.5f});
    bar.SetSizeDelta({0.0f, 40.0f});

    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300.0f);
    EXPECT_FLOAT_EQ(bar.sizeDelta().x, 300.0f - 980.0f);
    EXPECT_FLOAT_EQ(bar.rect().width, 300.0f);
    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 60.0f);
    EXPECT_FLOAT_EQ(bar.rect().height, 60.0f);

    RectTransform& inset = *RectTransform::Of(RectTransform::Create("Inset", &panel));
    inset.SetAnchorMin({0.0f, 0.0f});
    inset.SetAnchorMax({1.0f, 1.0f});
    inset.SetOffsetMin({10.0f, 20.0f});
    inset.SetOffsetMax({-30.0f, -40.0f});
    // In the panel: x from -490 + 10 to 490 - 30, y from -860 + 20 to 860 - 40; the panel's centre is (540,
    // 960).
    EXPECT_EQ(WorldRect(inset), Rect::MinMaxRect(60.0f, 120.0f, 1000.0f, 1780.0f));
    // Setting the upper offset changes size and position together, so it has to leave the lower
    // offset as it was.
    EXPECT_EQ(inset.offsetMin(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(inset.offsetMax(), Vector2(-30.0f, -40.0f));
}

TEST_F(RectFixture, MovingTheObjectMovesTheAnchoredPositionAndPivotChangesKeepIt) {
    RectTransform& panel = MakePanel();
    RectTransform& badge = MakeBadge(panel);

    badge.SetLocalPosition({400.0f, 800.0f, 5.0f});
    // Measured back from the panel's corner: 400 - 490 = -90 and 800 - 860 = -60. Depth has no
    // anchor and passes through as 5.
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-90.0f, -60.0f));
    EXPECT_EQ(badge.anchoredPosition3D(), Vector3(-90.0f, -60.0f, 5.0f));

    // The anchor reference moves with the pivot (to the anchors' corner here), the anchored position stays.
    badge.SetPivot({0.0f, 0.0f});
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-90.0f, -60.0f));
    // The pivot is now the lower-left corner, so the anchored point (940, 1760) is where the
    // rectangle starts.
    EXPECT_EQ(WorldRect(badge), Rect(540.0f + 490.0f - 90.0f, 960.0f + 860.0f - 60.0f, 200.0f, 100.0f));
}

TEST_F(RectFixture, ARectUnderAPlainTransformMeasuresFromItsOrigin) {
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({3.0f, 4.0f, 0.0f});
    RectTransform& label = *RectTransform::Of(RectTransform::Create("Label", &holder.transform()));
    label.SetSizeDelta({2.0f, 1.0f});
    label.SetAnchoredPosition({1.0f, 0.0f});
    // A plain transform has no rectangle for the anchors to divide, so the pivot lies at (3 + 1,
    // 4). Half of the 2 x 1 size less gives (3, 3.5).
    EXPECT_EQ(WorldRect(label), Rect(3.0f, 3.5f, 2.0f, 1.0f));
}

// Fitting the canvas to the same screen again measures every anchored position below and puts it back. A
// position that rounding moves on that round trip moves as it always did, however it got there.
struct RoundTripCase {
    const char* name;
    // Places the dot at local x 8192 in the row, some after a refit.
    std::function<void(RectTransform& dot, RectTransform& row)> place;
};

class RoundTripFixture : public RectFixture, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTripFixture, ARefitMovesAPositionThatRoundingMovesAsBefore) {
    // The row's left edge, which the dot's anchors (0, 0) measure from, is -13/2048 away from its centre.
    RectTransform& row = *RectTransform::Of(RectTransform::Create("Row", &canvas));
    row.SetSizeDelta({13.0f / 1024.0f, 10.0f});
    const float reference = -13.0f / 2048.0f;
    const float placed = 8192.0f;
    // Floats from 8192 up are 2/2048 apart. 8192 + 13/2048 lies halfway between two of them and
    // rounds to 8192 + 12/2048; adding the reference back gives 8192 - 1/2048, which is exact
    // because floats below 8192 lie closer together.
    const float roundTrip = reference + (placed - reference);
    // Makes sure the chosen numbers do lose a bit; otherwise the test would pass without showing
    // anything.
    ASSERT_NE(std::bit_cast<std::uint32_t>(roundTrip), std::bit_cast<std::uint32_t>(placed));

    // The dot starts outside the canvas, so a placement can set its position before the row
    // becomes its parent.
    GameObject& holder = GameObject::Create("Holder");
    RectTransform& dot = *RectTransform::Of(RectTransform::Create("Dot", &holder.transform()));
    dot.SetAnchorMin({0.0f, 0.0f});
    dot.SetAnchorMax({0.0f, 0.0f});
    engine::Canvas::ForceUpdateCanvases();
    engine::Canvas::ForceUpdateCanvases();
    GetParam().place(dot, row);
    ASSERT_EQ(dot.parent(), &row);
    ASSERT_EQ(dot.localPosition().x, placed);

    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(dot.localPosition().x), std::bit_cast<std::uint32_t>(roundTrip));
    // A second refit must not drift further: 8192 - 1/2048 + 13/2048 is exactly 8192 + 12/2048, so
    // the round trip gives the same value again.
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(dot.localPosition().x), std::bit_cast<std::uint32_t>(roundTrip));
}

INSTANTIATE_TEST_SUITE_P(
    Placements, RoundTripFixture,
    ::testing::Values(RoundTripCase{"SetLocalPosition",
                                    [](RectTransform& dot, RectTransform& row) {
                                        dot.SetParent(&row, false);
                                        engine::Canvas::ForceUpdateCanvases();
                                        dot.SetLocalPosition({8192.0f, 0.0f, 0.0f});
                                    }},
                      RoundTripCase{"SetAnchoredPosition",
                                    [](RectTransform& dot, RectTransform& row) {
                                        dot.SetParent(&row, false);
                                        engine::Canvas::ForceUpdateCanvases();
                                        // Adding the reference gives 8192 + 1/2048, halfway
                                        // between two floats, which rounds to 8192. The anchored
                                        // value set here differs from the one measured back, 8192
                                        // + 12/2048, so the refit has to measure and not reuse it.
                                        dot.SetAnchoredPosition({8192.0f + 14.0f / 2048.0f, 0.0f});
                                    }},
                      RoundTripCase{"NewParentKeepingItsLocalPosition",
                                    [](RectTransform& dot, RectTransform& row) {
                                        dot.SetLocalPosition({8192.0f, 0.0f, 0.0f});
                                        // Passing false keeps the local position, so the dot
                                        // arrives at 8192. No refit follows here; the test's own
                                        // is the first one after the move.
                                        dot.SetParent(&row, false);
                                    }},
                      RoundTripCase{"WorldPositionOfItsRow",
                                    [](RectTransform& dot, RectTransform& row) {
                                        dot.SetParent(&row, false);
                                        engine::Canvas::ForceUpdateCanvases();
                                        // Goes to world space and back, and still has to land on
                                        // exactly 8192.
                                        dot.SetPosition(row.TransformPoint({8192.0f, 0.0f, 0.0f}));
                                    }}),
    [](const ::testing::TestParamInfo<RoundTripCase>& placement) {
        // Becomes part of the test's name, where the framework accepts only letters and digits and
        // wants each name to be unique.
        return std::string(placement.param.name);
    });

class SizeNotices : public engine::UIBehaviour {
public:
    int notices = 0;
    // Only counts, so a test can tell one notice per refit from none or several.
    void OnRectTransformDimensionsChange() override { ++notices; }
};

// A size that is not a number never equals itself, so every refit reports it again.
TEST_F(RectFixture, ARefitTellsARectangleOfNoSizeEveryTime) {
    RectTransform& broken = *RectTransform::Of(RectTransform::Create("Broken", &canvas));
    broken.SetSizeDelta({std::numeric_limits<float>::quiet_NaN(), 10.0f});
    // Added after the size was set, so the count covers the two refits below.
    auto& probe = broken.gameObject().AddComponent<SizeNotices>();
    engine::Canvas::ForceUpdateCanvases();
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(probe.notices, 2);
}

} // namespace
