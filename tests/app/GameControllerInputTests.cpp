/*
 * Exercises the game controller's input handling by sending pointer events to the event system and
 * stepping frames, then reading the outcome from the spots, the towers and the trash counter.
 * DragBoard wires a small board by hand; a test puts towers on its spots, presses, moves and
 * releases, and runs a frame after the events so that the game can act on them. AutoMergeBoard
 * adds the automatic-merge switch to that board and lets time pass in small frames to watch the
 * merge loop start, wait and end.
 */
#include "app/GameController.h"
#include "battle/StageScript.h"
#include "engine/CircleCollider2D.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "lib/ISaveController.h"
#include "towers/AutoMergeController.h"
#include "towers/StashUIController.h"
#include "towers/TowerSpotController.h"
#include "towers/TowerWorld.h"
#include "towers/TrashScript.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using vyr::TowerType;

// A running game with a board of two stash spots (y = -5) and three board spots (y = 0, the last one
// locked), the stash bar's trash at (20, -5) and an event system; without a camera a screen point is
// the world point. Towers get a wide collider on the tower layer, so a touch finds them from afar.
struct DragBoard : ::testing::Test {
    vyrtest::TowerWorld w;
    vyr::StageScript& stage = w.app.world.CreateGameObject("Stage_3").AddComponent<vyr::StageScript>();
    vyr::TowerSpotController& board =
        w.app.world.CreateGameObject("Board").AddComponent<vyr::TowerSpotController>();
    vyr::StashUIController& stashUI =
        w.app.world.CreateGameObject("StashUI").AddComponent<vyr::StashUIController>();
    vyr::TrashScript& trash = w.app.world.CreateGameObject("Trash").AddComponent<vyr::TrashScript>();
    engine::EventSystem& events = w.app.world.CreateGameObject("Events").AddComponent<engine::EventSystem>();
    std::shared_ptr<vyr::TowerCardState> slow = w.Card(TowerType::SLOW);
    std::shared_ptr<vyr::TowerCardState> dot = w.Card(TowerType::DOT);
    vyr::TowerLocationScript* stash[2] = {};
    vyr::TowerLocationScript* field[3] = {};

    // The spots enter the board's lists before the board is initialized, every spot is initialized
    // before it is unlocked, and the unlocked spots are counted anew last, when each lock has its
    // final state.
    DragBoard() {
        trash.SetPosition({20, -5, 0});
        stashUI.trashcan = trash;
        w.levelManager.stashUI = stashUI;
        w.game.stageActive = stage;
        stage.gameController = w.game;
        stage.spots = board;
        for (int i = 0; i < 5; ++i) {
            // Indices 0 and 1 are stash spots at x = 0 and 10, indices 2 to 4 are board spots at x
            // = 0, 10 and 20. For i = 4 this gives x = 10 * (4 - 2) = 20, y = 0 and the pointer
            // field[2].
            const bool isStash = i < 2;
            vyr::TowerLocationScript& spot =
                w.Spot({isStash ? 10.0f * static_cast<float>(i) : 10.0f * static_cast<float>(i - 2),
                        isStash ? -5.0f : 0.0f, 0},
                       isStash);
            spot.gameObject().SetName((isStash ? "Stash" : "Tower") + std::to_string(i));
            (isStash ? board.spotsStash : board.spotsTower).emplace_back(spot);
            board.spotsTowerAll.emplace_back(spot);
            (isStash ? stash[i] : field[i - 2]) = &spot;
        }
        board.Initialize(stage);
        trash.Initialize(w.game);
        for (engine::Ref<vyr::TowerLocationScript>& spot : board.spotsTowerAll) {
            spot->Initialize(w.game);
            // field[2] is skipped here and so stays locked, which the drop on (20, 0) relies on.
            if (spot.get() != field[2]) {
                spot->Unlock(true);
            }
        }
        board.RecalcUnlocked(true);
    }

