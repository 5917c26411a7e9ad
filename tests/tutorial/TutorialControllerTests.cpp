/*
 * Checks the tutorial as a state machine over one saved record: the current step, the step to
 * return to after an injected one, and flags for finished lessons. Some tests set a step on a bare
 * component and look at what a report, gate or injection does with it. Others build a whole
 * TutorialWorld, store a record or old keys where the load matters, start it, and then buy, merge,
 * place and run frames. Many write state.currentTutorial after Start to jump to a step, which
 * skips the effects of entering it normally.
 */
#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "battle/LevelManagerScript.h"
#include "engine/World.h"
#include "game/CardID.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

using vyr::TutorialStage;

// Opens the record to the test.
class TestTutorial : public vyr::TutorialController {
public:
    using TutorialController::state;
    using TutorialController::stateDirty;
};

// The component is not initialised with a game, so tests on this fixture cover rules that need the
// record alone. They reach the record through TestTutorial's opened members.
struct TutorialFixture : ::testing::Test {
    engine::World world;
    TestTutorial& tutorial = world.CreateGameObject("Tutorial").AddComponent<TestTutorial>();

    // Clearing the mark makes a later stateDirty check show what the tested call did, not this
    // setup. prevTutorial is left as it was, so a test that depends on it sets it itself.
    void At(TutorialStage step) {
        tutorial.state.currentTutorial = step;
        tutorial.stateDirty = false;
    }
};

TEST_F(TutorialFixture, OnlyTheTaughtCardPassesTheSwitchStepsAndPassingEndsThem) {
    struct Case {
        TutorialStage step;
        int card;
        bool blocked;
        TutorialStage after;
    };
    // The check is more than a query: at a SWITCH3 step the taught card passes and moves the
    // tutorial to SWITCH4, while another card is blocked and the step stays. At other steps, here
    // AA_TOWER_SWITCH2 and PLAYING7, the card passes and nothing moves.
    for (const Case c : {
             Case{TutorialStage::AA_TOWER_SWITCH3, 115000, false, TutorialStage::AA_TOWER_SWITCH4},
             Case{TutorialStage::AA_TOWER_SWITCH3, 114000, true, TutorialStage::AA_TOWER_SWITCH3},
             Case{TutorialStage::ARMORBREAKING_SWITCH3, 114000, false, TutorialStage::ARMORBREAKING_SWITCH4},
             Case{TutorialStage::ARMORBREAKING_SWITCH3, 115000, true, TutorialStage::ARMORBREAKING_SWITCH3},
             Case{TutorialStage::AA_TOWER_SWITCH2, 111000, false, TutorialStage::AA_TOWER_SWITCH2},
             Case{TutorialStage::PLAYING7, 114000, false, TutorialStage::PLAYING7},
         }) {
        At(c.step);
        EXPECT_EQ(tutorial.CheckCardSwitchBlock(static_cast<vyr::CardID>(c.card)), c.blocked)
            << static_cast<int>(c.step) << " " << c.card;
        EXPECT_EQ(tutorial.CurrentTutorial(), c.after) << static_cast<int>(c.step) << " " << c.card;
    }
}

TEST_F(TutorialFixture, EachStepEndActsOnlyAtItsOwnStep) {
    using End = void (*)(vyr::TutorialController&);
    struct Case {
        End end;
        TutorialStage own;
        TutorialStage next;
    };
    const Case cases[] = {
        {[](vyr::TutorialController& t) { t.EndBuyLootbox1(); }, TutorialStage::BUYLOOTBOX1,
         TutorialStage::BUYLOOTBOX2},
        {[](vyr::TutorialController& t) { t.EndRouletteUpgrade1(); }, TutorialStage::ROULETTEUPGRADE1,
         TutorialStage::ROULETTEUPGRADE2},
        {[](vyr::TutorialController& t) { t.EndABSwitch2(); }, TutorialStage::ARMORBREAKING_SWITCH2,
         TutorialStage::ARMORBREAKING_SWITCH3},
        {[](vyr::TutorialController& t) { t.EndAASwitch2(); }, TutorialStage::AA_TOWER_SWITCH2,
         TutorialStage::AA_TOWER_SWITCH3},
    };
    for (const Case& c : cases) {
        // First the report comes at a step it does not belong to: neither the step nor the dirty
        // mark may change, or a screen closed later in the game would move the tutorial.
        At(TutorialStage::PLAYING7);
        c.end(tutorial);
        EXPECT_EQ(tutorial.CurrentTutorial(), TutorialStage::PLAYING7) << static_cast<int>(c.own);
        EXPECT_FALSE(tutorial.stateDirty) << static_cast<int>(c.own);

        At(c.own);
        // A mark other than NONE is put here so that a report which wrongly clears or replaces the
        // return step would be noticed.
        tutorial.state.prevTutorial = TutorialStage::PLAYING5;
        c.end(tutorial);
        EXPECT_EQ(tutorial.CurrentTutorial(), c.next) << static_cast<int>(c.own);
        EXPECT_EQ(tutorial.state.prevTutorial, TutorialStage::PLAYING5) << "a main-line step keeps the mark";
        EXPECT_TRUE(tutorial.stateDirty) << "the moved step is saved";
    }
}

// The STC upgrade walked by its screens' reports: every step is injected over the rest step, which is
// the return mark while it runs; the end comes back to PLAYING6, or stays on a later rest step.
TEST_F(TutorialFixture, TheSTCUpgradeReturnsBeforeEachStepAndNeverMovesTheRestStepBack) {
    using S = TutorialStage;
    using Report = void (*)(vyr::TutorialController&);
    // Pairs a report with the step it must lead to. EndSTCUpgrade6 is left out because it ends the
    // chain and returns, which is checked after the loop.
    const std::pair<Report, S> walk[] = {
        {[](vyr::TutorialController& t) { t.EndSTCUpgrade1(); }, S::STCUPGRADE2},
        {[](vyr::TutorialController& t) { t.EndSTCUpgrade2(); }, S::STCUPGRADE3},
        {[](vyr::TutorialController& t) { t.EndSTCUpgrade3(); }, S::STCUPGRADE4},
        {[](vyr::TutorialController& t) { t.EndSTCUpgrade4(); }, S::STCUPGRADE5},
        {[](vyr::TutorialController& t) { t.EndSTCUpgrade5(); }, S::STCUPGRADE6},
    };
    // The end lands on the later of the interrupted step and PLAYING6: PLAYING4 is moved forward
    // to PLAYING6, while PLAYING6 and PLAYING8 are kept.
    for (const auto& [rest, after] :
         {std::pair{S::PLAYING4, S::PLAYING6}, std::pair{S::PLAYING6, S::PLAYING6},
          std::pair{S::PLAYING8, S::PLAYING8}}) {
        At(rest);
        // One component runs through the three passes and the end of a pass sets this flag, so it
        // is cleared to make the last check of the next pass mean something.
        tutorial.state.completededSTCUpgrade = false;
        tutorial.state.prevTutorial = S::NONE;
        tutorial.StartSTCUpgrade1();
        ASSERT_EQ(tutorial.CurrentTutorial(), S::STCUPGRADE1);
        for (const auto& [report, next] : walk) {
            report(tutorial);
            EXPECT_EQ(tutorial.CurrentTutorial(), next) << static_cast<int>(rest);
            EXPECT_EQ(tutorial.PrevTutorial(), rest) << "the interrupted step is the return mark";
        }
        tutorial.EndSTCUpgrade4(); // a report out of its step changes nothing
        EXPECT_EQ(tutorial.CurrentTutorial(), S::STCUPGRADE6);
        tutorial.EndSTCUpgrade6();
        EXPECT_EQ(tutorial.CurrentTutorial(), after) << static_cast<int>(rest);
        EXPECT_EQ(tutorial.PrevTutorial(), S::NONE);
        EXPECT_TRUE(tutorial.CompletededSTCUpgrade());
    }
}

