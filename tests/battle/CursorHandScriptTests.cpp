/*
 * Checks the hand that stands in for the mouse cursor: it hides the system cursor, follows the
 * pointer in world space and sets an animator flag while the pointer is held. Presses go in
 * through the event system, and the hand reacts when the world steps.
 */
#include "battle/CursorHandScript.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Cursor.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RuntimeAnimatorController.h"
#include "engine/Screen.h"
#include "engine/World.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(CursorHandScriptTest, TheHandFollowsThePointerOnTheBoardAndPressesWhileHeld) {
    // Input, screen size and cursor visibility are shared by the whole process, so the test sets
    // its own values here and puts them back at the end.
    engine::Input::Reset();
    engine::Screen::SetResolution(1000, 1000);
    engine::World world;
    auto& events = world.CreateGameObject("Events").AddComponent<engine::EventSystem>();
    engine::GameObject& eye = world.CreateGameObject("Eye");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<engine::Camera>().orthographicSize = 10.0f;
    engine::GameObject& hand = world.CreateGameObject("Hand");
    auto& animator = hand.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->AddParameter("IsPressing", engine::AnimatorControllerParameterType::Bool);
    animator.SetRuntimeAnimatorController(controller);
    hand.AddComponent<vyr::CursorHandScript>();
    // The cursor is hidden as soon as the script is added, before any frame has run.
    EXPECT_FALSE(engine::Cursor::visible());

    // The camera shows 2 x 10 = 20 units over 1000 pixels, or 0.02 units a pixel. The pointer is
    // 250 pixels right of the centre, so the hand belongs at x = 250 x 0.02 = 5.
    events.Press(engine::Vector2{750.0f, 500.0f});
    world.Step(0.1f);
    EXPECT_TRUE(animator.GetBool("IsPressing"));
    EXPECT_NEAR(hand.transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(hand.transform().position().y, 0.0f, 1e-3f);
    // The hand stays on the board plane and does not take over the camera's depth of -10.
    EXPECT_EQ(hand.transform().position().z, 0.0f);
    events.Release();
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_FALSE(animator.GetBool("IsPressing"));

    engine::Cursor::SetVisible(true);
    engine::Input::Reset();
    engine::Screen::SetResolution(1080, 1920);
}

} // namespace
