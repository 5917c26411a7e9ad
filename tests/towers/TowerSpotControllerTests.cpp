/*
 * Drives TowerSpotController together with the StageScript that holds the saved record and the
 * queue of waiting towers. Saving writes towers on spots under the spot's name, then unplaced and
 * queued ones under "_lost_" keys, into stage.state.towers; loading puts them back on spots or
 * into the queue. Because names are the keys, a tower returns to its place only if a spot of that
 * name exists. BoardFixture links a bare stage and board without spots, and PlayedBoard adds a
 * game, cards and seven open spots.
 */
#include "app/GameController.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "lib/ISaveController.h"
#include "lib/SerializationExtensions.h"
#include "towers/CardState.h"
#include "towers/TowerSpotController.h"
#include "towers/TowerWorld.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct BoardFixture : ::testing::Test {
    engine::World world;
    vyr::StageScript& stage = world.CreateGameObject("Stage_3").AddComponent<vyr::StageScript>();
    vyr::TowerSpotController& board =
        world.CreateGameObject("Board").AddComponent<vyr::TowerSpotController>();

    BoardFixture() {
        // Stage and board are linked by hand in both directions: the board reaches the saved state
        // and the queue through its controller, and no Initialize call is made here.
        board.controller = stage;
        stage.spots = board;
    }
};

TEST_F(BoardFixture, TowersWaitingForAStashSpotAreKeptInTheSavedSetup) {
    vyr::StageScript::StageState saved;
    saved.towers.emplace();
    (*saved.towers)["Spot_1"].level = 3;
    stage.state = saved;
    // The board has no spots, so nothing matches Spot_1 and its tower is held as unplaced. The
    // next save writes it first, into a still empty table, which gives it the suffix 0.
    board.LoadTowerSetup(false, false);
    stage.towerQueue.push_back(std::make_shared<vyr::TowerCardState>());
    stage.towerQueue.push_back(std::make_shared<vyr::TowerCardState>());
    board.SaveTowerSetup(false);
    ASSERT_TRUE(stage.state.towers);
    const auto& setup = *stage.state.towers;
    EXPECT_EQ(setup.size(), 3u) << "the tower without a spot and both queued ones";
    EXPECT_EQ(setup.at("_lost_0").level, 3) << "no spot of that name: kept unplaced, not lost";
    EXPECT_TRUE(setup.contains("_lost_queued_0"));
    EXPECT_TRUE(setup.contains("_lost_queued_1"));
    // Saved again, the same queue is kept once, not added up.
    board.SaveTowerSetup(false);
    EXPECT_EQ(stage.state.towers->size(), 3u);
}

TEST_F(BoardFixture, AnEmptyQueueLeavesTheSetupAsHeld) {
    board.SaveTowerSetup(false);
    // The record is optional, and a save with nothing to store leaves it unset instead of creating
    // an empty table, so it still reads as a stage without a saved setup.
    EXPECT_FALSE(stage.state.towers) << "nothing held, nothing queued: no setup written";
}

// A stage with five stash spots and two board spots, all open, on a running game with two equipped
// cards (DOT in slot 0, SLOW in slot 1).
struct PlayedBoard : ::testing::Test {
    vyrtest::TowerWorld w;
    vyr::StageScript& stage = w.app.world.CreateGameObject("Stage_1").AddComponent<vyr::StageScript>();
    vyr::TowerSpotController& board =
        w.app.world.CreateGameObject("Board").AddComponent<vyr::TowerSpotController>();
    vyr::CardController& cards = w.app.world.CreateGameObject("Cards").AddComponent<vyr::CardController>();
    std::vector<vyr::TowerLocationScript*> stash;
    std::vector<vyr::TowerLocationScript*> field;