// The bottom bar with its collection and shop buttons' pointer targets.
void GiveBottomBar(vyrtest::TutorialWorld& w) {
    // The menu that receives the bar is reached through the world's game, which must already have
    // its UI controller; the callers here add the bar before Start.
    auto& bottom = w.app.world.CreateGameObject("BottomGUI").AddComponent<vyr::BottomGUIController>();
    bottom.tutorialCollection = w.app.world.CreateGameObject("CollectionButton").transform();
    bottom.tutorialShop = w.app.world.CreateGameObject("ShopButton").transform();
    bottom.Initialize(w.game);
    w.game.uiController->inGameMenu->bottomGUI = bottom;
}

// The tower switches on the main line, walked by their reports: the switch page's check, opening and
// swap, then the collection's close completes the chain with its flag and rest step.
TEST(TutorialFeatures, TheTowerSwitchesWalkToTheirRestSteps) {
    using S = TutorialStage;
    // Pointers to member functions and to the flag let one test body run both switches; the
    // functions differ in name between the two but sit at the same places of the chain.
    struct Chain {
        void (vyr::TutorialController::*start)();
        void (vyr::TutorialController::*openCollection)();
        void (vyr::TutorialController::*closeCollection)();
        S first;
        vyr::CardID card;
        S rest;
        bool vyr::TutorialState::*done;
    };
    for (const Chain& c :
         {Chain{&vyr::TutorialController::StartABSwitch1, &vyr::TutorialController::EndABSwitch2,
                &vyr::TutorialController::EndABSwitch6, S::ARMORBREAKING_SWITCH1,
                vyr::CardID::C_TowerArmorBreaking, S::PLAYING8,
                &vyr::TutorialState::completedArmorBreakingSwitch},
          Chain{&vyr::TutorialController::StartAASwitch1, &vyr::TutorialController::EndAASwitch2,
                &vyr::TutorialController::EndAASwitch6, S::AA_TOWER_SWITCH1, vyr::CardID::C_TowerAntiAir,
                S::PLAYING9, &vyr::TutorialState::completedAASwitch}}) {
        vyrtest::TutorialWorld w;
        GiveBottomBar(w);
        w.Start();
        // The jump comes after Start, since starting loads the record and would replace the step.
        // Both chains begin here at PLAYING7 and end on their own rest step, PLAYING8 or PLAYING9.
        w.tutorial->state.currentTutorial = S::PLAYING7;
        (w.tutorial.get()->*c.start)();
        w.Play(0.25f); // no page open: the shop's step passes at once
        // Relies on the six steps of a chain having consecutive values: step(1) is first itself
        // and step(6) is first + 5.
        const auto step = [&c](int n) { return static_cast<S>(static_cast<int>(c.first) + n - 1); };
        EXPECT_EQ(w.tutorial->CurrentTutorial(), step(2));
        EXPECT_TRUE(w.tutorial->IsTutorial()) << "the waves are held";
        (w.tutorial.get()->*c.openCollection)();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), step(3));
        // The blocked card is asked first, because the check that passes moves the tutorial from
        // the third step to the fourth.
        EXPECT_TRUE(w.tutorial->CheckCardSwitchBlock(vyr::CardID::C_TowerSTC)) << "another card is blocked";
        EXPECT_FALSE(w.tutorial->CheckCardSwitchBlock(c.card));
        EXPECT_EQ(w.tutorial->CurrentTutorial(), step(4));
        w.tutorial->OnSwitchCardUIOpen();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), step(5));
        EXPECT_TRUE(w.tutorial->IsCardSwitchTutorialBlocking());
        w.tutorial->OnSwitchCardUISwapped();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), step(6));
        (w.tutorial.get()->*c.closeCollection)();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), c.rest);
        EXPECT_TRUE(w.tutorial->state.*c.done);
    }
}

// The rarity switch on the first stage, started where the first stage's check starts it: injected over
// the rest step, and back to it; over an interrupted roulette upgrade the roulette chain starts again.
TEST(TutorialFeatures, TheRaritySwitchReturnsToTheStepItInterrupted) {
    using S = TutorialStage;
    // PLAYING6 is a rest step and comes back as it was. ROULETTEUPGRADE2 lies inside a chain, so
    // the return goes to PLAYING4, the rest step before that chain, and the player takes it from
    // the start.
    for (const auto& [interrupted, after] :
         {std::pair{S::PLAYING6, S::PLAYING6}, std::pair{S::ROULETTEUPGRADE2, S::PLAYING4}}) {
        vyrtest::TutorialWorld w;
        GiveBottomBar(w);
        w.Start();
        w.tutorial->state.currentTutorial = interrupted;
        w.tutorial->StartSwitchTower2();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), S::SWITCHTOWER2);
        EXPECT_TRUE(w.tutorial->CompletedSwitchTower()) << "not offered again after a load";
        // The return mark must survive from one injected step to the next: PrevTutorial still
        // names the interrupted step after the chain has moved on.
        w.tutorial->EndSwitchTower2();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), S::SWITCHTOWER3);
        EXPECT_EQ(w.tutorial->PrevTutorial(), interrupted);
        w.tutorial->EndSwitchTower3();
        w.tutorial->EndSwitchTower4();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), S::SWITCHTOWER5);
        w.tutorial->EndSwitchTower5();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), after) << static_cast<int>(interrupted);
        EXPECT_EQ(w.tutorial->PrevTutorial(), S::NONE);
    }
    // Off the first stage nothing starts.
    vyrtest::TutorialWorld w;
    GiveBottomBar(w);
    w.stage->first = false;
    w.Start();
    w.tutorial->state.currentTutorial = S::PLAYING6;
    w.tutorial->StartSwitchTower2();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), S::PLAYING6);
}

// The first box walked by its reports, from the shop button to the claimed box.
TEST(TutorialFeatures, TheFirstBoxChainEndsOnPlaying6) {
    using S = TutorialStage;
    vyrtest::TutorialWorld w;
    GiveBottomBar(w);
    w.Start();
    w.tutorial->state.currentTutorial = S::PLAYING5;
    w.tutorial->StartBuyLootbox1();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), S::BUYLOOTBOX1);
    EXPECT_TRUE(w.tutorial->IsPointingToShop());
    w.tutorial->EndBuyLootbox1();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), S::BUYLOOTBOX2);
    w.tutorial->EndBuyLootbox2();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), S::OPENINGLOOTBOX1);
    // Despite its name this call closes the chain: it is made at OPENINGLOOTBOX1 and leads
    // straight to the rest step PLAYING6.
    w.tutorial->StartBuyLootbox3();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), S::PLAYING6);
    EXPECT_FALSE(w.tutorial->IsTutorial());
}

