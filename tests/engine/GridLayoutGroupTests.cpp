/*
 * Checks where grid and vertical layout groups place their children and how tall they make
 * themselves. Some tests call SetLayout directly and measure at once; others step the world and
 * let the groups lay themselves out at the end of a frame. The parameterised test first lets a
 * grid settle, then applies one change and compares the children's corners after a single further
 * frame. Positions are world coordinates with the root rectangle centred on the origin, so a
 * 500-wide grid runs from -250 to 250.
 */
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/World.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Sets the size delta, which is the full size only while the anchors coincide; under stretched
// anchors it is the difference from the parent's size.
RectTransform& Rect(const char* name, Vector2 size, RectTransform* parent = nullptr) {
    RectTransform& rect = *RectTransform::Of(RectTransform::Create(name, parent));
    rect.SetSizeDelta(size);
    return rect;
}

// Measures a world corner rather than the anchored position, so the expected numbers do not depend
// on the child's anchors or pivot.
Vector2 LowerLeft(const RectTransform& child) {
    std::array<Vector3, 4> corners;
    child.GetWorldCorners(corners);
    return {corners[0].x, corners[0].y};
}

// A 500-wide grid of 100 x 150 cells 20 apart: four to a row (4 x 100 + 3 x 20 = 460), rows centred.
TEST(GridLayoutGroup, CellsFillCentredRowsFromTheTopAndTheGridTakesTheirHeight) {
    engine::World world;
    RectTransform& holder = Rect("Grid", {500.0f, 0.0f});
    auto& grid = holder.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {100.0f, 150.0f};
    grid.spacing = {20.0f, 20.0f};
    grid.fitHeight = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i) {
        cells.push_back(&Rect("Cell", {10.0f, 10.0f}, &holder));
    }
    // An inactive child takes no cell, so the ones after it move up.
    cells[1]->gameObject().SetActive(false);
    grid.SetLayout();

    EXPECT_FLOAT_EQ(holder.rect().height, 2 * 170.0f) << "two rows, each with the gap after it";
    const float top = holder.rect().height / 2.0f;
    struct Case {
        int cell;
        Vector2 lowerLeft;
    };
    // The first row holds cells 0, 2, 3 and 4. It is 460 wide and starts at -230, with a step of
    // 120: -230, -110, 10, 130. Cell 5 is alone in the second row and centred, so its left edge is
    // at -50, and its bottom lies 150 + 20 + 150 = 320 below the top.
    for (const Case& c : {Case{0, {-230.0f, top - 150.0f}}, Case{3, {10.0f, top - 150.0f}},
                          Case{4, {130.0f, top - 150.0f}}, Case{5, {-50.0f, top - 320.0f}}}) {
        SCOPED_TRACE(c.cell);
        EXPECT_NEAR(LowerLeft(*cells[c.cell]).x, c.lowerLeft.x, 1e-3f);
        EXPECT_NEAR(LowerLeft(*cells[c.cell]).y, c.lowerLeft.y, 1e-3f);
        EXPECT_EQ(cells[c.cell]->rect().size(), Vector2(100.0f, 150.0f)) << "each cell takes the cell's size";
    }
}

TEST(GridLayoutGroup, ANarrowGridStillHoldsOneCellARow) {
    engine::World world;
    RectTransform& holder = Rect("Grid", {50.0f, 0.0f});
    auto& grid = holder.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {100.0f, 100.0f};
    grid.fitHeight = true;
    Rect("A", {1.0f, 1.0f}, &holder);
    Rect("B", {1.0f, 1.0f}, &holder);
    grid.SetLayout();
    // No 100-wide cell fits into 50, yet each row takes one: two rows of 100 with no spacing set.
    EXPECT_FLOAT_EQ(holder.rect().height, 200.0f);
}

