/*
 * Drives a component that plays clips on an Animation and shows or hides its object. Calls go
 * straight to the component, while the world is stepped to advance clip time and before each check
 * that the object was hidden. The fixture wires the Animation in by hand, so every test starts
 * with two clips ready.
 */
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lib/AnimateMe.h"

#include <gtest/gtest.h>

namespace {

struct AnimateMeFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Chest");
    engine::Animation& clips = object.AddComponent<engine::Animation>();
    vyr::AnimateMe& animate = object.AddComponent<vyr::AnimateMe>();

    AnimateMeFixture() {
        clips.AddClip({"Open", 2.0f, false, {}});
        clips.AddClip({"Shake", 1.0f, false, {}});
        animate.animation = &clips;
    }
};

TEST_F(AnimateMeFixture, PlaysAndRestartsItsClips) {
    animate.Play("Open");
    world.Step(0.5f);
    EXPECT_TRUE(clips.IsPlaying("Open"));
    EXPECT_GT(clips.time(), 0.0f);
    // Hiding the object first shows that a restart also activates it again, besides rewinding the
    // clip to zero.
    object.SetActive(false);
    animate.RestartAnimation();
    EXPECT_TRUE(object.activeSelf());
    EXPECT_FLOAT_EQ(clips.time(), 0.0f);
}

TEST_F(AnimateMeFixture, ClipsCanHideItByName) {
    EXPECT_TRUE(animate.CallInvokable("Hide"));
    world.Step(0.1f);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(AnimateMeFixture, DisablingHidesUnlessToldNot) {
    animate.SetEnabled(false);
    world.Step(0.1f);
    EXPECT_FALSE(object.activeSelf());
    // The first half hid the object, so it is shown again, and the flag is cleared before the
    // second disabling, which reads it.
    object.SetActive(true);
    animate.hideOnDisable = false;
    animate.SetEnabled(true);
    animate.SetEnabled(false);
    world.Step(0.1f);
    EXPECT_TRUE(object.activeSelf());
}

} // namespace