TEST_F(TutorialFixture, GatesAtTheirDocumentedSteps) {
    struct Case {
        TutorialStage step;
        bool backButton;
        bool quitDialog;
        bool towerBoost;
    };
    // The three gates have separate sets of steps. Between STCUPGRADE4 and STCUPGRADE5 the back
    // button and the quit dialog open again; TOWERBOOST2 blocks neither but still counts as the
    // tower boost tutorial, which TOWERBOOST3 does not.
    for (const Case c : {
             Case{TutorialStage::PLAYING7, false, false, false},
             Case{TutorialStage::STCUPGRADE1, true, true, false},
             Case{TutorialStage::STCUPGRADE4, true, true, false},
             Case{TutorialStage::STCUPGRADE5, false, false, false},
             Case{TutorialStage::BUYLOOTBOX1, false, true, false},
             Case{TutorialStage::SWITCHTOWER2, false, true, false},
             Case{TutorialStage::TOWERBOOST1, true, true, true},
             Case{TutorialStage::TOWERBOOST2, false, false, true},
             Case{TutorialStage::TOWERBOOST3, false, false, false},
         }) {
        At(c.step);
        EXPECT_EQ(tutorial.BlockUIBackButton(), c.backButton) << static_cast<int>(c.step);
        EXPECT_EQ(tutorial.BlockQuitDialog(), c.quitDialog) << static_cast<int>(c.step);
        EXPECT_EQ(tutorial.IsTowerBoostTutorial(), c.towerBoost) << static_cast<int>(c.step);
    }
}

// The rest steps (NONE, the PLAYING steps, COMPLETED) are no tutorial; every other step is, and so is a
// value no step has, as a damaged record may hold.
TEST_F(TutorialFixture, EveryStepButTheRestStepsIsATutorial) {
    // The loop runs over the enum's name table and not a list written here, so a step added to
    // that table is checked without touching the test. The rest steps are told by name, so a new
    // one has to start with PLAYING or be added to this condition.
    for (const auto& entry : vyr::EnumNames<TutorialStage>::Names) {
        const std::string name = entry.name;
        const bool rest = name == "NONE" || name == "COMPLETED" || name.starts_with("PLAYING");
        At(entry.value);
        EXPECT_EQ(tutorial.IsTutorial(), !rest) << name;
    }
    for (const int unnamed : {-1, 39, 12345}) {
        At(static_cast<TutorialStage>(unnamed));
        EXPECT_TRUE(tutorial.IsTutorial()) << unnamed;
    }
}

// ---- the record ----

TEST(TutorialLoading, ReadsTheRecordElseImportsTheOldKeysElseStartsANewPlayerAtBuy) {
    using Stores = std::function<void(vyrtest::MemoryStore & preferences, vyrtest::MemoryStore & saveGame)>;
    struct Case {
        const char* name;
        Stores setUp;
        // What LoadTutorialState returns: false if a readable record was found, true if the state
        // was imported or made new, which includes the case of an unreadable record.
        bool created;
        TutorialStage step;
        bool switchTower;
        bool oldTutorial;
    };
    vyr::TutorialState saved;
    saved.currentTutorial = TutorialStage::PLAYING6;
    saved.hasRetriedBoss = 2;
    const Case cases[] = {
        {"a readable record", [&](auto&, auto& s) { s.SetObject("tutorial_state", saved); }, false,
         TutorialStage::PLAYING6, false, false},
        {"an unreadable record", [](auto&, auto& s) { s.SetString("tutorial_state", "not a record"); }, true,
         TutorialStage::NONE, false, false},
        {"an unreadable record beside old keys",
         [](auto& p, auto& s) {
             // A record that is there but cannot be read shuts out the old keys: the step is NONE,
             // while the same key value 18 without a record gives PLAYING3 further down.
             s.SetString("tutorial_state", "not a record");
             p.SetInt("TutorialStage", 18);
         },
         true, TutorialStage::NONE, false, false},
        {"old keys in the save game", [](auto&, auto& s) { s.SetInt("TutorialStage", 19); }, true,
         TutorialStage::PLACEMENT3, false, false},
        {"old keys in the save game win over the preferences",
         [](auto& p, auto& s) {
             // Both stores hold a step; the 5 of the save game gives NEWMERGE3 and the 30 of the
             // preferences is not used.
             s.SetInt("TutorialStage", 5);
             p.SetInt("TutorialStage", 30);
         },
         true, TutorialStage::NEWMERGE3, false, false},
        {"old keys in the preferences past the placement",
         [](auto& p, auto&) { p.SetInt("TutorialStage", 18); }, true, TutorialStage::PLAYING3, false, false},
        {"old keys in the preferences before it", [](auto& p, auto&) { p.SetInt("TutorialStage", 5); }, true,
         TutorialStage::NEWMERGE3, false, false},
        {"old keys in the preferences with gems",
         [](auto& p, auto&) {
             // The gems key, like the popup key in the next case, outweighs the stored step: 17
             // here and 3 there both end on PLAYING6, with the tower switch marked complete and
             // the record marked as loaded from the old tutorial.
             p.SetInt("TutorialStage", 17);
             p.SetInt("UnlockedFreeGems", 1);
         },
         true, TutorialStage::PLAYING6, true, true},
        {"old keys with the first-gems popup seen",
         [](auto& p, auto&) {
             p.SetInt("TutorialStage", 3);
             p.SetInt("DidReceivePremiumCurrencyPopUp", 1);
         },
         true, TutorialStage::PLAYING6, true, true},
        {"nothing stored", [](auto&, auto&) {}, true, TutorialStage::BUY, false, false},
    };
    for (const Case& c : cases) {
        vyrtest::TutorialWorld w;
        c.setUp(*w.app.preferences, *w.app.saveGame);
        vyr::TutorialState built;
        EXPECT_EQ(vyr::TutorialController::LoadTutorialState(*w.app.preferences, *w.app.saveGame, built),
                  c.created)
            << c.name;
        // The component's own load, run as it starts.
        w.tutorial->Initialize(w.game);
        EXPECT_EQ(w.tutorial->CurrentTutorial(), c.step) << c.name;
        EXPECT_EQ(w.tutorial->CompletedSwitchTower(), c.switchTower) << c.name;
        EXPECT_EQ(w.tutorial->LoadedOldTutorial(), c.oldTutorial) << c.name;
        // The load has written the state back, so nothing is left to save, and the stored copy
        // read next holds the step the component uses.
        EXPECT_FALSE(w.tutorial->IsStateDirty()) << c.name;
        const auto stored = w.app.saveGame->GetObject<vyr::TutorialState>("tutorial_state");
        ASSERT_TRUE(stored.has_value()) << c.name << ": written back in readable form";
        EXPECT_EQ(stored->currentTutorial, c.step) << c.name;
    }
}

TEST(TutorialLoading, TheOldKeysStayWhereTheyWere) {
    vyrtest::TutorialWorld w;
    w.app.preferences->SetInt("TutorialStage", 18);
    w.app.preferences->SetInt("OpenedMoneyBonus", 1);
    w.tutorial->Initialize(w.game);
    // The import copies and does not move: the value reaches the new record, and the old keys can
    // still be read from the preferences afterwards.
    EXPECT_TRUE(w.tutorial->HasUsedMoneyBonus());
    EXPECT_EQ(w.app.preferences->GetInt("TutorialStage", 0), 18);
    EXPECT_TRUE(w.app.preferences->HasKey("OpenedMoneyBonus"));
}