    PlayedBoard() {
        cards.activeSlots[0] = w.Card(vyr::TowerType::DOT);
        cards.activeSlots[1] = w.Card(vyr::TowerType::SLOW);
        w.game.cardController = cards;
        w.game.stageActive = stage;
        stage.gameController = w.game;
        stage.spots = board;
        for (int i = 0; i < 7; ++i) {
            const bool isStash = i < 5;
            vyr::TowerLocationScript& spot =
                w.Spot({static_cast<float>(i), isStash ? -5.0f : 0.0f, 0}, isStash);
            // The names become the keys of the saved setup: Stash0 to Stash4, then Tower5 and
            // Tower6, because the number runs on across both kinds. Thus field[0] is saved as
            // "Tower5".
            spot.gameObject().SetName((isStash ? "Stash" : "Tower") + std::to_string(i));
            (isStash ? board.spotsStash : board.spotsTower).emplace_back(spot);
            board.spotsTowerAll.emplace_back(spot);
            (isStash ? stash : field).push_back(&spot);
        }
        board.Initialize(stage);
        for (vyr::TowerLocationScript* spot : stash) {
            spot->Initialize(w.game);
            spot->Unlock(true);
        }
        for (vyr::TowerLocationScript* spot : field) {
            spot->Initialize(w.game);
            spot->Unlock(true);
        }
        // Unlocking a spot does not update the board's lists of unlocked spots, so they are
        // rebuilt once after all seven are open.
        board.RecalcUnlocked(true);
    }
    vyr::TowerBase& Put(vyr::TowerLocationScript& spot, int slot, int level) {
        return w.Spawn(spot, cards.activeSlots[static_cast<std::size_t>(slot)], level);
    }
    // Kind and level per spot, "-" for an empty one.
    std::string Layout(const std::vector<vyr::TowerLocationScript*>& spots) const {
        std::string text;
        for (const vyr::TowerLocationScript* spot : spots) {
            const vyr::TowerBase* tower = spot->CurrentTower.get();
            // A tower that is merging into another may still be linked to its spot, so it is shown
            // as gone; the text then gives the result of a merge straight after the drop.
            text += tower == nullptr || tower->isMergingInto
                        ? "- "
                        : std::string(tower->Type() == vyr::TowerType::DOT ? "D" : "S") +
                              std::to_string(tower->Level()) + " ";
        }
        return text;
    }
};

TEST_F(PlayedBoard, AutomaticMergingTakesTheFirstEqualPairInStashOrderAndSkipsMergingTowers) {
    vyr::TowerBase& first = Put(*stash[0], 0, 1);
    Put(*stash[1], 1, 2);
    Put(*stash[2], 0, 2);
    Put(*stash[3], 1, 2);
    vyr::TowerBase& fifth = Put(*stash[4], 0, 1);
    // Equal towers on the board itself never take part.
    Put(*field[0], 1, 5);
    Put(*field[1], 1, 5);

    // The stash reads D1 S2 D2 S2 D1. The S2 pair lies closer together, but the search starts from
    // the first tower, whose equal is the fifth, so those two merge and the first becomes D2.
    ASSERT_TRUE(board.HandleAutoMerge());
    EXPECT_EQ(Layout(stash), "D2 S2 D2 S2 - ") << "the fifth dropped onto the first";
    EXPECT_TRUE(fifth.isMergingInto);
    EXPECT_TRUE(first.isMerging);

    // While the first one's merge runs it stays out; the SLOW pair is next.
    ASSERT_TRUE(board.HandleAutoMerge());
    EXPECT_EQ(Layout(stash), "D2 S3 D2 - - ");
    // No frame runs in this test to finish the merges, so the flags are cleared by hand. The two
    // D2 towers can then meet and make D3.
    first.isMerging = false;
    stash[1]->CurrentTower->isMerging = false;
    ASSERT_TRUE(board.HandleAutoMerge());
    EXPECT_EQ(Layout(stash), "D3 S3 - - - ");
    stash[0]->CurrentTower->isMerging = false;
    // D3 and S3 share a level but not a kind, and the two S5 towers stand on the board, so neither
    // makes a pair.
    EXPECT_FALSE(board.HandleAutoMerge()) << "no equal pair is left";
    EXPECT_EQ(Layout(field), "S5 S5 ");
}

