/*
 * Checks how a boss wave's start and end reach the overlay and the colour of the stage's paths.
 * The fixture links the menu and the stage to the game controller, and the effects controller gets
 * only that game controller, so it has to find overlay and path through it. The tests then call
 * the wave events directly and read back the overlay's active flag, its Hide trigger and the
 * line's start colour. No frame is stepped, so the end of the hide animation is played by calling
 * its event by name.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "battle/BossFXController.h"
#include "battle/PathListScript.h"
#include "battle/StageScript.h"
#include "battle/UI_BossFX.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/RuntimeAnimatorController.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The level manager's boss visuals with the in-game overlay and a stage with one path.
struct BossFXFixture : ::testing::Test {
    // Members are initialised in the order they are declared, so the app world has to stay first:
    // the objects below are created in it.
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameController& game = app.MakeGameController();
    vyr::InGameMenu& menu = app.world.CreateGameObject("Menu").AddComponent<vyr::InGameMenu>();
    engine::GameObject& overlayObject = app.world.CreateGameObject("BossOverlay");
    vyr::UI_BossFX& overlay = overlayObject.AddComponent<vyr::UI_BossFX>();
    engine::Animator& animator = overlayObject.AddComponent<engine::Animator>();
    vyr::StageScript& stage = app.world.CreateGameObject("Stage_1").AddComponent<vyr::StageScript>();
    vyr::PathListScript& path = app.world.CreateGameObject("Path").AddComponent<vyr::PathListScript>();
    vyr::BossFXController& fx = app.world.CreateGameObject("BossFX").AddComponent<vyr::BossFXController>();

    BossFXFixture() {
        auto hideOnly = std::make_shared<engine::RuntimeAnimatorController>();
        // The controller has this one parameter and no states or transitions are added, so a
        // trigger that was set can still be read back.
        hideOnly->AddParameter("Hide", engine::AnimatorControllerParameterType::Trigger);
        animator.SetRuntimeAnimatorController(hideOnly);
        overlay.animator = animator;
        // The overlay goes to the menu and not to the effects controller; the check on UI() proves
        // that it is found this way.
        menu.bossFX = overlay;
        game.inGameMenu = menu;
        path.line = path.gameObject().AddComponent<engine::LineRenderer>();
        stage.pathList.emplace_back(path);
        game.stageActive = stage;
        stage.gameController = game;
        overlay.Initialize(game);
        fx.Initialize(game);
        // Pure red serves as the marker colour: a path counts as tinted when its start colour
        // equals it.
        fx.pathColorOverride = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    }
    bool HideSet() const { return animator.GetBool(overlay.triggerHide.parameterHash); }
    engine::Color PathColor() const { return path.line->startColor(); }
};

TEST_F(BossFXFixture, ABossWaveShowsTheOverlayAndTintsThePaths) {
    EXPECT_FALSE(overlayObject.activeSelf()) << "hidden from the start";
    fx.OnBossStage();
    EXPECT_TRUE(overlayObject.activeSelf());
    EXPECT_EQ(PathColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(fx.UI(), &overlay);
    EXPECT_EQ(fx.Path(), &path);
}

TEST_F(BossFXFixture, TheBossWavesEndPlaysTheHideAnimationWhichHidesTheOverlay) {
    // Both endings run on the same fixture, so the second pass also proves that a hidden overlay
    // can be shown, and its paths tinted, once more.
    for (const bool defeated : {true, false}) {
        fx.OnBossStage();
        if (defeated) {
            fx.OnBossDefeated();
        } else {
            fx.OnPlayerLost();
        }
        EXPECT_TRUE(HideSet());
        EXPECT_NE(PathColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f)) << "the paths' own colour";
        // Stands in for the animation event. Until it is called the overlay is only asked to hide;
        // this call switches the object off.
        EXPECT_TRUE(overlay.CallInvokable("AnimationEvent_Hide"));
        EXPECT_FALSE(overlayObject.activeSelf());
    }
}

TEST_F(BossFXFixture, AnEndWhileHiddenDoesNothing) {
    fx.OnBossDefeated();
    EXPECT_FALSE(overlayObject.activeSelf());
    // Showing the overlay after the ignored end would reveal a trigger that had been stored while
    // it was hidden, which would hide the new boss wave's overlay at once.
    fx.OnBossStage();
    EXPECT_FALSE(HideSet()) << "no trigger left over from the hidden overlay";
}

} // namespace
