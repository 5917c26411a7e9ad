/*
 * Checks how the tutorial overlay steers its parts: a circular and a rounded focus, a pressing
 * hand and a text. The fixture builds the parts under a canvas, connects them to the overlay,
 * initialises it and steps the world until the hand has finished hiding. The tests then begin or
 * end a focus and read the states of the parts, which change within the call, while the fades and
 * the hand's delays need further steps.
 */
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "lib/SetTextUI.h"
#include "lib/TutorialFocusCircle.h"
#include "lib/TutorialFocusRoundedRect.h"
#include "tutorial/TutorialHandPress.h"
#include "tutorial/UI_Tutorial.h"

#include <gtest/gtest.h>

namespace {

using HandState = vyr::TutorialHand::TutorialHandState;
using FocusState = vyr::TutorialFocus::FocusState;

// Members are initialised in the order of declaration: the world in app has to exist before the
// objects, and canvas before the overlay, button and other object that become its children.
struct OverlayFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::GameController& game = app.MakeGameController();
    engine::GameObject& canvas = engine::RectTransform::Create("UI");
    vyr::UI_Tutorial& overlay =
        engine::RectTransform::Create("Tutorial", &canvas.transform()).AddComponent<vyr::UI_Tutorial>();
    engine::GameObject& button = engine::RectTransform::Create("Button", &canvas.transform());
    engine::GameObject& other = engine::RectTransform::Create("Other", &canvas.transform());
    int clears = 0;

    // Creates a child object of the overlay that carries the wanted component, and returns that
    // component for further wiring.
    template <class T>
    T& Part(const char* name) {
        auto& part = engine::RectTransform::Create(name, &overlay.transform()).AddComponent<T>();
        return part;
    }
    OverlayFixture() {
        canvas.AddComponent<engine::Canvas>();
        auto& circle = Part<vyr::TutorialFocusCircle>("Circle");
        circle.gameObject().AddComponent<engine::Image>();
        // The image is added after the focus component, so the component is asked to look up what
        // it requires once the image is there. The rounded focus follows the same order.
        circle.GetRequiredComponents();
        auto& rounded = Part<vyr::TutorialFocusRoundedRect>("Rounded");
        rounded.gameObject().AddComponent<engine::Image>();
        rounded.GetRequiredComponents();
        auto& hand = Part<vyr::TutorialHandPress>("Hand");
        hand.hand = engine::RectTransform::Create("Graphic", &hand.transform()).transform();
        hand.onClear.AddListener([this] { ++clears; });
        auto& text = Part<vyr::SetTextUI>("Text");
        text.textUI = text.gameObject().AddComponent<engine::Text>();
        overlay.focusCircle = circle;
        overlay.focusRect = rounded;
        overlay.pressingHand = hand;
        overlay.setText = text;
        // Away from the button, so that a hand left at the old target fails the position check.
        other.transform().SetPosition(engine::Vector3(5, 5, 0));
        // Comes after all parts are connected. The two steps that follow give the hand the half
        // second in which it becomes hidden, the state from which the tests start.
        overlay.Initialize(game);
        app.world.Step(0.25f);
        app.world.Step(0.25f);
    }
};

TEST_F(OverlayFixture, TheOverlayStartsWithItsHandHiddenAndNoText) {
    EXPECT_EQ(overlay.pressingHand->CurrentState(), HandState::Hidden);
    EXPECT_FALSE(overlay.setText->gameObject().activeSelf());
}

TEST_F(OverlayFixture, APressingHandOnANewTargetRestartsThere) {
    overlay.BeginFocusCircle(button.transform(), 120.0f, true);
    EXPECT_EQ(overlay.focusCircle->CurrentState(), FocusState::FadeIn);
    EXPECT_EQ(overlay.pressingHand->CurrentState(), HandState::BecomingVisible);
    app.world.Step(0.25f);
    app.world.Step(0.25f);
    ASSERT_EQ(overlay.pressingHand->CurrentState(), HandState::Visible);
    // Ignores the clears from the fixture and the first focus, so the count belongs to the change
    // of target.
    clears = 0;
    overlay.BeginFocusRounded(other.transform(), engine::Vector2(200, 80), true);
    EXPECT_EQ(clears, 1) << "cleared before it moved";
    // Target and position are right within the call, before another step; the hand then goes
    // through its showing delay again although it was already visible.
    EXPECT_EQ(overlay.pressingHand->target.get(), &other.transform());
    EXPECT_EQ(overlay.pressingHand->hand->position(), other.transform().position());
    EXPECT_EQ(overlay.pressingHand->CurrentState(), HandState::BecomingVisible);
    EXPECT_EQ(overlay.focusRect->CurrentState(), FocusState::FadeIn);
}

TEST_F(OverlayFixture, AFocusWithoutPointerLeavesTheHandAlone) {
    overlay.BeginFocusCircle(button.transform(), 80.0f, false);
    EXPECT_EQ(overlay.pressingHand->CurrentState(), HandState::Hidden);
}

TEST_F(OverlayFixture, EndAllClearsEveryPointer) {
    overlay.SetText("TUTORIAL_HINT");
    EXPECT_TRUE(overlay.setText->gameObject().activeSelf());
    overlay.BeginFocusCircle(button.transform(), 80.0f, true);
    // This second focus asks for no pointer, so the hand shown for the circle stays in use and
    // EndAll has both focus shapes, the hand and the text to end.
    overlay.BeginFocusRounded(button.transform(), engine::Vector2(10, 10), false);
    app.world.Step(0.25f);
    app.world.Step(0.25f);
    overlay.EndAll();
    EXPECT_EQ(overlay.pressingHand->CurrentState(), HandState::BecomingHidden);
    EXPECT_EQ(overlay.focusCircle->CurrentState(), FocusState::FadeOut);
    EXPECT_EQ(overlay.focusRect->CurrentState(), FocusState::FadeOut);
    EXPECT_FALSE(overlay.setText->gameObject().activeSelf());
}

} // namespace
