/*
 * Checks the conversions between world, viewport and screen points, the choice of the main camera
 * and the placing of a canvas in front of a camera. The tests share a 1080 by 1920 screen and a
 * tagged camera at z = -10 that looks along +z, so a point at z = 0 has depth 10.
 */
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/World.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

struct CameraFixture : ::testing::Test {
    CameraFixture() { engine::Screen::SetResolution(1080, 1920); }
    ~CameraFixture() override { engine::Screen::Reset(); }

    engine::World world;
    // Members are built in declaration order, so the world is there before the object. The
    // std::ref is needed because a lambda without a stated return type would return the camera by
    // value.
    Camera& camera = [] {
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0.0f, 0.0f, -10.0f});
        return std::ref(object.AddComponent<Camera>());
    }();
};

TEST_F(CameraFixture, TheTaggedCameraIsTheMainOne) {
    GameObject::Create("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camera);
    camera.gameObject().SetActive(false);
    // The untagged camera is still active, yet it does not step in.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraFixture, OrthographicConversionsMatchTheViewSize) {
    // Half the height is 5 units; the width is 5 * 1080 / 1920 = 2.8125 units each way.
    EXPECT_EQ(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}), Vector3(540.0f, 960.0f, 10.0f));
    EXPECT_EQ(camera.WorldToScreenPoint({2.8125f, 5.0f, 0.0f}), Vector3(1080.0f, 1920.0f, 10.0f));
    // The view is 10 units high, so y = -2.5 lies (5 - 2.5) / 10 = 0.25 of the way up.
    EXPECT_EQ(camera.WorldToViewportPoint({-2.8125f, -2.5f, 0.0f}), Vector3(0.0f, 0.25f, 10.0f));
    EXPECT_EQ(camera.ScreenToWorldPoint({270.0f, 480.0f, 10.0f}), Vector3(-1.40625f, -2.5f, 0.0f));
    EXPECT_EQ(camera.ViewportToScreenPoint({0.5f, 1.0f, 3.0f}), Vector3(540.0f, 1920.0f, 3.0f));
    const engine::Ray ray = camera.ScreenPointToRay({540.0f, 960.0f, 0.0f});
    EXPECT_EQ(ray.direction, Vector3::forward());
    // The ray starts on the near plane, not at the camera itself.
    EXPECT_EQ(ray.origin, Vector3(0.0f, 0.0f, -10.0f + camera.nearClipPlane));
}

TEST_F(CameraFixture, PerspectiveConversionsWidenWithDistance) {
    camera.orthographic = false;
    camera.fieldOfView = 90.0f; // the half height equals the distance
    EXPECT_EQ(camera.WorldToViewportPoint({0.0f, 10.0f, 0.0f}), Vector3(0.5f, 1.0f, 10.0f));
    // At depth 20 the half height is 20, so y = 10 gives (10 / 20 + 1) / 2 = 0.75.
    EXPECT_EQ(camera.WorldToViewportPoint({0.0f, 10.0f, 10.0f}), Vector3(0.5f, 0.75f, 20.0f));
    EXPECT_EQ(camera.ViewportToWorldPoint({0.5f, 0.75f, 20.0f}), Vector3(0.0f, 10.0f, 10.0f));
}

TEST_F(CameraFixture, ACameraCanvasStandsInFrontOfItsCameraAndScalesPixelsToUnits) {
    GameObject& object = engine::RectTransform::Create("Canvas");
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetPlaneDistance(5.0f);
    canvas.SetWorldCamera(&camera);
    EXPECT_EQ(object.transform().position(), Vector3(0.0f, 0.0f, -5.0f));
    // 1920 pixels span 10 units.
    EXPECT_NEAR(object.transform().localScale().y, 10.0f / 1920.0f, 1e-7f);
    std::array<Vector3, 4> corners;
    engine::RectTransform::Of(object)->GetWorldCorners(corners);
    EXPECT_EQ(camera.WorldToScreenPoint(corners[2]), Vector3(1080.0f, 1920.0f, 5.0f));
}

} // namespace