TEST_F(PlayedBoard, TheTowerSetupSurvivesASaveAndAReload) {
    Put(*field[0], 1, 4).data.id = 7;
    Put(*stash[2], 0, 2);
    // Added empty and filled in afterwards through back(). The typeIndex of 1 is the card slot,
    // here SLOW, which is why the tower comes back as S3.
    board.AddUnplaceableTower(vyr::TowerBase::TowerData{});
    board.unplacedTowers.back().typeIndex = 1;
    board.unplacedTowers.back().level = 3;
    board.SaveTowerSetup(false);
    ASSERT_TRUE(stage.state.towers);
    const vyr::TowerSpotController::TowerSetup saved = *stage.state.towers;
    EXPECT_EQ(saved.size(), 3u);
    EXPECT_TRUE(saved.contains("Tower5"));
    EXPECT_TRUE(saved.contains("Stash2"));
    EXPECT_TRUE(saved.contains("_lost_2")) << "suffixed with the entries already written";

    // Through the save game and back, onto an empty board.
    w.app.saveGame->SetObject("Stage_1", stage.state);
    // The spots let go of their towers and the unplaced list is cleared, so whatever stands on the
    // board after the load must have come from the saved record.
    for (vyr::TowerLocationScript* spot : stash) {
        spot->LoseTower();
    }
    for (vyr::TowerLocationScript* spot : field) {
        spot->LoseTower();
    }
    board.unplacedTowers.clear();
    stage.state = *w.app.saveGame->GetObject<vyr::StageScript::StageState>("Stage_1");
    board.LoadTowerSetup(true, false);

    EXPECT_EQ(Layout(field), "S4 - ");
    EXPECT_EQ(field[0]->CurrentTower->ID(), 7);
    EXPECT_EQ(Layout(stash), "S3 - D2 - - ") << "the unplaced tower takes the first free stash spot";
    EXPECT_FALSE(board.HasUnplacedTowers());
    board.SaveTowerSetup(false);
    EXPECT_EQ(stage.state.towers->size(), 3u);
    // Once the unplaced tower has a spot it is saved under that spot's name, so the number of
    // entries stays at 3 while its "_lost_2" key is gone.
    EXPECT_TRUE(stage.state.towers->contains("Stash0"));
}

// Each save rebuilds the setup from the board; the table it replaces lends its entries. What is written
// must be what a table built afresh from the board writes, entry for entry and in the same order.
TEST_F(PlayedBoard, ARebuiltSetupIsWrittenAsOneBuiltAfresh) {
    // Builds the expected table without looking at the stage's record: spots in list order first,
    // then unplaced towers. The order matters because each "_lost_" suffix is the number of
    // entries so far. Nothing is queued in this test, so the queue has no part here.
    const auto fresh = [this] {
        vyr::TowerSpotController::TowerSetup towers;
        for (const engine::Ref<vyr::TowerLocationScript>& spot : board.spotsTowerAll) {
            if (spot && spot->CurrentTower) {
                towers.emplace(spot->Name(), spot->CurrentTower->data);
            }
        }
        for (const vyr::TowerBase::TowerData& tower : board.unplacedTowers) {
            towers.emplace("_lost_" + std::to_string(towers.size()), tower);
        }
        // Compared as serialised text, so a difference in the order of the entries shows up as
        // well as one in their contents.
        return vyr::SerializationExtensions::SerializeToBase64(towers, false, nullptr);
    };
    const auto written = [this] {
        board.SaveTowerSetup(false);
        return vyr::SerializationExtensions::SerializeToBase64(*stage.state.towers, false, nullptr);
    };
    // A setup read from a save, with spots this board does not have.
    stage.state.towers.emplace();
    // Nine entries are replaced by two at the first save, so leftovers of the old table would be
    // noticed at once.
    for (int n = 0; n < 9; ++n) {
        (*stage.state.towers)["Old" + std::to_string(n)].level = n;
    }
    Put(*field[0], 1, 4).data.id = 7;
    Put(*stash[2], 0, 2);
    EXPECT_EQ(written(), fresh()) << "fewer entries than the table before";
    for (vyr::TowerLocationScript* spot : stash) {
        if (!spot->CurrentTower) {
            Put(*spot, 1, 1);
        }
    }
    Put(*field[1], 0, 3);
    board.AddUnplaceableTower(vyr::TowerBase::TowerData{});
    board.unplacedTowers.back().level = 5;
    EXPECT_EQ(written(), fresh()) << "more entries than the table before";
    // Five stash towers, two board towers and one unplaced tower.
    EXPECT_EQ(stage.state.towers->size(), 8u);
    field[0]->LoseTower();
    // The name stays in the table while its data changes, so an entry taken over from the previous
    // save has to be filled with the new level.
    stash[2]->CurrentTower->data.level = 9;
    EXPECT_EQ(written(), fresh()) << "a tower gone and one changed";
    EXPECT_FALSE(stage.state.towers->contains("Tower5"));
    EXPECT_EQ(stage.state.towers->at("Stash2").level, 9);
}

