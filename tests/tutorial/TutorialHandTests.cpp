/*
 * Checks the show and hide cycle of the tutorial hand: its states, the delays between them, its
 * events and the target it follows. Show and Hide enter a passing state at once and reach the
 * final state after a delay, so the tests look at the state right after the call and again after
 * stepping the world. The fixture counts the show, hide and clear events, and the tests reset
 * these counters where earlier calls would blur the result.
 */
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "tutorial/TutorialHand.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using State = vyr::TutorialHand::TutorialHandState;

struct HandFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::GameController& game = app.MakeGameController();
    vyr::TutorialHand& hand = app.world.CreateGameObject("Hand").AddComponent<vyr::TutorialHand>();
    int shows = 0;
    int hides = 0;
    int clears = 0;

    HandFixture() {
        hand.hand = app.world.CreateGameObject("Graphic").transform();
        hand.circle = app.world.CreateGameObject("Circle").transform();
        hand.onShow.AddListener([this] { ++shows; });
        hand.onHide.AddListener([this] { ++hides; });
        hand.onClear.AddListener([this] { ++clears; });
    }
    // Steps in eighths of a second until the time is reached, so other lengths round up: 0.3 s
    // gives three steps, or 0.375 s, and 0.6 s gives five, or 0.625 s. An eighth is exact in
    // binary, so 0.5 s gives exactly four.
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.125f) {
            app.world.Step(0.125f);
        }
    }
};

TEST_F(HandFixture, ShowAndHideMoveThroughTheStatesWithTheirDelays) {
    struct Case {
        const char* name;
        State from;
        std::function<void(vyr::TutorialHand&)> act;
        State now;
        State later;
        int shows;
        int hides;
    };
    const auto show = [](vyr::TutorialHand& h) { h.Show(); };
    const auto hide = [](vyr::TutorialHand& h) { h.Hide(); };
    const Case cases[] = {
        {"show from none", State::None, show, State::BecomingVisible, State::Visible, 1, 0},
        {"show from hidden", State::Hidden, show, State::BecomingVisible, State::Visible, 1, 0},
        {"show when visible", State::Visible, show, State::Visible, State::Visible, 0, 0},
        {"show when becoming visible", State::BecomingVisible, show, State::BecomingVisible,
         State::BecomingVisible, 0, 0},
        {"hide when visible", State::Visible, hide, State::BecomingHidden, State::Hidden, 0, 1},
        {"hide from none", State::None, hide, State::BecomingHidden, State::Hidden, 0, 1},
        {"hide when hidden", State::Hidden, hide, State::Hidden, State::Hidden, 0, 0},
        {"hide when becoming hidden", State::BecomingHidden, hide, State::BecomingHidden,
         State::BecomingHidden, 0, 0},
        {"hide right after show", State::None,
         [](vyr::TutorialHand& h) {
             h.Show();
             h.Hide();
         },
         State::BecomingHidden, State::Hidden, 1, 1},
        {"show right after hide", State::Visible,
         [](vyr::TutorialHand& h) {
             h.Hide();
             h.Show();
         },
         State::BecomingVisible, State::Visible, 1, 1},
    };
    for (const Case& c : cases) {
        // Clearing first stops a delay left by the previous case, which could otherwise land in
        // this one. SetState then places the hand in the starting state without starting a delay,
        // which is why the cases that begin in a passing state are still in it after the wait.
        hand.Clear();
        hand.SetState(c.from);
        // Reset after the setup so that the counts cover the action alone.
        shows = hides = 0;
        c.act(hand);
        EXPECT_EQ(hand.CurrentState(), c.now) << c.name;
        Wait(0.6f);
        EXPECT_EQ(hand.CurrentState(), c.later) << c.name << ": a stopped delay does not land";
        EXPECT_EQ(shows, c.shows) << c.name;
        EXPECT_EQ(hides, c.hides) << c.name;
    }
}

TEST_F(HandFixture, AHiddenHandStaysHiddenInsteadOfRepeatingItsHideCycle) {
    hand.Show();
    Wait(0.5f);
    // Drops the counts of the showing phase. What follows must add exactly one hide and one clear,
    // even over the 3 s in which a repeating cycle would add more.
    hides = clears = 0;
    hand.Hide();
    Wait(0.3f);
    ASSERT_EQ(hand.CurrentState(), State::Hidden);
    Wait(3.0f);
    EXPECT_EQ(hand.CurrentState(), State::Hidden);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(hand.IsInvoking()) << "nothing left pending";
}

TEST_F(HandFixture, TheHandStartsHiddenOnce) {
    // Initialize alone starts the hiding; the test makes no call to Hide. The one hide counted
    // below is therefore the hand's own.
    hand.Initialize(game);
    Wait(0.3f);
    EXPECT_EQ(hand.CurrentState(), State::Hidden);
    Wait(2.0f);
    EXPECT_EQ(hides, 1);
    hand.Show();
    Wait(0.5f);
    EXPECT_EQ(hand.CurrentState(), State::Visible) << "a hidden hand shows again";
}

TEST_F(HandFixture, TheHandFollowsItsTargetUntilItHides) {
    engine::GameObject& target = app.world.CreateGameObject("Target");
    target.transform().SetPosition(engine::Vector3(1, 2, 0));
    hand.SetPosition(target.transform());
    EXPECT_EQ(hand.hand->position(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(hand.circle->position(), engine::Vector3(1, 2, 0));
    target.transform().SetPosition(engine::Vector3(3, 1, 0));
    app.world.Step(0.125f);
    EXPECT_EQ(hand.hand->position(), engine::Vector3(3, 1, 0));
    hand.Hide();
    // The target moves after Hide, so a hand that still held it would jump to (5, 5, 0) in the
    // next step.
    target.transform().SetPosition(engine::Vector3(5, 5, 0));
    app.world.Step(0.125f);
    EXPECT_EQ(hand.hand->position(), engine::Vector3(3, 1, 0)) << "hiding drops the target";
    // A plain position moves hand and circle once and leaves no target to follow.
    hand.SetPosition(engine::Vector3(-1, 0, 0));
    EXPECT_FALSE(hand.target);
    EXPECT_EQ(hand.circle->position(), engine::Vector3(-1, 0, 0));
}

TEST_F(HandFixture, ClearingStopsBothDelaysWithoutDeactivating) {
    hand.Show();
    hand.Clear();
    // This wait is longer than either delay, so a delay that survived Clear would have changed the
    // state from None by now.
    Wait(0.6f);
    EXPECT_EQ(hand.CurrentState(), State::None);
    EXPECT_TRUE(hand.gameObject().activeSelf());
}

} // namespace