    // The collider radius of 2.5 is wider than the reach of a pick-up, so in the distance tests it
    // is the game's own limit that decides, not whether the touch hits the collider. Two towers in
    // one test get different ids.
    vyr::TowerBase& Put(vyr::TowerLocationScript& spot, const std::shared_ptr<vyr::TowerCardState>& card,
                        int level, int id = 1) {
        vyr::TowerBase& tower = w.Spawn(spot, card, level, id);
        tower.gameObject().AddComponent<engine::CircleCollider2D>().radius = 2.5f;
        return tower;
    }
    // Press at one point, drag to the other over two frames, release.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        // Each step gets its own frame, so the press, the half-way point, the target and the
        // release are seen one after another. The release comes only after a frame at the target,
        // so the tower has arrived there before it is dropped.
        events.Press(from);
        w.Frame(0.1f);
        events.MoveTo((from + to) * 0.5f);
        w.Frame(0.1f);
        events.MoveTo(to);
        w.Frame(0.1f);
        events.Release();
        w.Frame(0.1f);
    }
};

TEST_F(DragBoard, ADropThroughPointerEventsMovesSwapsMergesTrashesOrPutsTheTowerBack) {
    enum class Onto { EmptyStash, EmptyField, EqualTower, OtherTower, LockedSpot, Trash, Nowhere, OwnSpot };
    struct Case {
        const char* name;
        Onto onto;
        engine::Vector2 to;
    };
    // Targets lie slightly off the centres to need snapping: (10.3, -5.2) is about 0.36 from
    // stash[1] at (10, -5). The point (5, -2.5) is about 5.6 from each of the four surrounding
    // spots, too far for any of them.
    const Case cases[] = {
        {"an empty stash spot", Onto::EmptyStash, {10.3f, -5.2f}},
        {"an empty board spot", Onto::EmptyField, {10.0f, 0.4f}},
        {"an equal tower", Onto::EqualTower, {10.0f, -4.5f}},
        {"another tower", Onto::OtherTower, {10.0f, -4.5f}},
        {"the locked spot", Onto::LockedSpot, {20.0f, 0.0f}},
        {"the trash", Onto::Trash, {20.0f, -5.5f}},
        {"far from every spot", Onto::Nowhere, {5.0f, -2.5f}},
        {"its own spot", Onto::OwnSpot, {0.5f, 0.2f}},
    };
    // Merges end within a frame, so every case starts from a quiet board.
    w.art.timeMergeAnimation = 0.05f;
    // All cases share one fixture, so the loop first runs a frame to let a merge of the previous
    // case finish and then empties the spots. Without this a leftover tower would turn an empty
    // target into a swap or a merge.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Frame(0.1f);
        for (engine::Ref<vyr::TowerLocationScript>& spot : board.spotsTowerAll) {
            if (spot->CurrentTower) {
                // The tower is despawned through the spot's own reference, so the spot gives it up
                // only afterwards.
                spot->CurrentTower->Despawn();
                spot->LoseTower();
            }
        }
        vyr::TowerBase& dragged = Put(*field[0], slow, 2);
        vyr::TowerBase* other = nullptr;
        if (c.onto == Onto::EqualTower) {
            other = &Put(*stash[1], slow, 2, 2);
        } else if (c.onto == Onto::OtherTower) {
            other = &Put(*stash[1], dot, 2, 2);
        }
        // The counter runs on through all cases; comparing with its value before the drag keeps
        // the throw of the trash case from disturbing the later ones.
        const int thrown = trash.ThrashCounter();

        Drag({0.2f, 0.1f}, c.to);

        EXPECT_FALSE(w.game.IsDraggingTower());
        EXPECT_FALSE(dragged.dragged);
        switch (c.onto) {
        case Onto::EmptyStash:
            EXPECT_EQ(stash[1]->CurrentTower.get(), &dragged);
            EXPECT_FALSE(field[0]->CurrentTower) << "the old spot is free";
            EXPECT_TRUE(dragged.isInStash) << "it stops shooting once the drag ends";
            break;
        case Onto::EmptyField:
            EXPECT_EQ(field[1]->CurrentTower.get(), &dragged);
            EXPECT_FALSE(field[0]->CurrentTower);
            EXPECT_FALSE(dragged.isInStash);
            break;
        // Two towers of the same card and level 2 become one of level 3. The dragged tower is the
        // one used up, whichever spot it came from.
        case Onto::EqualTower:
            EXPECT_EQ(stash[1]->CurrentTower.get(), other) << "the receiving tower stays";
            EXPECT_EQ(other->Level(), 3);
            EXPECT_TRUE(dragged.isMergingInto);
            EXPECT_FALSE(field[0]->CurrentTower);
            break;
        case Onto::OtherTower:
            EXPECT_EQ(stash[1]->CurrentTower.get(), &dragged);
            EXPECT_EQ(field[0]->CurrentTower.get(), other) << "the other one travels to the old spot";
            EXPECT_EQ(other->Level(), 2);
            break;
        case Onto::Trash:
            EXPECT_FALSE(field[0]->CurrentTower);
            EXPECT_FALSE(dragged.gameObject().activeSelf()) << "back in the pool";
            EXPECT_EQ(trash.ThrashCounter(), thrown + 1);
            break;
        // A refused drop and a drop at home end alike: the spot holds the tower again, the tower
        // is its child again, and nothing was counted as thrown.
        case Onto::LockedSpot:
        case Onto::Nowhere:
        case Onto::OwnSpot:
            EXPECT_EQ(field[0]->CurrentTower.get(), &dragged) << "the tower goes back to its spot";
            EXPECT_EQ(dragged.parent.get(), field[0]);
            EXPECT_EQ(trash.ThrashCounter(), thrown);
            break;
        }
    }
}