TEST_F(PlayedBoard, AFreshStageGetsOneStashTowerPerOpenBoardSpotAndAFullStashQueues) {
    board.LoadTowerSetup(true, false);
    EXPECT_EQ(board.GetAvailableStashSpots().size(), 3u) << "two board spots, two stash towers";
    // Two of the five stash spots are already taken, so three of these towers fill the stash and
    // the other two wait in the queue.
    for (int i = 0; i < 5; ++i) {
        stage.SpawnOrQueueTower();
    }
    EXPECT_TRUE(board.IsStashFull());
    ASSERT_EQ(stage.towerQueue.size(), 2u);
    const auto oldest = stage.towerQueue.front();
    // Read after the two towers were queued. The placed tower gets exactly this number, so a
    // waiting tower takes its spawn number when it is placed and not when it joins the queue.
    const int nextId = w.levelManager.TowersSpawned();
    vyr::TowerLocationScript* freed = stash[3];
    freed->CurrentTower->Despawn();
    // Despawn returns the tower to its pool and LoseTower empties the spot; the stage update then
    // fills the spot from the front of the queue and leaves one waiting.
    freed->LoseTower();
    stage.HandleUpdate();
    EXPECT_EQ(freed->CurrentTower->card(), oldest) << "the oldest queued card first";
    EXPECT_EQ(freed->CurrentTower->ID(), nextId);
    EXPECT_EQ(stage.towerQueue.size(), 1u);
    EXPECT_THROW(stage.SpawnOrQueueTower(nullptr), std::invalid_argument);
}

TEST_F(PlayedBoard, UnlockingOpensTheNextSpotOfTheOrderUntilEveryOneIsOpen) {
    vyr::TowerLocationScript& first = w.Spot({20, 0, 0});
    vyr::TowerLocationScript& second = w.Spot({21, 0, 0});
    for (vyr::TowerLocationScript* spot : {&first, &second}) {
        spot->Initialize(w.game);
        spot->spots = board;
        board.spotsTower.emplace_back(*spot);
        board.spotsTowerAll.emplace_back(*spot);
    }
    // The order lists second before first, against their order in spotsTower, to show that this
    // list decides what opens next. It begins with a spot that is already open and must be passed
    // over.
    board.spotsUnlock = {engine::Ref<vyr::TowerLocationScript>(*field[0]),
                         engine::Ref<vyr::TowerLocationScript>(second),
                         engine::Ref<vyr::TowerLocationScript>(first)};
    int unlocked = 0;
    first.onUnlocked.AddListener([&] { ++unlocked; });
    second.onUnlocked.AddListener([&] { ++unlocked; });

    EXPECT_EQ(board.GetNextUnlockLocation(), &second) << "the open spot is passed over";
    ASSERT_TRUE(board.UnlockNextLocation(false));
    EXPECT_TRUE(second.isUnlocked);
    EXPECT_FALSE(first.isUnlocked);
    EXPECT_EQ(unlocked, 1) << "a fresh unlock shows itself";
    ASSERT_TRUE(board.UnlockNextLocation(true));
    EXPECT_EQ(unlocked, 1) << "a quiet unlock fires nothing";
    EXPECT_FALSE(board.UnlockNextLocation(false)) << "every spot of the order is open";
    EXPECT_EQ(board.GetNextUnlockLocation(), nullptr);

    // The list still holds the two spots from the fixture although four are open by now. After the
    // recalculation it has 4, and the list of all unlocked spots has 7 + 2 = 9.
    EXPECT_EQ(board.unlockedSpotsTowers.size(), 2u) << "the lists catch up at the next recalculation";
    board.RecalcUnlocked(false);
    EXPECT_EQ(board.unlockedSpotsTowers.size(), 4u);
    EXPECT_EQ(board.unlockedSpotsAll.size(), 9u);
}