// ---- injection ----

TEST_F(TutorialFixture, InjectionIsRefusedAboveTheMainLineAndTheReturnRestoresTheInterruptedStep) {
    struct Case {
        TutorialStage current;
        bool accepted;
    };
    // Main-line steps accept an injection, up to AA_TOWER_SWITCH6 in this table; ABORT_INJECTED
    // and the injected steps refuse it. There is one return mark, so an injection over an injected
    // step would overwrite the step to come back to.
    for (const Case c : {Case{TutorialStage::PLAYING4, true}, Case{TutorialStage::BUY, true},
                         Case{TutorialStage::AA_TOWER_SWITCH6, true},
                         Case{TutorialStage::ABORT_INJECTED, false}, Case{TutorialStage::TRASHCAN, false},
                         Case{TutorialStage::STCUPGRADE3, false}, Case{TutorialStage::MILESTONE, false}}) {
        At(c.current);
        tutorial.state.prevTutorial = TutorialStage::NONE;
        EXPECT_EQ(tutorial.TutorialInjectStep(TutorialStage::TRASHCAN), c.accepted)
            << static_cast<int>(c.current);
        if (!c.accepted) {
            EXPECT_EQ(tutorial.CurrentTutorial(), c.current);
            EXPECT_EQ(tutorial.PrevTutorial(), TutorialStage::NONE);
            EXPECT_FALSE(tutorial.stateDirty) << "a refusal changes nothing";
            continue;
        }
        EXPECT_EQ(tutorial.CurrentTutorial(), TutorialStage::TRASHCAN);
        EXPECT_EQ(tutorial.PrevTutorial(), c.current);
        EXPECT_EQ(tutorial.CurrentInjectedTutorial(), TutorialStage::TRASHCAN);
        EXPECT_TRUE(tutorial.stateDirty);
        tutorial.TutorialToPrevious();
        EXPECT_EQ(tutorial.CurrentTutorial(), c.current) << "back to the interrupted step";
        EXPECT_EQ(tutorial.PrevTutorial(), TutorialStage::NONE);
    }
}

TEST_F(TutorialFixture, AReturnWithNothingPendingChangesNothing) {
    // The step is set directly, without an injection, so there is no return mark. The return must
    // then leave the step alone and not move it to NONE.
    At(TutorialStage::TRASHCAN);
    tutorial.TutorialToPrevious();
    EXPECT_EQ(tutorial.CurrentTutorial(), TutorialStage::TRASHCAN);
    EXPECT_FALSE(tutorial.stateDirty);
}

// Off a first stage the rarity switch's next step does not start: its end only returns.
TEST_F(TutorialFixture, AnInjectedChainReturnsToTheStepItInterrupted) {
    At(TutorialStage::PLAYING5);
    ASSERT_TRUE(tutorial.TutorialInjectStep(TutorialStage::SWITCHTOWER2));
    tutorial.EndSwitchTower2();
    EXPECT_EQ(tutorial.CurrentTutorial(), TutorialStage::PLAYING5);
    EXPECT_EQ(tutorial.PrevTutorial(), TutorialStage::NONE);
}

TEST_F(TutorialFixture, TheStarterPackWaitsForTheLessonsAndEveryStep) {
    // At leaves these flags alone, so they hold for the lines below, which vary the conditions:
    // PLAYING4 is too early, BOSS_RETRY is a running step, and at PLAYING6 the STC upgrade flag is
    // taken away.
    tutorial.state.hasUnlockedFreeGems = true;
    tutorial.state.completededSTCUpgrade = true;
    At(TutorialStage::PLAYING4);
    EXPECT_FALSE(tutorial.CanOfferStarterPack());
    At(TutorialStage::PLAYING5);
    EXPECT_TRUE(tutorial.CanOfferStarterPack());
    At(TutorialStage::BOSS_RETRY);
    EXPECT_FALSE(tutorial.CanOfferStarterPack());
    At(TutorialStage::PLAYING6);
    tutorial.state.completededSTCUpgrade = false;
    EXPECT_FALSE(tutorial.CanOfferStarterPack());
}

TEST_F(TutorialFixture, BoostButtonsAreHeldByTheTrashAndTowerBoostSteps) {
    struct Case {
        TutorialStage step;
        bool moneyBoost;
        bool speedBoost;
    };
    // TRASHCAN holds both buttons. The tower boost steps hold the money boost and leave the speed
    // boost open, so the two gates cannot share one list of steps.
    for (const Case c :
         {Case{TutorialStage::TRASHCAN, true, true}, Case{TutorialStage::TOWERBOOST1, true, false},
          Case{TutorialStage::TOWERBOOST2, true, false}, Case{TutorialStage::PLAYING6, false, false}}) {
        At(c.step);
        EXPECT_EQ(tutorial.BlockMoneyBoostOpening(), c.moneyBoost) << static_cast<int>(c.step);
        EXPECT_EQ(tutorial.BlockTowerSpeedBoostOpening(), c.speedBoost) << static_cast<int>(c.step);
    }
}

// ---- resuming on load ----

struct ResumeCase {
    const char* name;
    TutorialStage saved;
    TutorialStage prev;
    // Towers of level 1, 2, 3 standing at load.
    int level1, level2, level3;
    TutorialStage loaded;
    bool handShown;
    bool buyHint;
};