TEST_F(DragBoard, APickUpReachesTheSnapDistanceAndNoFurther) {
    vyr::TowerBase& tower = Put(*field[0], slow, 1);
    events.Press({1.8f, 0.0f});
    w.Frame(0.1f);
    EXPECT_FALSE(w.game.IsDraggingTower()) << "1.8 units away: out of reach";
    events.Release();
    w.Frame(0.1f);

    events.Press({1.75f, 0.0f});
    w.Frame(0.1f);
    EXPECT_TRUE(w.game.IsDraggingTower());
    EXPECT_TRUE(tower.dragged);
    events.MoveTo({3.0f, 1.0f});
    w.Frame(0.1f);
    // The tower's centre jumps to the finger; the grab offset of 1.75 is not kept, or x would be
    // 1.25 here.
    EXPECT_FLOAT_EQ(tower.Position().x, 3.0f) << "the tower follows the finger";
    EXPECT_FLOAT_EQ(tower.Position().y, 1.0f);
    // Released at (3, 1), about 3.2 units from its own spot and farther from the others, the tower
    // returns home.
    events.Release();
    w.Frame(0.1f);
    EXPECT_FALSE(w.game.IsDraggingTower());
    EXPECT_EQ(field[0]->CurrentTower.get(), &tower);
}

