/*
 * Tests an overlay that points at a part of the screen and blocks touches elsewhere. A focus goes
 * from hidden through fading in to visible and back through fading out, driven by world frames of
 * 0.05 seconds, and records its four events in a list. One fixture template serves the base focus,
 * the circle and the rounded rectangle. It hides the focus silently first, so each test begins
 * hidden with an empty event list.
 */
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "lib/TutorialFocus.h"
#include "lib/TutorialFocusArea.h"
#include "lib/TutorialFocusCircle.h"
#include "lib/TutorialFocusRoundedRect.h"
#include "lib/TutorialFocusTest.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using vyr::TutorialFocus;
using State = TutorialFocus::FocusState;

// A focus with a dimming image that catches touches and a frame image that does not.
template <class Focus>
struct FocusFixture : ::testing::Test {
    vyrtest::UiTestScene scene;
    // These members build on one another in the order written: the canvas needs the scene, the
    // focus object and the target need the canvas, and the images need the focus object.
    engine::Canvas& canvas = scene.AddCanvas("Overlay");
    engine::GameObject& object = engine::RectTransform::Create("Focus", &canvas.transform());
    Focus& focus = object.template AddComponent<Focus>();
    engine::Image& dim = object.template AddComponent<engine::Image>();
    engine::Image& frame = vyrtest::UiTestScene::AddImage(object.transform(), "Frame", 0, 0, 10, 10);
    engine::GameObject& target = engine::RectTransform::Create("Button", &canvas.transform());
    std::vector<std::string> events;

    FocusFixture() {
        // Must come before GetRequiredComponents, which sorts the images by this flag; otherwise
        // the frame would be listed as a blocking image too.
        frame.raycastTarget = false;
        focus.GetRequiredComponents();
        focus.onShow.AddListener([this] { events.push_back("show"); });
        focus.onShown.AddListener([this] { events.push_back("shown"); });
        focus.onHide.AddListener([this] { events.push_back("hide"); });
        focus.onHidden.AddListener([this] { events.push_back("hidden"); });
        // Without events, so that the list is still empty when the test starts.
        focus.HideImmediately(TutorialFocus::FocusEvents::DontFire);
        target.transform().SetPosition({100.0f, 200.0f, 0.0f});
        scene.world.Step(0.05f);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.world.Step(0.05f);
        }
    }
    Vector3 Position() const { return object.transform().position(); }
};

using BaseFocus = FocusFixture<TutorialFocus>;
using CircleFocus = FocusFixture<vyr::TutorialFocusCircle>;
using RectFocus = FocusFixture<vyr::TutorialFocusRoundedRect>;

TEST_F(BaseFocus, TheListsHoldEveryImageAndTheBlockingOnes) {
    EXPECT_EQ(focus.listImages.size(), 2u);
    // Stops here on a wrong size, since the next line reads the first entry.
    ASSERT_EQ(focus.listBlocks.size(), 1u);
    EXPECT_EQ(focus.listBlocks[0].get(), &dim);
    EXPECT_EQ(focus.rectTransform.get(), engine::RectTransform::Of(object));
}

TEST_F(BaseFocus, AFadeInTakesAQuarterSecond) {
    focus.Show(Vector3(5.0f, 6.0f, 0.0f));
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(dim.raycastTarget);
    EXPECT_FALSE(frame.raycastTarget); // only the blocking images catch touches
    EXPECT_EQ(Position(), Vector3(5.0f, 6.0f, 0.0f));
    EXPECT_EQ(focus.CurrentState(), State::FadeIn);
    // Four frames are 0.2 seconds, still short of the quarter second; the fifth completes it.
    Frames(4);
    EXPECT_EQ(focus.CurrentState(), State::FadeIn);
    Frames(1);
    EXPECT_EQ(focus.CurrentState(), State::Visible);
    // Further frames must not send shown a second time.
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"show", "shown"}));
    // Fully shown means an alpha of 0.2 and not 1, for blocking and other images alike.
    EXPECT_EQ(dim.color(), engine::Color(0.0f, 0.0f, 0.0f, 0.2f));
    EXPECT_EQ(frame.color(), engine::Color(0.0f, 0.0f, 0.0f, 0.2f));
}