TEST(TutorialResume, EachSavedStepResumesRewindsOrMovesOnByTheTable) {
    using S = TutorialStage;
    // Purchase, merge and placement lessons of the first steps resume where they were if their
    // towers stand. The roulette and tower switch chains go back to the rest step before them, as
    // ROULETTEUPGRADE2 to PLAYING4, unless their last step was reached, which moves on to the rest
    // step behind them, as ROULETTEUPGRADE4 to PLAYING5. An injected step returns to its mark.
    const ResumeCase cases[] = {
        {"new player", S::BUY, S::NONE, 0, 0, 0, S::BUY, false, true},
        {"first merge with four towers", S::NEWMERGE1, S::NONE, 4, 0, 0, S::NEWMERGE1, true, false},
        {"second merge", S::NEWMERGE2, S::NONE, 2, 0, 0, S::NEWMERGE2, true, false},
        {"third merge before its towers stand", S::NEWMERGE3, S::NONE, 0, 0, 0, S::NEWMERGE2, false, false},
        {"third merge", S::NEWMERGE3, S::NONE, 0, 2, 0, S::NEWMERGE3, true, false},
        {"first placement", S::NEWPLACEMENT1, S::NONE, 0, 0, 1, S::NEWPLACEMENT1, true, false},
        {"second purchase", S::BUY2, S::NONE, 0, 0, 1, S::BUY2, false, true},
        {"fourth merge", S::NEWMERGE4, S::NONE, 4, 0, 1, S::NEWMERGE4, true, false},
        {"seventh merge", S::NEWMERGE7, S::NONE, 0, 0, 2, S::NEWMERGE7, true, false},
        {"DOT placement", S::PLACEMENT3, S::NONE, 0, 0, 0, S::PLAYING4, false, false},
        {"roulette upgrade", S::ROULETTEUPGRADE2, S::NONE, 0, 0, 0, S::PLAYING4, false, false},
        {"last roulette step", S::ROULETTEUPGRADE4, S::NONE, 0, 0, 0, S::PLAYING5, false, false},
        // Restarted through its first step.
        {"buying the first box", S::BUYLOOTBOX2, S::NONE, 0, 0, 0, S::BUYLOOTBOX1, false, false},
        {"opening the first box", S::OPENINGLOOTBOX1, S::NONE, 0, 0, 0, S::PLAYING6, false, false},
        {"the old world-map step", S::WORLDMAP_Deprecated, S::NONE, 0, 0, 0, S::PLAYING6, false, false},
        {"armour-breaking switch", S::ARMORBREAKING_SWITCH3, S::NONE, 0, 0, 0, S::PLAYING7, false, false},
        {"armour-breaking switch done", S::ARMORBREAKING_SWITCH6, S::NONE, 0, 0, 0, S::PLAYING8, false,
         false},
        {"anti-air switch", S::AA_TOWER_SWITCH1, S::NONE, 0, 0, 0, S::PLAYING8, false, false},
        {"anti-air switch done", S::AA_TOWER_SWITCH6, S::NONE, 0, 0, 0, S::PLAYING9, false, false},
        {"an injected step", S::BOSS_RETRY, S::PLAYING6, 0, 0, 0, S::PLAYING6, false, false},
        {"a rest step", S::PLAYING3, S::NONE, 0, 0, 0, S::PLAYING3, false, false},
        {"nothing", S::NONE, S::NONE, 0, 0, 0, S::NONE, false, false},
    };
    for (const ResumeCase& c : cases) {
        vyrtest::TutorialWorld w;
        vyr::TutorialState saved;
        saved.currentTutorial = c.saved;
        saved.prevTutorial = c.prev;
        saved.hasRetriedBoss = 1;
        // Past the first lessons the record says so, as the game would have saved it.
        saved.completedFirstSteps = c.saved >= S::PLAYING2 && c.saved != S::BUY2;
        // A record without free gems can end the load before the injected step returns, as a later
        // test shows, so the table keeps that condition out.
        saved.hasUnlockedFreeGems = true;
        w.app.saveGame->SetObject("tutorial_state", saved);
        const int counts[] = {c.level1, c.level2, c.level3};
        // Towers of a level begin two places after those of the level below: level 2 at index 2,
        // level 3 at index 4, wrapped by the stash size. A row with more than two towers of one
        // level must leave the next level empty, or two towers would share a place; four of level
        // 1 and one of level 3 fit.
        for (int level = 1; level <= 3; ++level) {
            for (int i = 0; i < counts[level - 1]; ++i) {
                w.Spawn(*w.stash[static_cast<std::size_t>(i + (level - 1) * 2) % w.stash.size()], w.card,
                        level, ++w.towerIds);
            }
        }
        // The towers are placed before this, because the load looks at what stands to decide
        // between resuming and rewinding. The extra frame gives the hand time to appear, which it
        // does not do in the load's own frame.
        w.Start();
        w.Frame(0.1f);
        EXPECT_EQ(w.tutorial->CurrentTutorial(), c.loaded) << c.name;
        EXPECT_EQ(w.hand->IsShowing(), c.handShown) << c.name;
        EXPECT_EQ(w.stage->buyHint, c.buyHint) << c.name;
        EXPECT_EQ(w.tutorial->HasRetriedBoss(), 1) << c.name << ": hint counts survive";
        if (c.prev != S::NONE) {
            EXPECT_EQ(w.tutorial->PrevTutorial(), S::NONE) << c.name;
        }
    }
}

TEST(TutorialResume, ARewoundMergeStepComesBackOnceItsTowersStand) {
    vyrtest::TutorialWorld w;
    vyr::TutorialState saved;
    saved.currentTutorial = TutorialStage::NEWMERGE3;
    w.app.saveGame->SetObject("tutorial_state", saved);
    // A single level 2 tower is not enough for the third merge, so the load rewinds to the second.
    w.Spawn(*w.stash[0], w.card, 2, ++w.towerIds);
    w.Start();
    w.Frame(0.1f);
    ASSERT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::NEWMERGE2);
    EXPECT_TRUE(w.mergeHint->activeSelf()) << "one tower of level 2 shows the hint";
    w.Spawn(*w.stash[1], w.card, 2, ++w.towerIds);
    // The pair stands now, yet two frames bring no change: the step comes back when StartMerge3 is
    // called again, not by watching the towers.
    w.Frame(0.1f);
    w.Frame(0.1f);
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::NEWMERGE2)
        << "no retry after a missing second tower";
    w.tutorial->StartMerge3();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::NEWMERGE3);
}

TEST(TutorialResume, APlacementStepPointsAgainOneFrameAfterLoad) {
    vyrtest::TutorialWorld w;
    vyr::TutorialState saved;
    saved.currentTutorial = TutorialStage::PLACEMENT2;
    saved.completedFirstSteps = true;
    w.app.saveGame->SetObject("tutorial_state", saved);
    w.Spawn(*w.stash[0], w.card, 4, ++w.towerIds);
    w.Start();
    EXPECT_FALSE(w.hand->IsShowing()) << "not in the load's own frame";
    w.Frame(0.1f);
    ASSERT_TRUE(w.hand->IsShowing());
    EXPECT_EQ(w.tutorial->StageHandEnd(), &w.Location("TowerLocation1").transform());
}

TEST(TutorialResume, WithoutGemsTheFirstStageStopsAtTheFirstGemsWaveAndOtherStagesUnlockThem) {
    {
        vyrtest::TutorialWorld w;
        vyr::TutorialState saved;
        saved.currentTutorial = TutorialStage::BOSS_RETRY;
        saved.prevTutorial = TutorialStage::PLAYING6;
        w.app.saveGame->SetObject("tutorial_state", saved);
        // The wave is set before Start because the load decides by it. On the first stage without
        // free gems the load stops here, so BOSS_RETRY stays as saved.
        w.game.playerController->SetWave(12);
        w.Start();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::BOSS_RETRY)
            << "the load stops before the return";
        EXPECT_FALSE(w.tutorial->HasUnlockedFreeGems());
    }
    {
        vyrtest::TutorialWorld w;
        vyr::TutorialState saved;
        saved.currentTutorial = TutorialStage::BOSS_RETRY;
        saved.prevTutorial = TutorialStage::PLAYING6;
        w.app.saveGame->SetObject("tutorial_state", saved);
        // Off the first stage the load unlocks the gems itself and goes on, so the injected step
        // returns to PLAYING6.
        w.stage->first = false;
        w.Start();
        EXPECT_TRUE(w.tutorial->HasUnlockedFreeGems());
        EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::PLAYING6);
    }
}

