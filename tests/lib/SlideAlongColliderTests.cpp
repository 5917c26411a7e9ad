/*
 * Checks how SlideAlongCollider carries a body down a box collider and then hands it back to
 * physics. Slide makes the body kinematic and moves it frame by frame. The slide ends once the
 * body is below the box's lowest point or something else has made it dynamic, and gravity is then
 * switched on.
 */
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/SlideAlongCollider.h"

#include <gtest/gtest.h>

namespace {

struct SlideFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& slopeObject = engine::GameObject::Create("Slope");
    engine::BoxCollider& slope = slopeObject.AddComponent<engine::BoxCollider>();
    vyr::SlideAlongCollider& slide = slopeObject.AddComponent<vyr::SlideAlongCollider>();
    engine::GameObject& coin = engine::GameObject::Create("Coin");
    engine::Rigidbody& body = coin.AddComponent<engine::Rigidbody>();
    engine::BoxCollider& coinCollider = coin.AddComponent<engine::BoxCollider>();

    SlideFixture() {
        slope.size = {10.0f, 2.0f, 1.0f}; // lowest point at y = -1
        slide.boxCollider = &slope;
        slide.slideSpeedOverTime = engine::AnimationCurve::Constant(0.0f, 10.0f, 1.0f);
        // Gravity starts off, so finding it on later proves that the end of the slide set it.
        body.useGravity = false;
        coin.transform().SetPosition({0.0f, 0.5f, 0.0f});
        world.Step(0.25f);
    }
};

TEST_F(SlideFixture, SlidesDownUntilPastTheLowestPointThenDrops) {
    slide.Slide(coinCollider);
    EXPECT_TRUE(body.isKinematic);
    // Slide makes the first move within the call itself; no frame has passed yet.
    EXPECT_EQ(coin.transform().position(), engine::Vector3(0.0f, -0.25f, 0.0f));
    world.Step(0.25f);
    EXPECT_TRUE(body.isKinematic);
    world.Step(0.25f); // -1.25: below the slope
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(body.useGravity);
}

TEST_F(SlideFixture, ABodyMadeDynamicElsewhereEndsItsSlide) {
    slide.Slide(coinCollider);
    // Stands for other code taking the body over in mid-slide. The next frame notices the cleared
    // flag and switches gravity on.
    body.isKinematic = false;
    body.useGravity = false;
    world.Step(0.25f);
    EXPECT_TRUE(body.useGravity);
}

TEST_F(SlideFixture, RestartLeavesTheBodiesWhereTheyAre) {
    slide.slideSpeedOverTime = engine::AnimationCurve::Constant(0.0f, 10.0f, 0.0f); // never moves
    slide.Slide(coinCollider);
    world.Step(0.25f);
    EXPECT_EQ(coin.transform().position(), engine::Vector3(0.0f, 0.5f, 0.0f));
    slide.Restart();
    world.Step(0.25f);
    // Restart does not give the body back to physics: a frame later it is still kinematic.
    EXPECT_TRUE(body.isKinematic);
}

} // namespace
