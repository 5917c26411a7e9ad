/*
 * Checks how Stalker moves its object after a target, frame by frame, for each way of moving.
 * Stalk sets the target, and the following frames approach it at constant speed, with smoothing or
 * in one jump. Filter adjusts the destination first, so ignored axes keep the follower's current
 * value. The fixture counts onDone events, which tell whether and how often an arrival is
 * reported.
 */
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/Stalker.h"

#include <gtest/gtest.h>

namespace {

using vyr::Stalker;

struct StalkerFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& follower = engine::GameObject::Create("Star");
    Stalker& stalker = follower.AddComponent<Stalker>();
    engine::GameObject& goal = engine::GameObject::Create("Goal");
    int done = 0;

    StalkerFixture() {
        goal.transform().SetPosition({3.0f, 0.0f, 0.0f});
        stalker.onDone.AddListener([this] { ++done; });
    }
    engine::Vector3 Position() const { return follower.transform().position(); }
    // Frames of 0.1 s: at the default speed of 3 units per second, each one covers 0.3 units.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.1f);
        }
    }
};

TEST_F(StalkerFixture, WithoutATargetNothingMoves) {
    Frames(3);
    EXPECT_EQ(Position(), engine::Vector3::zero());
    EXPECT_EQ(done, 0);
}

TEST_F(StalkerFixture, MovesAtConstantSpeedAndReportsWhileThere) {
    stalker.Stalk(goal.transform());
    Frames(5);
    EXPECT_EQ(Position(), engine::Vector3(1.5f, 0.0f, 0.0f));
    // The tenth frame reaches x = 3 but reports nothing yet. Reports come from the frames that
    // find the follower already there.
    Frames(5);
    EXPECT_EQ(Position(), engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(done, 0);
    Frames(3);
    EXPECT_EQ(done, 3); // every frame it stays, not once
}

TEST_F(StalkerFixture, FollowsAMovingTargetWithItsOffset) {
    stalker.offset = {0.0f, 1.0f, 0.0f};
    stalker.movementType = Stalker::MovementType::Instant;
    stalker.Stalk(goal.transform());
    Frames(1);
    EXPECT_EQ(Position(), engine::Vector3(3.0f, 1.0f, 0.0f));
    goal.transform().SetPosition({-2.0f, 0.0f, 5.0f});
    Frames(1);
    EXPECT_EQ(Position(), engine::Vector3(-2.0f, 1.0f, 5.0f));
    EXPECT_EQ(done, 0); // jumping never reports
    stalker.Stop();
    goal.transform().SetPosition({9.0f, 9.0f, 9.0f});
    // After Stop the goal's move to (9, 9, 9) has no effect.
    Frames(1);
    EXPECT_EQ(Position(), engine::Vector3(-2.0f, 1.0f, 5.0f));
}

TEST_F(StalkerFixture, SmoothingClosesInOnTheTarget) {
    stalker.movementType = Stalker::MovementType::SmoothDamp;
    stalker.speed = 4.0f;
    stalker.Stalk(goal.transform());
    Frames(1);
    const float first = Position().x;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 3.0f);
    // Smoothing slows down near the goal, so the check allows a distance of 0.1 and asks for at
    // least one report.
    Frames(30);
    EXPECT_NEAR(Position().x, 3.0f, 0.1f);
    EXPECT_GT(done, 0);
}

TEST_F(StalkerFixture, OnceJumpsAndKeepsTheMovementType) {
    // The jump happens within the call, with no frame in between.
    stalker.StalkAtOnce(goal.transform());
    EXPECT_EQ(Position(), engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(stalker.movementType, Stalker::MovementType::MoveTowards);
    goal.transform().SetPosition({3.0f, 3.0f, 0.0f});
    Frames(1);
    // The target is kept after the jump, and the next frame goes back to constant speed: 0.3 of
    // the 3 units up.
    EXPECT_EQ(Position(), engine::Vector3(3.0f, 0.3f, 0.0f));
}

TEST_F(StalkerFixture, ADestroyedTargetStopsTheFollowing) {
    stalker.Stalk(goal.transform());
    Frames(1);
    engine::Object::Destroy(&goal);
    // Gives the destruction a frame to take effect before the resting position is read.
    Frames(1);
    const engine::Vector3 stopped = Position();
    Frames(2);
    EXPECT_EQ(Position(), stopped);
}

// One row for Filter: the ignore flags, where the follower is, where it wants to go and the
// destination that should come out.
struct FilterCase {
    std::int32_t ignore;
    engine::Vector3 current;
    engine::Vector3 destination;
    engine::Vector3 expected;
};

TEST_F(StalkerFixture, IgnoredAxesShapeTheDestination) {
    // X, Y and Z keep the current coordinate, BelowY0 raises a negative y to 0, and LowerY refuses
    // a y below the current one. Y goes before BelowY0, so a wanted -5 becomes the current 2 and
    // not 0. BelowY0 switches LowerY off, so in the last row y may sink from 2 to 1.
    const FilterCase cases[] = {
        {Stalker::None, {1, 2, 3}, {4, 5, 6}, {4, 5, 6}},
        {Stalker::X | Stalker::Z, {1, 2, 3}, {4, 5, 6}, {1, 5, 3}},
        {Stalker::Y, {1, 2, 3}, {4, -5, 6}, {4, 2, 6}},
        {Stalker::BelowY0, {1, 2, 3}, {4, -5, 6}, {4, 0, 6}},
        {Stalker::LowerY, {1, 2, 3}, {4, 1, 6}, {4, 2, 6}}, // never down
        {Stalker::LowerY, {1, 2, 3}, {4, 7, 6}, {4, 7, 6}}, // up is fine
        {Stalker::Y | Stalker::BelowY0, {1, 2, 3}, {4, -5, 6}, {4, 2, 6}},
        {Stalker::BelowY0 | Stalker::LowerY, {1, 2, 3}, {4, 1, 6}, {4, 1, 6}}, // BelowY0 wins
    };
    for (const FilterCase& c : cases) {
        stalker.ignore = c.ignore;
        EXPECT_EQ(stalker.Filter(c.current, c.destination), c.expected) << "ignore " << c.ignore;
    }
}

TEST_F(StalkerFixture, AVerticalFollowerOnlyRises) {
    stalker.ignore = Stalker::X | Stalker::Z | Stalker::LowerY;
    stalker.movementType = Stalker::MovementType::Instant;
    stalker.Stalk(goal.transform());
    goal.transform().SetPosition({5.0f, 4.0f, 5.0f});
    Frames(1);
    EXPECT_EQ(Position(), engine::Vector3(0.0f, 4.0f, 0.0f));
    // The goal drops to y = 1, but LowerY holds the follower at 4. X and z have stayed at 0
    // throughout.
    goal.transform().SetPosition({5.0f, 1.0f, 5.0f});
    Frames(1);
    EXPECT_EQ(Position(), engine::Vector3(0.0f, 4.0f, 0.0f));
}

} // namespace