TEST(TutorialResume, ThePlayersRealProgressPutsTheRecordBackOnTrack) {
    using S = TutorialStage;
    struct Case {
        const char* name;
        S saved;
        bool firstSteps;
        bool dot;
        int invasion;
        int stageNumber;
        S loaded;
        bool firstStepsAfter;
    };
    // Progress outside the current step moves an early step forward: a passed invasion to
    // PLAYING3, a later stage or finished first steps to PLAYING2, a finished DOT placement to
    // PLAYING4. In those rows the first steps end up marked complete. A step already further on,
    // PLAYING6 here, is not moved back.
    for (const Case& c : {
             Case{"a new player", S::BUY, false, false, 0, 1, S::BUY, false},
             Case{"past the first invasion", S::NEWMERGE2, false, false, 1, 1, S::PLAYING3, true},
             Case{"on a later stage", S::BUY, false, false, 0, 2, S::PLAYING2, true},
             Case{"first steps done in invasion 0", S::NEWMERGE5, true, false, 0, 1, S::PLAYING2, true},
             Case{"the DOT placement done", S::PLAYING3, false, true, 0, 1, S::PLAYING4, true},
             Case{"later steps stay", S::PLAYING6, true, true, 2, 1, S::PLAYING6, true},
         }) {
        vyrtest::TutorialWorld w;
        vyr::TutorialState saved;
        saved.currentTutorial = c.saved;
        saved.completedFirstSteps = c.firstSteps;
        saved.completedDotTutorial = c.dot;
        w.app.saveGame->SetObject("tutorial_state", saved);
        w.stage->state.invasion = c.invasion;
        w.stage->SetStageNumber(c.stageNumber);
        w.tutorial->Initialize(w.game);
        w.tutorial->GetPlayerBackOnTrack();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), c.loaded) << c.name;
        EXPECT_EQ(w.tutorial->CompletedFirstSteps(), c.firstStepsAfter) << c.name;
    }
}

// ---- the first stage's main line ----

TEST(TutorialMainLine, ANewPlayersPurchasesAndMergesWalkTheMainLine) {
    enum class Act { Buy, Merge, Place, Wait };
    struct Step {
        Act act;
        int purchases;
        int merges;
        TutorialStage reached;
    };
    using S = TutorialStage;
    // Four towers of level 1 need three merges to become one of level 3, which gives the first
    // three merge steps. The second four purchases repeat this, and the seventh merge joins the
    // two level 3 towers into the level 4 tower checked at the end. The numbers are running
    // totals.
    const Step walk[] = {
        {Act::Wait, 0, 0, S::BUY},        {Act::Buy, 1, 0, S::BUY},
        {Act::Buy, 2, 0, S::BUY},         {Act::Buy, 3, 0, S::BUY},
        {Act::Buy, 4, 0, S::NEWMERGE1},   {Act::Merge, 4, 1, S::NEWMERGE2},
        {Act::Merge, 4, 2, S::NEWMERGE3}, {Act::Merge, 4, 3, S::NEWPLACEMENT1},
        {Act::Place, 4, 3, S::BUY2},      {Act::Buy, 5, 3, S::BUY2},
        {Act::Buy, 6, 3, S::BUY2},        {Act::Buy, 7, 3, S::BUY2},
        {Act::Buy, 8, 3, S::NEWMERGE4},   {Act::Merge, 8, 4, S::NEWMERGE5},
        {Act::Merge, 8, 5, S::NEWMERGE6}, {Act::Merge, 8, 6, S::NEWMERGE7},
        {Act::Merge, 8, 7, S::PLAYING2},
    };
    vyrtest::TutorialWorld w;
    w.Start();
    int purchases = 0;
    int merges = 0;
    // One world lives through the whole walk and a row starts from what the row before left, so
    // the checks are ASSERTs: after the first deviation the later rows would fail for no reason of
    // their own.
    for (const Step& step : walk) {
        switch (step.act) {
        case Act::Buy:
            w.Buy();
            ++purchases;
            break;
        case Act::Merge:
            w.MergeAsPointed();
            ++merges;
            break;
        case Act::Place:
            w.PlaceAsPointed();
            break;
        case Act::Wait:
            break;
        }
        // Longer than the merge animation, so a merge step's continuation has run.
        w.Play(1.0f);
        ASSERT_EQ(purchases, step.purchases);
        ASSERT_EQ(merges, step.merges);
        ASSERT_EQ(w.tutorial->CurrentTutorial(), step.reached)
            << "after " << purchases << " purchases and " << merges << " merges";
    }
    EXPECT_TRUE(w.tutorial->CompletedFirstSteps());
    EXPECT_FALSE(w.tutorial->IsTutorial()) << "free play";
    EXPECT_FALSE(w.hand->IsShowing());
    EXPECT_FALSE(w.mergeHint->activeSelf());
    EXPECT_FALSE(w.stage->buyHint);
    EXPECT_EQ(w.towers.GetHighestLevelTower()->Level(), 4);
    const auto stored = w.app.saveGame->GetObject<vyr::TutorialState>("tutorial_state");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->currentTutorial, S::PLAYING2) << "the end of the lessons is written at once";
}

TEST(TutorialMainLine, TheFirstPlacementOpensTheFirstLocationUnlessOneIsOpen) {
    // With none opened beforehand, the placement opens TowerLocation4; with that one open already,
    // TowerLocation5 must stay closed. The hand's goal is TowerLocation2 in both passes.
    for (const bool oneOpen : {false, true}) {
        vyrtest::TutorialWorld w;
        w.Start();
        if (oneOpen) {
            w.Location("TowerLocation4").isUnlocked = true;
        }
        w.tutorial->state.currentTutorial = TutorialStage::NEWMERGE3;
        w.Spawn(*w.stash[0], w.card, 3, ++w.towerIds);
        w.tutorial->StartPlacement1();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::NEWPLACEMENT1);
        EXPECT_TRUE(w.Location("TowerLocation4").isUnlocked);
        EXPECT_FALSE(w.Location("TowerLocation5").isUnlocked) << "one location at most";
        EXPECT_EQ(w.tutorial->StageHandEnd(), &w.Location("TowerLocation2").transform());
    }
}

TEST(TutorialMainLine, TheGameClockStandsStillWhileALessonRuns) {
    vyrtest::TutorialWorld w;
    w.Start();
    w.Play(2.0f);
    // No time at all is added while the lesson runs, so the clock can be compared with exactly 0.
    EXPECT_EQ(w.game.GameTime(), 0.0) << "the first purchase is taught";
    w.tutorial->SkipAll();
    w.Play(2.0f);
    EXPECT_GT(w.game.GameTime(), 1.5);
}

TEST(TutorialMainLine, TheFourthPurchaseChoosesTheMergeByTheTowersStanding) {
    struct Case {
        int level1;
        int level2;
        TutorialStage reached;
    };
    // Four of level 1 give the first merge. With three, or two beside a level 2 tower, the second
    // merge is taught instead. One of each level has no pair, so the step stays BUY.
    for (const Case c : {Case{4, 0, TutorialStage::NEWMERGE1}, Case{3, 0, TutorialStage::NEWMERGE2},
                         Case{2, 1, TutorialStage::NEWMERGE2}, Case{1, 1, TutorialStage::BUY}}) {
        vyrtest::TutorialWorld w;
        w.Start();
        int spot = 0;
        for (int i = 0; i < c.level1; ++i) {
            w.Spawn(*w.stash[static_cast<std::size_t>(spot++)], w.card, 1, ++w.towerIds);
        }
        for (int i = 0; i < c.level2; ++i) {
            w.Spawn(*w.stash[static_cast<std::size_t>(spot++)], w.card, 2, ++w.towerIds);
        }
        // The count is set by hand because it stands for purchases, not for towers on the field:
        // three of the cases have fewer than four standing.
        w.levelManager.SetTowersSpawned(4);
        w.tutorial->EndFirstBuy();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), c.reached) << c.level1 << " " << c.level2;
        EXPECT_FALSE(w.stage->buyHint);
        EXPECT_TRUE(w.mergeHint->activeSelf()) << "the merge hint shows with any tower of the level";
    }
}