// A panel of 500 x 400 with a grid filling it: 100 x 100 cells 20 apart, three of them in one row.
struct GridFixture : ::testing::Test {
    // Members are initialised in the order they are declared, and each needs the ones before it:
    // the world, then the panel, the grid's rectangle, the group on it and the children.
    engine::World world;
    RectTransform& panel = Rect("Panel", {500.0f, 400.0f});
    RectTransform& holder = [this]() -> RectTransform& {
        RectTransform& rect = Rect("Grid", {0.0f, 0.0f}, &panel);
        // Anchors on the parent's opposite corners make the rectangle follow the panel: a size
        // delta of 0 gives 500 x 400, and -250 gives a width of 250.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        return rect;
    }();
    engine::GridLayoutGroup& grid = [this]() -> engine::GridLayoutGroup& {
        auto& group = holder.gameObject().AddComponent<engine::GridLayoutGroup>();
        group.cellSize = {100.0f, 100.0f};
        group.spacing = {20.0f, 20.0f};
        return group;
    }();
    RectTransform& a = Rect("A", {10.0f, 10.0f}, &holder);
    RectTransform& b = Rect("B", {10.0f, 10.0f}, &holder);
    RectTransform& c = Rect("C", {10.0f, 10.0f}, &holder);
};

// Once a grid stands still it is laid out only when something it reads changes; each change is laid
// out at the end of the frame it happened in.
struct GridChange {
    // Becomes the suffix of the generated test's name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    std::function<void(GridFixture&)> change;
    Vector2 bLowerLeft;
    float cLeft;
};

// Joins the grid set-up with the parameter, so that the test body can hand itself to the change as
// a GridFixture.
class GridChangeFixture : public GridFixture, public ::testing::WithParamInterface<GridChange> {};

TEST_P(GridChangeFixture, IsLaidOutInTheFrameOfTheChange) {
    world.Step(0.1f);
    world.Step(0.1f);
    // Settled state: three cells take 3 x 100 + 2 x 20 = 340 and start at -170, which puts the
    // second at -50. The top is at 200, so the cells' bottoms are at 100.
    ASSERT_NEAR(LowerLeft(b).x, -50.0f, 1e-3f);
    ASSERT_NEAR(LowerLeft(b).y, 100.0f, 1e-3f);

    GetParam().change(*this);
    world.Step(0.1f);
    EXPECT_NEAR(LowerLeft(b).x, GetParam().bLowerLeft.x, 1e-3f);
    EXPECT_NEAR(LowerLeft(b).y, GetParam().bLowerLeft.y, 1e-3f);
    EXPECT_NEAR(LowerLeft(c).x, GetParam().cLeft, 1e-3f);
    // Read from the grid after the change, so the case with another cell size is held to the new
    // size.
    EXPECT_EQ(b.rect().size(), grid.cellSize);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GridChangeFixture,
    ::testing::Values(
        GridChange{"Nothing", [](GridFixture&) {}, {-50.0f, 100.0f}, 70.0f},
        GridChange{"ChildDeactivated",
                   [](GridFixture& f) { f.a.gameObject().SetActive(false); },
                   {-110.0f, 100.0f},
                   10.0f},
        GridChange{"ChildAdded",
                   [](GridFixture& f) {
                       // Four cells are 460 wide and start at -230, so the second is at -110 and
                       // the third at 10.
                       Rect("D", {1.0f, 1.0f}, &f.holder);
                   },
                   {-110.0f, 100.0f},
                   10.0f},
        GridChange{"ChildDestroyed",
                   [](GridFixture& f) { engine::Object::DestroyImmediate(&f.a.gameObject()); },
                   {-110.0f, 100.0f},
                   10.0f},
        GridChange{"ChildMovedByHand",
                   [](GridFixture& f) {
                       // Moving a child by hand does not last: the expected numbers are those of
                       // the unchanged grid.
                       f.b.SetAnchoredPosition({0.0f, 0.0f});
                   },
                   {-50.0f, 100.0f},
                   70.0f},
        GridChange{"ChildResizedByHand",
                   [](GridFixture& f) {
                       f.b.SetSizeDelta({10.0f, 10.0f});
                   },
                   {-50.0f, 100.0f},
                   70.0f},
        GridChange{"ChildPivot",
                   [](GridFixture& f) {
                       // The cell is placed by its edges, so another pivot must leave the corner
                       // where it was.
                       f.b.SetPivot({0.0f, 0.0f});
                   },
                   {-50.0f, 100.0f},
                   70.0f},
        GridChange{"Order", [](GridFixture& f) { f.c.SetAsFirstSibling(); }, {70.0f, 100.0f}, -170.0f},
        GridChange{"CellSize",
                   [](GridFixture& f) {
                       // 3 x 50 + 2 x 20 = 190, starting at -95 with a step of 70: -25 and 45. The
                       // bottom rises to 200 - 50 = 150.
                       f.grid.cellSize = {50.0f, 50.0f};
                   },
                   {-25.0f, 150.0f},
                   45.0f},
        GridChange{"Spacing",
                   [](GridFixture& f) {
                       f.grid.spacing = {0.0f, 0.0f};
                   },
                   {-50.0f, 100.0f},
                   50.0f},
        GridChange{"Padding", [](GridFixture& f) { f.grid.padding = 30.0f; }, {-50.0f, 70.0f}, 70.0f},
        GridChange{"NarrowerGrid",
                   [](GridFixture& f) {
                       // A width of 250 holds two cells (220) but not three (340). The second cell
                       // ends the first row at 10, and the third is centred alone in the next row
                       // at -50.
                       f.holder.SetSizeDelta({-250.0f, 0.0f});
                   },
                   {10.0f, 100.0f},
                   -50.0f},
        GridChange{"NarrowerParent",
                   [](GridFixture& f) {
                       // The grid itself is not touched here; its width falls to 250 through its
                       // anchors, with the same result as narrowing it directly.
                       f.panel.SetSizeDelta({250.0f, 400.0f});
                   },
                   {10.0f, 100.0f},
                   -50.0f}),
    [](const ::testing::TestParamInfo<GridChange>& change) { return std::string(change.param.name); });

