/*
 * Checks the orthographic size the stage camera picks for different screen shapes, and how a stage
 * may override it. The camera is added by the same MainGameScene call the game scene offers, then
 * a test sets a resolution, steps one frame and reads the size from the game's main camera.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "app/MainGameScene.h"
#include "battle/StageCamera.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "game/ArtSettings.h"
#include "game/IphoneXCameraFix.h"

#include <gtest/gtest.h>

namespace {

// The game scene's stage camera with its authored view, on a screen the test sizes.
struct StageCameraFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameController& game = app.MakeGameController();
    engine::GameObject& root = app.world.CreateGameObject("Root");
    vyr::MainGameScene::CameraView view;

    // The resolution is static state that outlives the fixture, so it is put back for the tests
    // that follow.
    ~StageCameraFixture() override { engine::Screen::SetResolution(1080, 1920); }

    // Adds a camera to the root on each call, so a test calls it once and keeps the reference.
    vyr::StageCamera& Camera() { return vyr::MainGameScene::AddStageCamera(root, game, view); }
    float SizeOn(int width, int height) {
        engine::Screen::SetResolution(width, height);
        // The new resolution reaches the camera's size in a frame step.
        app.world.Step(0.1f);
        return game.mainCamera->orthographicSize;
    }
};

TEST_F(StageCameraFixture, TallScreensGetALargerViewThatKeepsTheStageWidth) {
    Camera();
    struct Screen {
        int width;
        int height;
        float size;
    };
    for (const Screen s : {Screen{1080, 1920, 11.0f}, Screen{1080, 2160, 12.4f}, Screen{1080, 2340, 13.3f},
                           Screen{1125, 2436, 13.3f}}) {
        const float size = SizeOn(s.width, s.height);
        EXPECT_FLOAT_EQ(size, s.size) << s.width << "x" << s.height;
        // The orthographic size is half the view height, so width over height turns it into half
        // the width: 11 * 1080 / 1920 is about 6.19, and 13.3 * 1080 / 2340 about 6.14.
        const float halfWidth = size * static_cast<float>(s.width) / static_cast<float>(s.height);
        EXPECT_GE(halfWidth, 5.5f) << "the widest stage reaches 5.5 units from the middle";
    }
}

TEST_F(StageCameraFixture, AStageOverrideReachesOnlyTheFixOfItsAspectRatio) {
    vyr::StageCamera& camera = Camera();
    ASSERT_EQ(camera.screenFixes.size(), 2u);
    SizeOn(1000, 2170); // measured at 2.17
    camera.OverrideOrthographicSize(18.0f, 2.0f);
    EXPECT_FLOAT_EQ(SizeOn(1000, 2170), 13.3f) << "2.17 lies more than 0.1 from 2";
    // 2.15 is only 0.02 from the measured 2.17, so this override takes hold.
    camera.OverrideOrthographicSize(15.0f, 2.15f);
    EXPECT_FLOAT_EQ(SizeOn(1000, 2170), 15.0f);
}

TEST_F(StageCameraFixture, TheCameraTakesTheDarkThemesBackgroundAndMovesWithTheStageCamera) {
    // The art settings have to be in place before Initialize, which applies the background.
    game.artSettings = app.world.CreateGameObject("Art").AddComponent<vyr::ArtSettings>();
    game.artSettings->darkTheme.background = engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    vyr::StageCamera& camera = Camera();
    camera.Initialize(game);
    EXPECT_EQ(game.mainCamera->backgroundColor, engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(&game.mainCamera->gameObject(), &camera.gameObject());
}

} // namespace
