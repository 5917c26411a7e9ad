/*
 * These tests pin the grid's conventions: how points are written and measured, which way each
 * direction moves a point, and how directions turn. Tables list the expected result for each
 * direction, including the invalid one, and a loop compares every row with the functions.
 */
#include "lib/Directional.h"
#include "lib/Point2D.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using vyr::Direction;
using vyr::Directional;
using vyr::Point2D;

TEST(Point2D, TextDistanceAndShift) {
    EXPECT_EQ(Point2D(3, 5).ToString(), "3 5");
    // The distance is the sum of both axis differences, |1 - 4| + |1 + 3| = 3 + 4 = 7; a straight
    // line would give 5.
    EXPECT_EQ(Point2D::Distance(Point2D(1, 1), Point2D(4, -3)), 7.0f);
    struct Case {
        Direction dir;
        int x;
        int y;
    };
    // Up raises y and Down lowers it. The invalid direction leaves the point where it is.
    const std::vector<Case> cases = {
        {Direction::Left, -1, 0}, {Direction::Up, 0, 1},      {Direction::Right, 1, 0},
        {Direction::Down, 0, -1}, {Direction::Invalid, 0, 0},
    };
    for (const Case& c : cases) {
        const Point2D moved = vyr::Point2DDirection::ShiftPoint(Point2D(0, 0), c.dir);
        EXPECT_EQ(moved.x, c.x);
        EXPECT_EQ(moved.y, c.y);
    }
}

TEST(Directional, TurnsAndOpposites) {
    struct Case {
        Direction dir;
        Direction opposite;
        Direction clockWise;
        Direction counter;
    };
    // The columns are the direction, its opposite, and its clockwise and counterclockwise
    // neighbours. Turning the invalid direction leaves it invalid.
    const std::vector<Case> cases = {
        {Direction::Left, Direction::Right, Direction::Up, Direction::Down},
        {Direction::Up, Direction::Down, Direction::Right, Direction::Left},
        {Direction::Right, Direction::Left, Direction::Down, Direction::Up},
        {Direction::Down, Direction::Up, Direction::Left, Direction::Right},
        {Direction::Invalid, Direction::Down, Direction::Invalid, Direction::Invalid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Directional::GetOpposite(c.dir), c.opposite);
        EXPECT_EQ(Directional::ClockWise(c.dir), c.clockWise);
        EXPECT_EQ(Directional::CounterClockWise(c.dir), c.counter);
        // The flag reverses the turn, so true must agree with the counterclockwise function.
        EXPECT_EQ(Directional::ClockWise(c.dir, true), c.counter);
        EXPECT_EQ(Directional::ClockWise(c.dir, false), c.clockWise);
    }
}

} // namespace
