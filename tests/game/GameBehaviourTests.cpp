/*
 * Checks the base class of game components through a small subclass that counts its
 * initialisations. A component gets its game controller by Initialize, from the controller itself
 * or from a parent component, and from then on its running state and touch blocking follow that
 * controller. Without that call it stays idle and its button helpers have no effect.
 */
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "game/GameBehaviour.h"
#include "platform/AudioToolkit.h"
#include "services/AudioController.h"

#include <gtest/gtest.h>

namespace {

using vyrtest::AppWorld;

class Widget : public vyr::GameBehaviour {
public:
    int initialized = 0;

protected:
    void OnInitialize() override { ++initialized; }
};

// No controller is made and Initialize is not called, so the helpers have to cope with missing
// references: they return, and no sound is recorded.
TEST(GameBehaviour, WithoutControllersItIsNotRunningAndItsButtonsDoNothing) {
    AppWorld app;
    auto& widget = app.world.CreateGameObject("Widget").AddComponent<Widget>();
    EXPECT_FALSE(widget.IsRunning());
    EXPECT_TRUE(widget.IsNotRunning());
    EXPECT_EQ(widget.audioController(), nullptr);
    widget.PlayButtonSound();
    widget.BlockInteractionGenericButton();
    EXPECT_TRUE(platform::AudioToolkit::PlayedSounds().empty());
    EXPECT_EQ(widget.initialized, 0) << "a component never initialises itself";
}

TEST(GameBehaviour, RunsWhileTheGameStateIsStartedAndNotPaused) {
    AppWorld app;
    vyr::GameController& game = app.MakeGameController();
    auto& parent = app.world.CreateGameObject("Parent").AddComponent<Widget>();
    auto& child = app.world.CreateGameObject("Child").AddComponent<Widget>();
    // The parent has to be initialised first, since the child takes the controller from it.
    parent.Initialize(game);
    child.Initialize(parent);
    EXPECT_EQ(child.gameController.get(), &game) << "a child takes its parent's game controller";
    EXPECT_EQ(child.initialized, 1);

    struct Case {
        bool hasState, started, paused, running;
    };
    for (const Case c : {Case{false, false, false, false}, Case{true, false, false, false},
                         Case{true, true, true, false}, Case{true, true, false, true}}) {
        // Clearing first gives each case a fresh state. The first case keeps none, which must
        // count as not running.
        game.gameState.reset();
        if (c.hasState) {
            game.gameState.emplace();
            game.gameState->isStarted = c.started;
            game.gameState->isPaused = c.paused;
        }
        EXPECT_EQ(child.IsRunning(), c.running);
        EXPECT_EQ(child.IsNotRunning(), !c.running);
    }
}

TEST(GameBehaviour, ButtonsBlockTouchesForHalfASecondAndPlayTheButtonSound) {
    AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    auto& audio =
        app.world.CreateGameObject("Audio", &appController.transform()).AddComponent<vyr::AudioController>();
    // The audio controller is listed before the app object is activated, so activation finds it
    // already there.
    appController.appBehaviours.push_back(&audio);
    appController.gameObject().SetActive(true);
    vyr::GameController& game = app.MakeGameController();
    vyrtest::SteppedClock clock;
    // The blocker runs on a clock that the test moves, so no real waiting is involved.
    game.interactionBlocker.Initialize(&clock);
    auto& widget = app.world.CreateGameObject("Widget").AddComponent<Widget>();
    widget.Initialize(game);

    widget.PlayButtonSound();
    EXPECT_EQ(platform::AudioToolkit::PlayedSounds(), std::vector<std::string>{"sfx_regular_button_press"});

    widget.BlockInteractionGenericButton();
    EXPECT_TRUE(game.interactionBlocker.Blocked());
    EXPECT_EQ(game.interactionBlocker.BlockReason(), vyr::InteractionBlockReason::GenericButtonPress);
    clock.Advance(0.49);
    EXPECT_TRUE(game.interactionBlocker.Blocked());
    // The time is now 0.5 seconds, and the block must already be over at that exact moment.
    clock.Advance(0.01);
    EXPECT_FALSE(game.interactionBlocker.Blocked());
}

} // namespace