TEST(TutorialMainLine, AMergeMadeBeforeTheFourthPurchasePointsAtStandingTowersOnly) {
    vyrtest::TutorialWorld w;
    w.Start();
    w.Buy();
    w.Buy();
    // The player merges early: the moved tower vanishes and the other levels up after the animation.
    w.stash[1]->PlaceTower(w.stash[0]->CurrentTower.get());
    w.Buy();
    w.Buy();
    // Four towers were bought and two of them are used up in the early merge, so two untouched
    // level 1 towers are left: the case of two beside a level 2 tower in the test above.
    ASSERT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::NEWMERGE2);
    // While the animation runs, the tower that is merging away may still be found among the
    // towers, and pointing at it would send the player to something that vanishes.
    vyr::TowerBase* from = w.tutorial->targetTowerPlacement.get();
    ASSERT_NE(from, nullptr);
    EXPECT_FALSE(from->isMergingInto) << "never the tower that is merging away";
    EXPECT_FALSE(from->isMerging);
    w.MergeAsPointed();
    w.Play(1.0f);
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::NEWMERGE3);
}

TEST(TutorialMainLine, EightPurchasesWithThreeTowersOfLevelOneKeepTheSecondPurchaseStep) {
    vyrtest::TutorialWorld w;
    w.Start();
    w.tutorial->state.currentTutorial = TutorialStage::BUY2;
    for (int i = 0; i < 3; ++i) {
        w.Spawn(*w.stash[static_cast<std::size_t>(i)], w.card, 1, ++w.towerIds);
    }
    w.stage->buyHint = true;
    // Unlike the fourth purchase, which goes on to a merge with three towers of level 1, the
    // eighth does not with the same three. The buy hint goes away in both cases, as the purchases
    // are made.
    w.levelManager.SetTowersSpawned(8);
    w.tutorial->EndBuy2();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::BUY2);
    EXPECT_FALSE(w.stage->buyHint);
}

TEST(TutorialMainLine, EachLaterMergeStartPointsAtItsPairOrOnlyShowsTheHint) {
    using S = TutorialStage;
    using Start = void (vyr::TutorialController::*)();
    using C = vyr::TutorialController;
    struct Case {
        Start start;
        int level;
        int towers;
        S reached;
    };
    // The level is that of the pair the merge needs: 1 for the fourth and fifth, 2 for the sixth,
    // 3 for the seventh. The last two rows offer a single tower, so the step must stay on
    // PLAYING1.
    for (const Case c : {
             Case{&C::StartMerge4, 1, 2, S::NEWMERGE4},
             Case{&C::StartMerge5, 1, 2, S::NEWMERGE5},
             Case{&C::StartMerge6, 2, 2, S::NEWMERGE6},
             Case{&C::StartMerge7, 3, 2, S::NEWMERGE7},
             Case{&C::StartMerge4, 1, 1, S::PLAYING1},
             Case{&C::StartMerge7, 3, 1, S::PLAYING1},
         }) {
        vyrtest::TutorialWorld w;
        w.Start();
        w.tutorial->state.currentTutorial = S::PLAYING1;
        std::vector<vyr::TowerBase*> made;
        // A decoy of another level stands first: level 2 where level 1 is wanted, level 1
        // otherwise. A start that took the first towers it found without looking at the level
        // would point at it.
        w.Spawn(*w.stash[0], w.card, c.level == 1 ? 2 : 1, ++w.towerIds);
        for (int i = 0; i < c.towers; ++i) {
            made.push_back(
                &w.Spawn(*w.stash[static_cast<std::size_t>(i + 1)], w.card, c.level, ++w.towerIds));
        }
        (w.tutorial.get()->*c.start)();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), c.reached) << static_cast<int>(c.reached);
        EXPECT_TRUE(w.mergeHint->activeSelf());
        EXPECT_EQ(w.hand->IsShowing(), c.towers == 2);
        if (c.towers == 2) {
            // The last merge points from the second tower to the first, the others the other way.
            vyr::TowerBase* from = c.reached == S::NEWMERGE7 ? made[1] : made[0];
            EXPECT_EQ(w.tutorial->StageHandStart(), &from->transform());
            EXPECT_EQ(w.tutorial->targetTowerPlacement.get(), from);
        }
        for (int frame = 0; frame < 4; ++frame) {
            w.Frame(0.125f);
        }
        EXPECT_EQ(w.tutorial->CurrentTutorial(), c.reached) << "a missing second tower is not waited for";
    }
}

TEST(TutorialMainLine, MergingOutsideTheMergeStepsChangesNothing) {
    vyrtest::TutorialWorld w;
    w.Start();
    for (const TutorialStage step :
         {TutorialStage::BUY, TutorialStage::PLAYING1, TutorialStage::PLACEMENT2, TutorialStage::TRASHCAN}) {
        w.tutorial->state.currentTutorial = step;
        w.tutorial->stateDirty = false;
        w.tutorial->OnTowerMerged();
        // Eight frames of 0.125 make one second, time enough for the delayed part of a real merge
        // step, so a wrongly started one would show.
        for (int frame = 0; frame < 8; ++frame) {
            w.Frame(0.125f);
        }
        EXPECT_EQ(w.tutorial->CurrentTutorial(), step);
        EXPECT_FALSE(w.tutorial->stateDirty);
    }
}

TEST(TutorialMainLine, ADelayedMergeStepLeavesAStepInjectedMeanwhile) {
    for (const TutorialStage merged : {TutorialStage::NEWMERGE1, TutorialStage::NEWMERGE3,
                                       TutorialStage::NEWMERGE4, TutorialStage::NEWMERGE6}) {
        vyrtest::TutorialWorld w;
        w.Start();
        // Two towers stand at level 1, 2 and 3, so whichever merge follows has its pair. If the
        // step stays put, it is due to the injection and not to a lack of towers.
        for (int level = 1; level <= 3; ++level) {
            w.Spawn(*w.stash[static_cast<std::size_t>(level - 1)], w.card, level, ++w.towerIds);
            w.Spawn(w.Location("TowerLocation" + std::to_string(level)), w.card, level, ++w.towerIds);
        }
        w.tutorial->state.currentTutorial = merged;
        // This starts the delayed continuation, and the injection comes in before any frame has
        // run. When the delay ends, the step is no longer the merged one, so the continuation has
        // to give up; otherwise it would overwrite the injected step.
        w.tutorial->OnTowerMerged();
        ASSERT_TRUE(w.tutorial->TutorialInjectStep(TutorialStage::STCUPGRADE1));
        w.Play(1.0f);
        EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::STCUPGRADE1) << static_cast<int>(merged);
        w.tutorial->TutorialToPrevious();
        EXPECT_EQ(w.tutorial->CurrentTutorial(), merged) << "the return still finds its step";
    }
}

TEST(TutorialMainLine, AMergeStepWaitingForItsTowersGivesWayToAStepInjectedMeanwhile) {
    vyrtest::TutorialWorld w;
    w.Start();
    w.tutorial->state.currentTutorial = TutorialStage::PLAYING1;
    w.tutorial->StartMerge4();
    w.Frame(0.1f);
    ASSERT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::PLAYING1);
    ASSERT_TRUE(w.tutorial->TutorialInjectStep(TutorialStage::BOSS_RETRY));
    // The pair the merge start wanted arrives after the injection; a wait that did not look at the
    // current step would now replace BOSS_RETRY.
    w.Spawn(*w.stash[0], w.card, 1, ++w.towerIds);
    w.Spawn(*w.stash[1], w.card, 1, ++w.towerIds);
    w.Frame(0.1f);
    w.Frame(0.1f);
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::BOSS_RETRY);
}