TEST_F(PlayedBoard, FullnessIsAskedOfTheStashTheBoardAndBoth) {
    for (vyr::TowerLocationScript* spot : stash) {
        Put(*spot, 0, 1);
    }
    EXPECT_TRUE(board.IsStashFull());
    EXPECT_FALSE(board.IsTowersSpotsFull());
    // The stash is full but two board spots are free, and both groups must be full for this to
    // hold. Freeing one stash spot further down therefore changes this answer too.
    EXPECT_FALSE(board.IsFull());
    Put(*field[0], 1, 1);
    Put(*field[1], 1, 1);
    EXPECT_TRUE(board.IsTowersSpotsFull());
    EXPECT_TRUE(board.IsFull());
    stash[2]->CurrentTower->Despawn();
    stash[2]->LoseTower();
    EXPECT_FALSE(board.IsStashFull());
    EXPECT_FALSE(board.IsFull());
}

TEST_F(PlayedBoard, ARandomStashTowerIsAnyOfTheStashTowersAndNeverABoardOne) {
    EXPECT_EQ(board.GetRandomStashTower(), nullptr) << "an empty stash";
    Put(*field[0], 1, 1);
    EXPECT_EQ(board.GetRandomStashTower(), nullptr) << "board towers never count";
    vyr::TowerBase& a = Put(*stash[1], 0, 1);
    vyr::TowerBase& b = Put(*stash[3], 1, 1);
    // A fixed seed makes the 200 picks repeatable. About 100 for each tower are expected, so the
    // bound of 60 leaves room for chance but catches a choice that favours one of them.
    engine::Random::InitState(7);
    int picks[2] = {0, 0};
    for (int i = 0; i < 200; ++i) {
        const vyr::TowerBase* pick = board.GetRandomStashTower();
        ASSERT_TRUE(pick == &a || pick == &b);
        ++picks[pick == &a ? 0 : 1];
    }
    EXPECT_GT(picks[0], 60);
    EXPECT_GT(picks[1], 60);
}

TEST(TowerSpotControllerTest, TheOldTowerSetupTextReadsEntryByEntry) {
    using Entry = vyr::TowerSpotController::OldTowerEntry;
    // Entries are split at semicolons, with position, kind, level and an optional spawn number
    // between commas. Dropped are the empty entry, "2,SLOW" without a level, the kind GOLD, the
    // non-numeric "x" and "one", and the last entry, whose trailing comma announces a spawn number
    // that is not there.
    const auto entries = vyr::TowerSpotController::ParseOldTowerSetup(
        "0,SPLASH,3;1,DOT,2,7;;2,SLOW;3,GOLD,1;x,DOT,1;4,DOT,one;5,STC,1,");
    ASSERT_EQ(entries.size(), 2u) << "empty, short and unreadable entries are skipped";
    const Entry first = entries[0];
    EXPECT_EQ(first.position, 0);
    EXPECT_EQ(first.type, vyr::TowerType::SPLASH);
    EXPECT_EQ(first.level, 3);
    EXPECT_EQ(first.id, -1) << "no spawn number";
    const Entry second = entries[1];
    EXPECT_EQ(second.position, 1);
    EXPECT_EQ(second.type, vyr::TowerType::DOT);
    EXPECT_EQ(second.level, 2);
    EXPECT_EQ(second.id, 7);
    EXPECT_TRUE(vyr::TowerSpotController::ParseOldTowerSetup("").empty());
}

// The oldest saves come from the first stage.
struct OldFirstStage : vyr::StageScript {
    // Answers true whatever the object is called, which marks the stage as the one the old text
    // belongs to.
    bool IsFirstStage() const override { return true; }
};

