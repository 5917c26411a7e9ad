/*
 * Checks where HorizontalLayoutGroup puts the children of a row, first by calling the layout
 * directly and then through World::Step, which lays the row out at the end of a frame. RowFixture
 * owns the world, the row and the group; its Child helper adds children that start in the middle,
 * and LowerLeft reads back the edges to compare. The parameterised suite lets a row of three
 * settle, applies one change and expects the new places after a single step.
 */
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// A 600 x 100 row with padding 20 and spacing 10 over the world's origin.
struct RowFixture : ::testing::Test {
    engine::World world;
    // Has to stay above the layout: members are initialised in the order they are declared, and
    // the layout's initialiser adds its component to this row.
    RectTransform& row = []() -> RectTransform& {
        RectTransform& rect = *RectTransform::Of(RectTransform::Create("Row"));
        rect.SetSizeDelta({600.0f, 100.0f});
        return rect;
    }();
    engine::HorizontalLayoutGroup& layout = [this]() -> engine::HorizontalLayoutGroup& {
        auto& group = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
        group.padding = 20.0f;
        group.spacing = 10.0f;
        return group;
    }();

    RectTransform& Child(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        RectTransform& child = *RectTransform::Of(RectTransform::Create("Child", &row));
        child.SetSizeDelta(size);
        child.SetPivot(pivot);
        // Where a fresh copy of a template lands: the middle of the row, on top of its siblings.
        child.SetAnchoredPosition({0.0f, 0.0f});
        return child;
    }
    // Left and bottom edges of a child in the row's space (the row's centre at the origin).
    static Vector2 LowerLeft(const RectTransform& child) {
        // Corner 0 is the lower left one. The corners are world positions, which equal row
        // positions here because the row's centre lies on the origin.
        std::array<Vector3, 4> corners;
        child.GetWorldCorners(corners);
        return {corners[0].x, corners[0].y};
    }
};

TEST_F(RowFixture, ActiveChildrenFollowEachOtherFromTheLeftEdgeCentredOnTheHeight) {
    RectTransform& first = Child({100.0f, 100.0f});
    RectTransform& hidden = Child({100.0f, 100.0f});
    hidden.gameObject().SetActive(false);
    // A pivot in the upper left corner shows that edges are placed, not pivots. With the row's
    // left edge at -300 and padding 20, the first child spans -280 to -180, this one -170 to 30,
    // and the last starts at 40. A height of 60 centred on 0 puts the bottom at -30.
    RectTransform& wide = Child({200.0f, 60.0f}, {0.0f, 1.0f});
    RectTransform& last = Child({100.0f, 80.0f});
    layout.SetLayoutHorizontal();

    struct Case {
        const RectTransform* child;
        Vector2 lowerLeft;
    };
    for (const Case& c :
         {Case{&first, {-280.0f, -50.0f}}, Case{&wide, {-170.0f, -30.0f}}, Case{&last, {40.0f, -40.0f}}}) {
        const Vector2 at = LowerLeft(*c.child);
        EXPECT_NEAR(at.x, c.lowerLeft.x, 1e-3f) << c.child->gameObject().Name();
        EXPECT_NEAR(at.y, c.lowerLeft.y, 1e-3f) << c.child->gameObject().Name();
    }
    EXPECT_EQ(LowerLeft(hidden).x, -50.0f) << "an inactive child keeps its place and takes none";
}

TEST_F(RowFixture, TheRowIsLaidOutAgainAtTheEndOfAFrameAfterItsChildrenChange) {
    RectTransform& first = Child({100.0f, 100.0f});
    RectTransform& second = Child({100.0f, 100.0f});
    world.Step(0.1f);
    EXPECT_NEAR(LowerLeft(second).x, -170.0f, 1e-3f);

    first.gameObject().SetActive(false);
    world.Step(0.1f);
    EXPECT_NEAR(LowerLeft(second).x, -280.0f, 1e-3f) << "the second moves into the free place";
    // Joins the row behind the second child, which now spans -280 to -180, so it starts at -170.
    RectTransform& added = Child({100.0f, 100.0f});
    world.Step(0.1f);
    EXPECT_NEAR(LowerLeft(added).x, -170.0f, 1e-3f);
}

// Once a row stands still it is not laid out again until something it reads changes; each change is
// still laid out at the end of the frame it happened in.
struct RowChange {
    // Becomes part of the test's name, so it can't hold spaces and must differ between entries.
    const char* name;
    std::function<void(RowFixture&, RectTransform& a, RectTransform& b, RectTransform& c)> change;
    // Expected left edges of the second and third child after the change.
    float bLeft;
    float cLeft;
};