TEST(TutorialMainLine, TheLocationUnlockHoldsTheWaveUntilItsPopupIsClaimed) {
    using State = vyr::LevelManagerScript::LevelState;
    struct Case {
        TutorialStage step;
        int wave;
        bool held;
    };
    // The wave rule is not a threshold: at PLAYING2 waves 0 and 2 are held and wave 1 is not. At
    // the other two steps wave 0 goes through.
    for (const Case c : {Case{TutorialStage::PLAYING2, 0, true}, Case{TutorialStage::PLAYING2, 2, true},
                         Case{TutorialStage::PLAYING2, 1, false}, Case{TutorialStage::PLAYING3, 0, false},
                         Case{TutorialStage::PLACEMENT2, 0, false}}) {
        vyrtest::TutorialWorld w;
        w.Start();
        w.tutorial->state.currentTutorial = c.step;
        w.stage->state.wave = c.wave;
        // Puts the level in a state other than SucceededWave, so finding that state afterwards
        // proves the check set it.
        w.levelManager.ChangeState(State::Fighting);
        EXPECT_EQ(w.tutorial->CheckPlacement2(), c.held) << static_cast<int>(c.step) << " wave " << c.wave;
        EXPECT_EQ(w.levelManager.CurrentState() == State::SucceededWave, c.held);
    }
    vyrtest::TutorialWorld w;
    w.Start();
    w.tutorial->state.currentTutorial = TutorialStage::PLAYING2;
    vyr::TowerBase& strongest = w.Spawn(*w.stash[0], w.card, 4, ++w.towerIds);
    w.Spawn(*w.stash[1], w.card, 2, ++w.towerIds);
    // Asking repeatedly must give the same answer, because a hold that lasted one frame would let
    // the wave start before the popup is claimed.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(w.tutorial->CheckPlacement2()) << "held every frame";
    }
    w.tutorial->HandleUnlockedTutorials();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::PLACEMENT2);
    EXPECT_FALSE(w.tutorial->CheckPlacement2()) << "released once claimed";
    EXPECT_EQ(w.tutorial->targetTowerPlacement.get(), &strongest);
    EXPECT_EQ(w.tutorial->StageHandEnd(), &w.Location("TowerLocation1").transform());
    w.PlaceAsPointed();
    w.Play(0.2f);
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::PLAYING3);
    EXPECT_TRUE(w.tutorial->CompletedDotTutorial());
    EXPECT_FALSE(w.hand->IsShowing());
}

TEST(TutorialMainLine, TheDotPlacementPointsAtTheLatestTowerAndFadesTheFocusAfterItsEnd) {
    vyrtest::TutorialWorld w;
    engine::GameObject& focusObject = w.app.world.CreateGameObject("GreenFocus");
    w.stage->focus = focusObject.AddComponent<vyr::FocusScript>();
    focusObject.SetActive(false);
    w.Start();
    w.tutorial->state.currentTutorial = TutorialStage::PLAYING3;
    w.tutorial->StartDOTPlacement();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::PLAYING3) << "no tower: nothing, no retry";
    w.Spawn(*w.stash[0], w.card, 1, ++w.towerIds);
    vyr::TowerBase& latest = w.Spawn(*w.stash[1], w.card, 2, ++w.towerIds);
    w.tutorial->StartDOTPlacement();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::PLACEMENT3);
    EXPECT_EQ(w.tutorial->targetTowerPlacement.get(), &latest);
    EXPECT_TRUE(focusObject.activeSelf());
    w.tutorial->EndDOTPlacement();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::PLAYING4);
    EXPECT_TRUE(w.tutorial->CompletedDotTutorial());
    // Six frames are 0.75 seconds, so the focus is still up; three more make 1.125 and it is gone,
    // which places the end at about a second after EndDOTPlacement.
    for (int frame = 0; frame < 6; ++frame) {
        w.Frame(0.125f);
    }
    EXPECT_TRUE(focusObject.activeSelf());
    for (int frame = 0; frame < 3; ++frame) {
        w.Frame(0.125f);
    }
    EXPECT_FALSE(focusObject.activeSelf()) << "a second after the end";
    // The towers from before still stand, so what refuses this second start is the finished
    // lesson.
    w.tutorial->StartDOTPlacement();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::PLAYING4) << "once only";
}

TEST(TutorialMainLine, StartsActOnlyOnTheFirstStage) {
    vyrtest::TutorialWorld w;
    GiveBottomBar(w);
    w.stage->first = false;
    w.Start();
    w.tutorial->state.currentTutorial = TutorialStage::PLAYING1;
    // Two level 1 towers are what StartMerge4 needs, so it is the stage that stops it here and not
    // a lack of towers.
    w.Spawn(*w.stash[0], w.card, 1, ++w.towerIds);
    w.Spawn(*w.stash[1], w.card, 1, ++w.towerIds);
    w.tutorial->StartBuy2();
    w.tutorial->StartMerge4();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::PLAYING1);
    EXPECT_FALSE(w.stage->buyHint);
}

// ---- skipping ----

TEST(TutorialSkip, SkippingLeavesTheRecordOfAPlayerWhoFinishedTheLessonsWrittenAtOnce) {
    vyrtest::TutorialWorld w;
    w.Start();
    for (int i = 0; i < 4; ++i) {
        w.Buy();
    }
    w.Play(0.2f);
    ASSERT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::NEWMERGE1);
    // The merge is made but no time is played here, so its continuation can still be pending when
    // SkipAll runs. It must find nothing to do later, which the two seconds played below check.
    w.MergeAsPointed();
    w.tutorial->SkipAll();
    const auto stored = w.app.saveGame->GetObject<vyr::TutorialState>("tutorial_state");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->currentTutorial, TutorialStage::PLAYING9);
    EXPECT_EQ(stored->prevTutorial, TutorialStage::NONE);
    EXPECT_TRUE(stored->completedFirstSteps);
    EXPECT_TRUE(stored->completedDotTutorial);
    EXPECT_TRUE(stored->completededSTCUpgrade);
    EXPECT_TRUE(stored->completedSwitchTower);
    EXPECT_TRUE(stored->completedArmorBreakingSwitch);
    EXPECT_TRUE(stored->completedAASwitch);
    EXPECT_TRUE(stored->hasUnlockedFreeGems);
    EXPECT_FALSE(w.tutorial->IsStateDirty());
    EXPECT_FALSE(w.tutorial->IsTutorial());
    EXPECT_FALSE(w.hand->IsShowing());
    EXPECT_FALSE(w.mergeHint->activeSelf());
    w.Play(2.0f);
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::PLAYING9) << "no lesson comes back afterwards";
    // Reads the written record again: PLAYING9 with the flags set must be a state the load leaves
    // alone.
    w.tutorial->LoadTutorial();
    EXPECT_EQ(w.tutorial->CurrentTutorial(), TutorialStage::PLAYING9) << "and a load keeps it";
}

} // namespace