TEST_F(BaseFocus, HidingHalfwayFadesOutFromWhereItGot) {
    focus.Show(Vector3::zero());
    Frames(2); // fade at 0.4
    focus.Hide();
    EXPECT_EQ(focus.CurrentState(), State::FadeOut);
    Frames(1);
    // Two frames in reach 0.1 / 0.25 = 0.4, and one frame out takes 0.2 away again. Fading out
    // from full strength would leave 0.8 here.
    EXPECT_NEAR(focus.fadeCurrent, 0.2f, 1e-5f);
    // Touches stay blocked during the fade out and are released only once the focus is hidden.
    EXPECT_TRUE(dim.raycastTarget);
    Frames(1);
    EXPECT_EQ(focus.CurrentState(), State::Hidden);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(dim.raycastTarget);
    // shown is missing because the focus never became fully visible.
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide", "hidden"}));
}

TEST_F(BaseFocus, ShowingAgainWhileFadingInChangesNothing) {
    focus.Show(Vector3(1.0f, 1.0f, 0.0f));
    Frames(1);
    // The whole call is ignored while fading in, the new position included.
    focus.Show(Vector3(9.0f, 9.0f, 0.0f));
    EXPECT_EQ(Position(), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(events, (std::vector<std::string>{"show"}));
}

TEST_F(BaseFocus, HidingAFocusThatIsHiddenAndInactiveLeavesItHidden) {
    focus.Hide();
    EXPECT_EQ(focus.CurrentState(), State::Hidden);
    EXPECT_FALSE(focus.IsVisible());
    // Hiding what is already hidden sends neither hide nor hidden.
    EXPECT_TRUE(events.empty());
    // It still shows normally afterwards.
    focus.Show(Vector3::zero());
    EXPECT_EQ(focus.CurrentState(), State::FadeIn);
}

TEST_F(BaseFocus, ImmediateShowAndHideSkipTheFade) {
    focus.ShowImmediately(TutorialFocus::FocusEvents::Fire);
    EXPECT_EQ(focus.CurrentState(), State::Visible);
    EXPECT_EQ(dim.color(), engine::Color(0.0f, 0.0f, 0.0f, 0.2f));
    focus.HideImmediately(TutorialFocus::FocusEvents::DontFire);
    EXPECT_EQ(focus.CurrentState(), State::Hidden);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(dim.raycastTarget);
    EXPECT_EQ(dim.color(), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The immediate show sends only shown, without a show before it, and the silent hide adds
    // nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"shown"}));
    // This variant does send its event, even though the focus is hidden already.
    focus.DebugHideImmediately();
    EXPECT_EQ(events.back(), "hidden");
}

TEST_F(BaseFocus, FollowsItsTargetUntilPlacedByPosition) {
    focus.Show(Vector3::zero());
    // Passing a transform places the focus at once and keeps following it in later frames.
    focus.SetPosition(target.transform());
    EXPECT_EQ(Position(), Vector3(100.0f, 200.0f, 0.0f));
    target.transform().SetPosition({300.0f, 50.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(Position(), Vector3(300.0f, 50.0f, 0.0f));
    // Passing a plain position drops the target, so its next move must have no effect.
    focus.SetPosition(Vector3(1.0f, 2.0f, 0.0f));
    target.transform().SetPosition({400.0f, 60.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(Position(), Vector3(1.0f, 2.0f, 0.0f));
}

TEST_F(BaseFocus, ADestroyedTargetEndsTheFollowing) {
    focus.Show(Vector3::zero());
    focus.SetPosition(target.transform());
    engine::Object::Destroy(&target);
    // Lets the focus update with its target gone; it should stay at the last position it had.
    Frames(2);
    EXPECT_EQ(Position(), Vector3(100.0f, 200.0f, 0.0f));
}

TEST_F(CircleFocus, ACircleFollowsItsTargetAtItsRadius) {
    focus.Show(target.transform(), 300.0f);
    Frames(1);
    const engine::Rect rect = engine::RectTransform::Of(object)->rect();
    // The radius value is used directly as width and height, so 300 gives a rectangle 300 wide and
    // not 600.
    EXPECT_FLOAT_EQ(rect.width, 300.0f);
    EXPECT_FLOAT_EQ(rect.height, 300.0f);
    target.transform().SetPosition({120.0f, 80.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(Position(), Vector3(120.0f, 80.0f, 0.0f));
}

TEST_F(CircleFocus, ShowingACircleAgainStillTakesTheNewSizeAndTarget) {
    focus.Show(target.transform(), 300.0f);
    engine::GameObject& other = engine::RectTransform::Create("Other", &canvas.transform());
    other.transform().SetPosition({7.0f, 8.0f, 0.0f});
    // Sent while still fading in. The circle takes the new radius and target even then, unlike the
    // rounded rectangle, but the fade goes on and show is not sent again.
    focus.Show(other.transform(), 150.0f);
    EXPECT_FLOAT_EQ(focus.radius, 150.0f);
    EXPECT_EQ(focus.target.get(), &other.transform());
    EXPECT_EQ(events, (std::vector<std::string>{"show"}));
}

TEST_F(RectFocus, ARoundedRectangleFollowsItsTargetAtItsSize) {
    focus.Show(target.transform(), engine::Vector2(200.0f, 80.0f));
    EXPECT_EQ(focus.CurrentState(), State::FadeIn);
    Frames(1);
    const engine::Rect rect = engine::RectTransform::Of(object)->rect();
    EXPECT_FLOAT_EQ(rect.width, 200.0f);
    EXPECT_FLOAT_EQ(rect.height, 80.0f);
    focus.Show(target.transform(), engine::Vector2(10.0f, 10.0f)); // ignored while fading in
    // The ignored call must leave the size alone as well as the fade.
    EXPECT_EQ(focus.size, engine::Vector2(200.0f, 80.0f));
    target.transform().SetPosition({50.0f, 60.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(Position(), Vector3(50.0f, 60.0f, 0.0f));
}

TEST_F(RectFocus, SizeSettersChangeTheirParts) {
    // One number sets both sides; the setters below change one side and leave the other.
    focus.SetSize(30.0f);
    EXPECT_EQ(focus.size, engine::Vector2(30.0f, 30.0f));
    focus.SetWidth(40.0f);
    focus.SetHeight(50.0f);
    EXPECT_EQ(focus.size, engine::Vector2(40.0f, 50.0f));
    focus.SetSize(1.0f, 2.0f);
    EXPECT_EQ(focus.size, engine::Vector2(1.0f, 2.0f));
}

TEST_F(BaseFocus, TheDeveloperToggleShowsAndHidesTheFocus) {
    focus.ShowImmediately(TutorialFocus::FocusEvents::DontFire);
    focus.HideImmediately(TutorialFocus::FocusEvents::DontFire);
    auto& toggle = engine::GameObject::Create("Toggle").AddComponent<vyr::TutorialFocusTest>();
    toggle.testFocus = &focus;
    // The toggle was already enabled when it was added, before it had a focus to work on.
    // Switching it off and on makes it react again, now with the focus set.
    toggle.SetEnabled(false);
    toggle.SetEnabled(true);
    EXPECT_TRUE(object.activeSelf());
    // Skips the rest of the fade in, so that disabling the toggle starts from a fully visible
    // focus.
    focus.ShowImmediately(TutorialFocus::FocusEvents::DontFire);
    toggle.SetEnabled(false);
    EXPECT_EQ(focus.CurrentState(), State::FadeOut);
}

TEST_F(BaseFocus, AnAreaLetsTouchesThroughItsClearPixels) {
    auto& area = dim.gameObject().AddComponent<vyr::TutorialFocusArea>();
    // Set before the frame below, in which the area has to pass the value on to its image.
    area.AlphaThreshold = 0.3f;
    focus.ShowImmediately(TutorialFocus::FocusEvents::DontFire);
    Frames(1);
    // The image ignores touches on pixels with an alpha below this threshold, which is what lets
    // them through the clear part.
    EXPECT_FLOAT_EQ(dim.alphaHitTestMinimumThreshold, 0.3f);
}

} // namespace
