/*
 * Checks the positions that StalkerScreen works out for a marker following an object in the world.
 * The fixture sets up a camera 10 units in front of the goal, a portrait screen and an 800 by 600
 * root rect. Each conversion type then turns the goal's position into canvas, screen or world
 * coordinates.
 */
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/StalkerScreen.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using vyr::StalkerScreen;

struct ScreenFixture : ::testing::Test {
    // The resolution is static state and would otherwise carry over into later tests.
    ~ScreenFixture() override { engine::Screen::Reset(); }

    engine::World world;
    // A lambda without a declared return type returns by value, so std::ref is what keeps this
    // bound to the component itself and not to a copy.
    engine::Camera& camera = [] {
        engine::GameObject& object = engine::GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0.0f, 0.0f, -10.0f});
        return std::ref(object.AddComponent<engine::Camera>());
    }();
    engine::RectTransform& root = [] {
        auto& rect = *engine::RectTransform::Of(engine::RectTransform::Create("Root"));
        rect.SetSizeDelta({800.0f, 600.0f});
        return std::ref(rect);
    }();
    engine::GameObject& goal = engine::GameObject::Create("Creep");
    StalkerScreen& stalker = engine::GameObject::Create("Marker").AddComponent<StalkerScreen>();

    ScreenFixture() {
        engine::Screen::SetResolution(1080, 1920);
        stalker.rootCanvasRect = &root;
        stalker.SetTarget(goal.transform());
        world.Step(0.1f); // Start takes the main camera
    }
};

TEST_F(ScreenFixture, ViewPointsAreScaledToTheRootCanvas) {
    stalker.offset = {10.0f, 20.0f, 0.0f};
    // The goal is at the centre of the view, so half of 800 by 600 gives (400, 300), and the
    // offset is added to that. The z of 10 is the distance to the camera.
    EXPECT_EQ(stalker.targetPosition(), Vector3(410.0f, 320.0f, 10.0f));
}

TEST_F(ScreenFixture, ScreenConversionsUseItsCamera) {
    EXPECT_EQ(stalker.camera.get(), &camera);
    stalker.conversionType = StalkerScreen::ConversionType::WorldToScreen;
    EXPECT_EQ(stalker.targetPosition(), Vector3(540.0f, 960.0f, 10.0f));
    stalker.conversionType = StalkerScreen::ConversionType::ScreenToWorld;
    goal.transform().SetPosition({270.0f, 480.0f, 10.0f});
    // A quarter of the way across and up the screen. The view is 10 units high and 5.625 wide, so
    // the point lies a quarter of each, 2.5 and 1.40625, off the centre.
    EXPECT_EQ(stalker.targetPosition(), Vector3(-1.40625f, -2.5f, 0.0f));
}

TEST_F(ScreenFixture, WithoutATargetItAnswersItsOwnPosition) {
    // With the target gone, the marker's own position comes back without conversion.
    stalker.Stop();
    stalker.transform().SetPosition({7.0f, 8.0f, 9.0f});
    EXPECT_EQ(stalker.targetPosition(), Vector3(7.0f, 8.0f, 9.0f));
}

} // namespace