class RowChangeFixture : public RowFixture, public ::testing::WithParamInterface<RowChange> {};

TEST_P(RowChangeFixture, IsLaidOutInTheFrameOfTheChange) {
    RectTransform& a = Child({100.0f, 100.0f});
    RectTransform& b = Child({100.0f, 100.0f});
    RectTransform& c = Child({100.0f, 100.0f});
    // The second step passes with nothing changed, so the change below meets a row that already
    // stands still.
    world.Step(0.1f);
    world.Step(0.1f);
    ASSERT_NEAR(LowerLeft(b).x, -170.0f, 1e-3f);
    ASSERT_NEAR(LowerLeft(c).x, -60.0f, 1e-3f);

    GetParam().change(*this, a, b, c);
    world.Step(0.1f);
    EXPECT_NEAR(LowerLeft(b).x, GetParam().bLeft, 1e-3f);
    EXPECT_NEAR(LowerLeft(c).x, GetParam().cLeft, 1e-3f);
    // Every change leaves b 100 high in a row 100 high, so its bottom stays at -50, even for the
    // entry that moves b's pivot into the corner.
    EXPECT_NEAR(LowerLeft(b).y, -50.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RowChangeFixture,
    ::testing::Values(RowChange{"Nothing", [](RowFixture&, RectTransform&, RectTransform&, RectTransform&) {},
                                -170.0f, -60.0f},
                      RowChange{"WiderChild",
                                [](RowFixture&, RectTransform& a, RectTransform&, RectTransform&) {
                                    // The 50 extra units push both later children right: -280 +
                                    // 150 + 10 = -120, then -120 + 100 + 10 = -10.
                                    a.SetSizeDelta({150.0f, 100.0f});
                                },
                                -120.0f, -10.0f},
                      RowChange{"ChildMovedByHand",
                                [](RowFixture&, RectTransform&, RectTransform& b, RectTransform&) {
                                    // No size has changed, yet the layout has to notice the move
                                    // and put the child back.
                                    b.SetAnchoredPosition({0.0f, 0.0f});
                                },
                                -170.0f, -60.0f},
                      RowChange{"ChildPivot",
                                [](RowFixture&, RectTransform&, RectTransform& b, RectTransform&) {
                                    b.SetPivot({0.0f, 0.0f});
                                },
                                -170.0f, -60.0f},
                      RowChange{"Padding",
                                [](RowFixture& f, RectTransform&, RectTransform&, RectTransform&) {
                                    f.layout.padding = 40.0f;
                                },
                                -150.0f, -40.0f},
                      RowChange{"Spacing",
                                [](RowFixture& f, RectTransform&, RectTransform&, RectTransform&) {
                                    f.layout.spacing = 0.0f;
                                },
                                -180.0f, -80.0f},
                      RowChange{"Order",
                                [](RowFixture&, RectTransform&, RectTransform&, RectTransform& c) {
                                    // The order is now c, a, b: c starts at -280, a at -170 and b
                                    // at -60.
                                    c.SetAsFirstSibling();
                                },
                                -60.0f, -280.0f},
                      RowChange{"ChildDeactivated",
                                [](RowFixture&, RectTransform& a, RectTransform&, RectTransform&) {
                                    a.gameObject().SetActive(false);
                                },
                                -280.0f, -170.0f},
                      RowChange{"ChildTakenAway",
                                [](RowFixture&, RectTransform& a, RectTransform&, RectTransform&) {
                                    a.SetParent(nullptr);
                                },
                                -280.0f, -170.0f},
                      RowChange{"ChildDestroyed",
                                [](RowFixture&, RectTransform& a, RectTransform&, RectTransform&) {
                                    // The object is gone before the step, so a must not be read
                                    // after this.
                                    engine::Object::DestroyImmediate(&a.gameObject());
                                },
                                -280.0f, -170.0f},
                      RowChange{"WiderRow",
                                [](RowFixture& f, RectTransform&, RectTransform&, RectTransform&) {
                                    // The row grows on both sides of its centre: the left edge
                                    // moves to -400, the first child to -380, and b follows at
                                    // -270.
                                    f.row.SetSizeDelta({800.0f, 100.0f});
                                },
                                -270.0f, -160.0f}),
    [](const ::testing::TestParamInfo<RowChange>& change) { return std::string(change.param.name); });

} // namespace