TEST_F(GridFixture, FitsItsHeightAgainWhenARowIsAdded) {
    grid.fitHeight = true;
    world.Step(0.1f);
    world.Step(0.1f);
    // One row of 100 with its gap of 20.
    ASSERT_FLOAT_EQ(holder.rect().height, 120.0f);
    Rect("D", {1.0f, 1.0f}, &holder);
    Rect("E", {1.0f, 1.0f}, &holder);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(holder.rect().height, 240.0f) << "five cells take two rows of four";
}

// Grids one under the other: each starts where the one above ends, after a frame or two of layout.
TEST(VerticalLayoutGroup, StacksItsChildrenFromTheTopAndTakesTheirHeight) {
    engine::World world;
    RectTransform& list = Rect("List", {400.0f, 0.0f});
    list.gameObject().AddComponent<engine::VerticalLayoutGroup>().fitHeight = true;
    RectTransform& first = Rect("First", {400.0f, 120.0f}, &list);
    RectTransform& hidden = Rect("Hidden", {400.0f, 500.0f}, &list);
    hidden.gameObject().SetActive(false);
    RectTransform& second = Rect("Second", {300.0f, 80.0f}, &list);
    world.Step(0.1f);
    world.Step(0.1f);
    // 120 + 80; the hidden child's 500 is not counted.
    EXPECT_FLOAT_EQ(list.rect().height, 200.0f);
    EXPECT_NEAR(LowerLeft(first).y, 100.0f - 120.0f, 1e-3f);
    // The list's top is at 100: the first child ends at -20, and the second, 80 tall, ends at
    // -100.
    EXPECT_NEAR(LowerLeft(second).y, -100.0f, 1e-3f);
    EXPECT_NEAR(LowerLeft(second).x, -150.0f, 1e-3f) << "centred on the width";
}

} // namespace
