/*
 * Builds small paths from point objects and checks the distances, curve positions, bad indices and
 * drawn line of PathListScript, plus a teleporter's choice of path. Point appends to the path in
 * call order, and Curve bends the segment that begins at the given point. The curve positions are
 * computed by hand, so they pin the formula itself.
 */
#include "battle/PathListScript.h"
#include "battle/PathTeleporterScript.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/World.h"
#include "game/PathPointScript.h"

#include <gtest/gtest.h>

namespace {

struct PathFixture : ::testing::Test {
    engine::World world;
    vyr::PathListScript& path = world.CreateGameObject("Path").AddComponent<vyr::PathListScript>();

    // The returned reference is to the component, not to the list entry, so it stays usable while
    // PathList grows.
    vyr::PathPointScript& Point(engine::Vector3 at) {
        auto& point = world.CreateGameObject("Point", &path.transform()).AddComponent<vyr::PathPointScript>();
        point.transform().SetPosition(at);
        path.PathList.emplace_back(point);
        return point;
    }
    void Curve(vyr::PathPointScript& point, engine::Vector3 control) {
        engine::GameObject& object = world.CreateGameObject("Control", &path.transform());
        object.transform().SetPosition(control);
        point.controlPoint = object.transform();
    }
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(PathFixture, StraightAndCurvedSegmentsAgainstHandComputedPoints) {
    Point({0, 0, 0});
    vyr::PathPointScript& bend = Point({4, 3, 0});
    Point({6, 3, 0});
    Curve(bend, {5, 5, 0});
    EXPECT_FLOAT_EQ(path.GetPathDistance(0, 1), 5.0f);
    ExpectNear(path.GetBezierPosition(0, 1, 0.5f), {2, 1.5f, 0});
    ExpectNear(path.GetBezierPosition(0, 1, 1.5f), {4, 3, 0}); // clamped on a straight segment
    // (4,3) -> control (5,5) -> (6,3): at 0.5 the curve is at (5, 4); beyond 1 it goes past the end.
    ExpectNear(path.GetBezierPosition(1, 2, 0.5f), {5, 4, 0});
    // At 1.5 the weights of the three points are 0.25, -1.5 and 2.25: x = 1 - 7.5 + 13.5 = 7 and y
    // = 0.75 - 7.5 + 6.75 = 0.
    ExpectNear(path.GetBezierPosition(1, 2, 1.5f), {7, 0, 0});
    float tenPieces = 0.0f;
    for (int i = 0; i < 10; ++i) {
        tenPieces += engine::Vector3::Distance(path.GetBezierPosition(1, 2, i / 10.0f),
                                               path.GetBezierPosition(1, 2, (i + 1) / 10.0f));
    }
    // A curve's length is the sum of ten chords at steps of 0.1, not the exact arc, so another
    // number of pieces would change it.
    EXPECT_FLOAT_EQ(path.GetPathDistance(1, 2), tenPieces);
    EXPECT_GT(tenPieces, 2.0f) << "longer than the chord";
    ExpectNear(path.StartPosition(), {0, 0, 0});
    ExpectNear(path.SecondToLastPosition(), {4, 3, 0});
    ExpectNear(path.EndPosition(), {6, 3, 0});
}

TEST_F(PathFixture, BadIndicesGiveNoneZeroOrTheOrigin) {
    // Neither point lies at the origin, so the origin given for a bad index can't be mistaken for
    // a point of the path.
    Point({1, 1, 0});
    Point({2, 1, 0});
    EXPECT_EQ(path.GetPoint(-1), nullptr);
    EXPECT_EQ(path.GetPoint(path.Length()), nullptr);
    EXPECT_EQ(path.GetPathDistance(-1, 0), 0.0f);
    EXPECT_EQ(path.GetPathDistance(1, 2), 0.0f);
    ExpectNear(path.GetBezierPosition(0, 5, 0.5f), {0, 0, 0});
    EXPECT_FALSE(path.IsNullOrEmpty());
}

TEST_F(PathFixture, ATeleporterPicksOneOfItsDestinationsAndNoneWithout) {
    auto& teleporter = world.CreateGameObject("Teleporter").AddComponent<vyr::PathTeleporterScript>();
    EXPECT_EQ(teleporter.Type(), vyr::PathPointType::Teleporter);
    EXPECT_EQ(teleporter.GetRandomDestination(), nullptr);
    // A single destination leaves the random pick one possible outcome.
    teleporter.destinations.emplace_back(path);
    EXPECT_EQ(teleporter.GetRandomDestination(), &path);
}

TEST_F(PathFixture, FlowingColoursFeedTheLineAndAFixedColourStopsThem) {
    Point({0, 0, 0});
    Point({4, 0, 0});
    path.line = world.CreateGameObject("Line", &path.transform()).AddComponent<engine::LineRenderer>();
    EXPECT_GT(path.BuildLine(), 0);
    ASSERT_GE(path.line->positionCount(), 2) << "the line holds the path's points";
    ExpectNear(path.line->GetPosition(0), {0, 0, 0});
    ExpectNear(path.line->GetPosition(path.line->positionCount() - 1), {4, 0, 0});
    path.colors = {engine::Color::red(), engine::Color::blue()};
    path.useAnimatedGradient = true;
    path.SetupAnimatedGradient();
    EXPECT_EQ(path.gradient.entries.size(), 1u);
    // Two seconds of steps add entries to the one made by the setup, up to MaxKeys.
    for (int i = 0; i < 20; ++i) {
        world.Step(0.1f);
    }
    EXPECT_LE(path.gradient.entries.size(), vyr::AnimatedGradient::MaxKeys);
    EXPECT_GT(path.gradient.entries.size(), 1u);
    // Fixing the colour also disables the component, so the flowing colours stop feeding the line.
    path.SetPathColor(engine::Color::green());
    EXPECT_FALSE(path.enabled());
    EXPECT_EQ(path.line->startColor(), engine::Color::green());
}

} // namespace