TEST_F(DragBoard, TheNearerOfTwoTowersIsPickedAndAMergingOneNever) {
    // The spots move before the towers are put on them. At 4.5 and 7.0 they are 2.5 apart, so a
    // press at x = 5.8 lies within both colliders, 1.3 from the left tower and 1.2 from the right
    // one.
    field[0]->SetPosition({4.5f, 0.0f, 0.0f});
    field[1]->SetPosition({7.0f, 0.0f, 0.0f});
    vyr::TowerBase& left = Put(*field[0], slow, 1);
    vyr::TowerBase& right = Put(*field[1], dot, 1);
    events.Press({5.8f, 3.0f});
    w.Frame(0.1f);
    EXPECT_FALSE(w.game.IsDraggingTower()) << "both out of reach";
    events.Release();
    w.Frame(0.1f);

    events.Press({5.8f, 0.0f});
    w.Frame(0.1f);
    EXPECT_TRUE(right.dragged) << "1.2 units against 1.3";
    EXPECT_FALSE(left.dragged);
    events.Release();
    w.Frame(0.1f);
    EXPECT_EQ(field[1]->CurrentTower.get(), &right) << "released where it stood: back on its spot";

    // Only the nearer tower is marked as merging. The same press must then fall to the farther
    // one, still within reach at 1.3, instead of picking up nothing.
    right.isMerging = true;
    events.Press({5.8f, 0.0f});
    w.Frame(0.1f);
    EXPECT_TRUE(left.dragged) << "a merging tower is never picked up";
    EXPECT_FALSE(right.dragged);
}

TEST_F(DragBoard, TheTrashWinsATieWithAStashSpot) {
    // With the trash at y = -7 and stash[1] at y = -5, the drop at (10, -6) is exactly one unit
    // from both.
    trash.SetPosition({10.0f, -7.0f, 0});
    vyr::TowerBase& tower = Put(*field[0], slow, 1);
    const int thrown = trash.ThrashCounter();
    Drag({0.0f, 0.0f}, {10.0f, -6.0f});
    EXPECT_EQ(trash.ThrashCounter(), thrown + 1);
    EXPECT_FALSE(stash[1]->CurrentTower);
    EXPECT_FALSE(tower.gameObject().activeSelf());
}

TEST_F(DragBoard, ASecondFingerNeitherStartsNorEndsADrag) {
    vyr::TowerBase& tower = Put(*field[0], slow, 1);
    // Finger 0 touches an empty place first, so the tower is only under finger 1.
    events.Press({30.0f, 30.0f}, 0);
    w.Frame(0.1f);
    events.Press({0.0f, 0.0f}, 1);
    w.Frame(0.1f);
    EXPECT_FALSE(w.game.IsDraggingTower()) << "the second finger is on the tower";
    // Both fingers are lifted so that the next press of finger 0 begins a new touch.
    events.Release(0);
    events.Release(1);
    w.Frame(0.1f);

    events.Press({0.0f, 0.0f}, 0);
    w.Frame(0.1f);
    ASSERT_TRUE(w.game.IsDraggingTower());
    // Finger 1 taps the free stash spot within one frame while finger 0 still holds the tower at
    // its start.
    events.Press({10.0f, -5.0f}, 1);
    events.Release(1);
    w.Frame(0.1f);
    EXPECT_TRUE(w.game.IsDraggingTower()) << "the second finger's release ends nothing";
    events.MoveTo({10.0f, -5.0f}, 0);
    w.Frame(0.1f);
    events.Release(0);
    w.Frame(0.1f);
    EXPECT_EQ(stash[1]->CurrentTower.get(), &tower);
}

TEST_F(DragBoard, ALiftedFingerTheGameDidNotSeeCancelsTheDrag) {
    vyr::TowerBase& tower = Put(*field[0], slow, 1);
    events.Press({0.0f, 0.0f});
    w.Frame(0.1f);
    events.MoveTo({10.0f, -5.0f});
    w.Frame(0.1f);
    ASSERT_TRUE(w.game.IsDraggingTower());
    // The gate shuts before the release, while the tower hovers over the free stash[1]. A release
    // the game had seen would have placed it there, so finding it on field[0] shows a cancel and
    // not a drop.
    events.SetInputGate([] { return false; });
    events.Release();
    w.Frame(0.1f);
    EXPECT_FALSE(w.game.IsDraggingTower());
    EXPECT_FALSE(tower.dragged);
    EXPECT_EQ(field[0]->CurrentTower.get(), &tower) << "nothing placed";
    EXPECT_FALSE(stash[1]->CurrentTower);
}

