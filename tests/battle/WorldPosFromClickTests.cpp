/*
 * Checks how pointer presses become world points, and how a held drag acts as a joystick. A press,
 * move or release is queued on the event system and takes effect when the next frame is stepped,
 * so the tests alternate the two. The fixture records the points of the down, up and hit events in
 * lists, whose sizes tell how often each was raised. Input and screen size are static engine
 * state, which is why the fixture sets them up and puts them back.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "battle/WorldPosFromClick.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A 1000 x 1000 screen over a camera 10 units in front of a 20 x 20 board, one world unit per 50 pixels
// around the screen's centre; the presses go through the event system as a finger's would.
struct ClickFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameController& game = app.MakeGameController();
    engine::EventSystem& events = app.world.CreateGameObject("Events").AddComponent<engine::EventSystem>();
    engine::GameObject& board = app.world.CreateGameObject("Board");
    vyr::WorldPosFromClick& click = board.AddComponent<vyr::WorldPosFromClick>();
    std::vector<engine::Vector3> downs, ups, hits;

    ClickFixture() {
        engine::Input::Reset();
        engine::Screen::SetResolution(1000, 1000);
        // The game state is created and marked as started before the click script is initialised
        // and before the first press.
        game.gameState.emplace();
        game.gameState->isStarted = true;
        engine::GameObject& eye = app.world.CreateGameObject("Eye");
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = eye.AddComponent<engine::Camera>();
        // The orthographic size is half the visible height, so 20 units fill 1000 pixels, which
        // gives the 50 pixels per unit used by Pixel.
        camera.orthographicSize = 10.0f;
        click.rayCaster = camera;
        auto& collider = board.AddComponent<engine::BoxCollider>();
        // The board covers the whole view, so every press in these tests lands on the collider.
        collider.size = {20.0f, 20.0f, 1.0f};
        click.hitMe = collider;
        click.mousePointDown = app.world.CreateGameObject("Down").transform();
        click.mousePointUp = app.world.CreateGameObject("Up").transform();
        click.joystickGoal = app.world.CreateGameObject("Goal").transform();
        click.joystickRotation = app.world.CreateGameObject("Rotation").transform();
        click.onDown.AddListener([this](engine::Vector3 at) { downs.push_back(at); });
        click.onUp.AddListener([this](engine::Vector3 at) { ups.push_back(at); });
        click.onHit.AddListener([this](engine::Vector3 at) { hits.push_back(at); });
        click.Initialize(game);
    }
    ~ClickFixture() override {
        // Without this, a pointer still held or the square screen would carry over into later
        // tests in the same process.
        engine::Input::Reset();
        engine::Screen::SetResolution(1080, 1920);
    }
    void Frame() { app.world.Step(0.1f); }
    // Maps board units to pixels from the centre: (2, 1) becomes (600, 550).
    static engine::Vector2 Pixel(float x, float y) { return {500.0f + 50.0f * x, 500.0f + 50.0f * y}; }
};

TEST_F(ClickFixture, APressAndReleaseOnTheColliderReportTheirWorldPoints) {
    events.Press(Pixel(2.0f, 1.0f));
    Frame();
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_NEAR(downs[0].x, 2.0f, 1e-3f);
    EXPECT_NEAR(downs[0].y, 1.0f, 1e-3f);
    EXPECT_TRUE(click.mousePointDown->gameObject().activeSelf());
    EXPECT_FALSE(click.mousePointUp->gameObject().activeSelf());
    // The pointer moves while still held. The two hits expected below are the press frame and this
    // one.
    events.MoveTo(Pixel(3.0f, 1.0f));
    Frame();
    EXPECT_EQ(downs.size(), 1u) << "down only on the frame the press began";
    EXPECT_EQ(hits.size(), 2u) << "a hit on every held frame";
    events.Release();
    Frame();
    ASSERT_EQ(ups.size(), 1u);
    // The release gives no position of its own, so the up point is where the pointer last moved, x
    // = 3, and not the press point.
    EXPECT_NEAR(ups[0].x, 3.0f, 1e-3f);
    EXPECT_TRUE(click.mousePointUp->gameObject().activeSelf());
    EXPECT_FALSE(click.mousePointDown->gameObject().activeSelf());
}

TEST_F(ClickFixture, AShortJoystickDragShowsNoRotationAndALongOnePullsThePressMarker) {
    click.SetUseJoystick(true);
    click.joystickDistanceMax = 1.0f;
    click.joystickMoveSpeed = 2.0f;
    // Switched off beforehand so that the later check can only pass if the drag itself turns it
    // on.
    click.joystickRotation->gameObject().SetActive(false);
    events.Press(Pixel(0.0f, 0.0f));
    Frame();
    // 0.05 units is 2.5 pixels. The direction is still reported for so short a drag; only the
    // rotation object stays hidden.
    events.MoveTo(Pixel(0.05f, 0.0f));
    Frame();
    EXPECT_FALSE(click.joystickRotation->gameObject().activeSelf()) << "0.05 units is below 0.1";
    EXPECT_NEAR(click.joystickDirection.x, 0.05f, 1e-3f);
    events.MoveTo(Pixel(3.0f, 0.0f));
    Frame();
    EXPECT_TRUE(click.joystickRotation->gameObject().activeSelf());
    // The drag of 3 units is capped at 1, so the marker moves 1 x 2 x 0.1 = 0.2 units. The short
    // drag before must not have moved it, as even 0.01 more would break the tolerance.
    EXPECT_NEAR(click.mousePointDown->position().x, 1.0f * 2.0f * 0.1f, 1e-3f) << "max x speed x frame time";
    events.Release();
    Frame();
    // Letting go clears the direction, so no movement lingers after the joystick is released.
    EXPECT_EQ(click.joystickDirection, engine::Vector3());
    EXPECT_FALSE(click.mousePointDown->gameObject().activeSelf());
    EXPECT_FALSE(click.joystickRotation->gameObject().activeSelf());
}

} // namespace