TEST_F(PlayedBoard, TheOldTowerSetupIsConvertedIntoTheStageRecord) {
    auto& first = w.app.world.CreateGameObject("Stage_1").AddComponent<OldFirstStage>();
    first.gameController = w.game;
    first.spots = board;
    // The fixture has tied board and game to its own stage, so both are pointed at this one; the
    // converted record is then expected in first.state.
    board.controller = first;
    w.game.stageActive = first;
    // Positions count through the board spots, not the stash: 0 is Tower5 and 1 is Tower6. The
    // first entry has no spawn number and so gets -1.
    w.game.Preferences().SetString("TowerSetup", "0,SLOW,3;1,DOT,2,7");
    board.LoadTowerSetup(false, true);

    EXPECT_EQ(Layout(field), "S3 D2 ");
    EXPECT_EQ(field[0]->CurrentTower->ID(), -1);
    EXPECT_EQ(field[1]->CurrentTower->ID(), 7);
    EXPECT_EQ(Layout(stash), "- - - - - ") << "no fresh towers besides";
    ASSERT_TRUE(first.state.towers);
    EXPECT_EQ(first.state.towers->size(), 2u);
    EXPECT_TRUE(w.game.Preferences().HasKey("TowerSetup")) << "the old text stays";
}

TEST_F(PlayedBoard, AnEmptyOldTowerSetupPlacesNothingAtAll) {
    w.game.Preferences().SetString("TowerSetup", "");
    board.LoadTowerSetup(true, true);
    EXPECT_EQ(Layout(stash), "- - - - - ");
    EXPECT_EQ(Layout(field), "- - ");
}

TEST_F(PlayedBoard, TheKickstartPremiumSpotIsStoredAndOpensThePremiumSpots) {
    vyr::TowerLocationScript& premium = w.Spot({30, 0, 0});
    board.spotsTowerPremium.emplace_back(premium);
    EXPECT_FALSE(board.IsPremiumSpotKickstarted());
    // The premium spot was neither initialised nor unlocked; being in spotsTowerPremium is enough
    // for it to be opened here.
    board.StartKickstartPremiumSpot();
    EXPECT_TRUE(board.IsPremiumSpotKickstarted());
    EXPECT_TRUE(premium.isUnlocked);
    EXPECT_EQ(w.game.Preferences().GetInt("premiumSpotKickstart", 0), 1);
    // Known again on the next start of the stage.
    auto& next = w.app.world.CreateGameObject("Board2").AddComponent<vyr::TowerSpotController>();
    // A second board on the same stage shares its preferences, so the stored 1 is found during
    // Initialize without the kickstart being started again.
    next.Initialize(stage);
    EXPECT_TRUE(next.IsPremiumSpotKickstarted());
}

TEST_F(PlayedBoard, TowersWaitingForAStashSpotWaitAgainAfterAReload) {
    for (vyr::TowerLocationScript* spot : stash) {
        Put(*spot, 0, 1);
    }
    // The stash is full, so both cards go to the queue, SLOW before DOT. This is the reverse of
    // their slot order, so a reload that sorted by slot would be noticed.
    stage.SpawnOrQueueTower(cards.activeSlots[1]);
    stage.SpawnOrQueueTower(cards.activeSlots[0]);
    ASSERT_EQ(stage.towerQueue.size(), 2u);
    board.SaveTowerSetup(false);
    const vyr::TowerSpotController::TowerSetup saved = *stage.state.towers;
    EXPECT_EQ(saved.at("_lost_queued_0").level, stage.RouletteLevel()) << "kept at the level it will be made";

    for (vyr::TowerLocationScript* spot : stash) {
        spot->CurrentTower->Despawn();
        spot->LoseTower();
    }
    // Without this the two reloaded towers would join the two still waiting and make four.
    stage.towerQueue.clear();
    stage.state.towers = saved;
    // The five stash entries fill the stash again, leaving no room for the queued two. They go
    // back to the queue even though both board spots are open and empty, and the next save again
    // has 5 + 2 = 7 entries.
    board.LoadTowerSetup(true, false);

    EXPECT_EQ(Layout(stash), "D1 D1 D1 D1 D1 ");
    EXPECT_EQ(Layout(field), "- - ") << "a waiting tower never lands on the board";
    ASSERT_EQ(stage.towerQueue.size(), 2u);
    EXPECT_EQ(stage.towerQueue.front(), cards.activeSlots[1]) << "in the order they waited";
    EXPECT_EQ(stage.towerQueue.back(), cards.activeSlots[0]);
    board.SaveTowerSetup(false);
    EXPECT_EQ(stage.state.towers->size(), saved.size()) << "a reload changes nothing";
}

} // namespace