// The same board with the automatic-merge switch, on at first.
struct AutoMergeBoard : DragBoard {
    vyr::AutoMergeController& autoMerge =
        w.app.world.CreateGameObject("AutoMerge").AddComponent<vyr::AutoMergeController>();

    // The base constructor has already built and unlocked the board. The delay of 0.3 s is what
    // the waiting times in the tests below are measured against.
    AutoMergeBoard() {
        autoMerge.Initialize(w.game);
        w.game.autoMerge = autoMerge;
        w.settings.autoMerge.autoMergeDelay = 0.3f;
    }
    // Frames of 0.05 s are well below the merge delay. Rounding in the float sum can add a frame,
    // so the tests keep a margin: 0.2 s may become 0.25 s, still short of 0.3 s.
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            w.Frame(0.05f);
        }
    }
};

TEST_F(AutoMergeBoard, TheLoopMergesOneStashPairEachDelayAndEndsWhenSwitchedOff) {
    vyr::TowerBase& first = Put(*stash[0], slow, 1);
    Put(*stash[1], slow, 1);
    Put(*field[0], dot, 1);
    Put(*field[1], dot, 1);
    w.game.OnTowerChanges();
    ASSERT_TRUE(w.game.isAutoMerging);
    // A second change arrives while the loop is already running; the timing below must still hold.
    w.game.OnTowerChanges();
    Seconds(0.2f);
    EXPECT_EQ(first.Level(), 1) << "the first merge waits for its delay";
    // About 0.5 s have now passed in all, more than one delay of 0.3 s, so the only stash pair has
    // merged into the first spot.
    Seconds(0.3f);
    EXPECT_EQ(first.Level(), 2);
    EXPECT_FALSE(stash[1]->CurrentTower);
    EXPECT_EQ(field[0]->CurrentTower->Level(), 1) << "board towers never merge by themselves";
    EXPECT_TRUE(w.game.isAutoMerging) << "the loop goes on while the switch is on";

    // The toggle returns the new state of the switch, here off. The loop's flag falls only when
    // the loop next wakes, hence the wait before it is read; switching on sets it without a frame.
    EXPECT_FALSE(autoMerge.ToggleAutoMerge());
    Seconds(0.5f);
    EXPECT_FALSE(w.game.isAutoMerging) << "switched off, the loop ends at its next check";
    EXPECT_TRUE(autoMerge.ToggleAutoMerge());
    EXPECT_TRUE(w.game.isAutoMerging) << "switched on, a loop starts at once";
}

TEST_F(AutoMergeBoard, TheLoopWaitsWhileTheGameIsPaused) {
    vyr::TowerBase& first = Put(*stash[0], slow, 1);
    Put(*stash[1], slow, 1);
    w.game.gameState->isPaused = true;
    w.game.OnTowerChanges();
    // One second is more than three delays, so only the pause can have held the merge back.
    Seconds(1.0f);
    EXPECT_EQ(first.Level(), 1) << "it waits for the game to run";
    w.game.gameState->isPaused = false;
    Seconds(0.5f);
    EXPECT_EQ(first.Level(), 2);
}

// Differs from an ordinary stage in this one answer, so the test below isolates its effect.
struct EventStage : vyr::StageScript {
    bool IsEventStage() const override { return true; }
};

TEST_F(AutoMergeBoard, OnAnEventStageTheLoopEndsAtItsFirstCheck) {
    auto& eventStage = w.app.world.CreateGameObject("Event").AddComponent<EventStage>();
    eventStage.gameController = w.game;
    eventStage.spots = board;
    // Replaces the stage set by the fixture before any tower change is reported, so the loop meets
    // the event stage from its start.
    w.game.stageActive = eventStage;
    vyr::TowerBase& first = Put(*stash[0], slow, 1);
    Put(*stash[1], slow, 1);
    w.game.OnTowerChanges();
    Seconds(1.0f);
    EXPECT_FALSE(w.game.isAutoMerging);
    EXPECT_EQ(first.Level(), 1);
}

} // namespace
