/*
 * Checks the bar around the stash: a marker for automatic merging, the texts for money, and the
 * trashcan. The fixture registers the merge controller with the game before the bar is
 * initialised. The marker is refreshed when HandleUpdate runs, so a changed switch or stage shows
 * after the next call, whereas the money texts and the trashcan respond directly to the calls that
 * report them.
 */
#include "app/GameController.h"
#include "battle/StageScript.h"
#include "engine/GameObject.h"
#include "lib/BigValue.h"
#include "towers/AutoMergeController.h"
#include "towers/StashUIController.h"
#include "towers/TowerWorld.h"
#include "towers/TrashScript.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Differs from a plain stage only in its answer to IsEventStage, so the marker test can blame that
// answer alone.
struct EventStage : vyr::StageScript {
    bool IsEventStage() const override { return true; }
};

struct StashBarFixture : ::testing::Test {
    vyrtest::TowerWorld w;
    vyr::StashUIController& bar =
        w.app.world.CreateGameObject("StashUI").AddComponent<vyr::StashUIController>();
    vyr::AutoMergeController& autoMerge =
        w.app.world.CreateGameObject("AutoMerge").AddComponent<vyr::AutoMergeController>();
    engine::GameObject& marker = w.app.world.CreateGameObject("AutoMergeMarker");

    StashBarFixture() {
        autoMerge.Initialize(w.game);
        w.game.autoMerge = autoMerge;
        bar.autoMergeVisuals = marker;
        bar.Initialize(w.game);
    }
};

TEST_F(StashBarFixture, TheAutoMergeMarkerShowsWhileTheSwitchIsOnAndNeverOnAnEventStage) {
    auto& regular = w.app.world.CreateGameObject("Stage_2").AddComponent<vyr::StageScript>();
    w.game.stageActive = regular;
    // The switch has not been touched yet, so the visible marker also shows that automatic merging
    // starts switched on.
    bar.HandleUpdate();
    EXPECT_TRUE(marker.activeSelf());
    autoMerge.SetAutoMergeEnabled(false);
    bar.HandleUpdate();
    EXPECT_FALSE(marker.activeSelf());

    // Switched on again so that the stage is the one reason left for hiding the marker.
    autoMerge.SetAutoMergeEnabled(true);
    auto& event = w.app.world.CreateGameObject("Event").AddComponent<EventStage>();
    w.game.stageActive = event;
    bar.HandleUpdate();
    EXPECT_FALSE(marker.activeSelf()) << "hidden on an event stage with the switch on";
}

TEST_F(StashBarFixture, MoneyTextsShowZeroButNoGainOfZeroAndNothingNegative) {
    std::vector<std::string> money;
    std::vector<std::string> gained;
    bar.onMoneyChanged.AddListener([&](std::string text) { money.push_back(text); });
    bar.onMoneyGained.AddListener([&](std::string text) { gained.push_back(text); });
    bar.UpdateMoney(vyr::BigValue(0.0));
    bar.UpdateMoney(vyr::BigValue(-5.0));
    bar.ShowMoneyGained(vyr::BigValue(0.0));
    bar.ShowMoneyGained(vyr::BigValue(-5.0));
    bar.ShowMoneyGained(vyr::BigValue(12.0));
    // Of 0 and -5 only the 0 produced a text. The gains are stricter: 0 and -5 are both dropped
    // and 12 comes through.
    EXPECT_EQ(money, (std::vector<std::string>{"0"}));
    EXPECT_EQ(gained, (std::vector<std::string>{"12"}));
}

TEST_F(StashBarFixture, TheTrashShowsWhileATowerIsDraggedOrTheStashIsFull) {
    auto& trash = w.app.world.CreateGameObject("Trash").AddComponent<vyr::TrashScript>();
    trash.Initialize(w.game);
    bar.trashcan = trash;
    EXPECT_FALSE(trash.IsShowing());
    bar.HandleTowerDragState(true, false);
    EXPECT_TRUE(trash.IsShowing());
    // The drag ends in the same call that reports a full stash, so one reason takes over from the
    // other without hiding the trashcan.
    bar.HandleTowerDragState(false, true);
    EXPECT_TRUE(trash.IsShowing());
    bar.HandleTowerDragState(false, false);
    EXPECT_FALSE(trash.IsShowing());
}

} // namespace
