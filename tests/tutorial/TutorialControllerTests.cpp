#include "cards/CardID.h"
#include "engine/World.h"
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>

namespace {

using vyr::TutorialStage;

// Opens the record to the test.
class TestTutorial : public vyr::TutorialController {
public:
    using TutorialController::state;
    using TutorialController::stateDirty;
};

struct TutorialFixture : ::testing::Test {
    engine::World world;
    TestTutorial& tutorial = world.CreateGameObject("Tutorial").AddComponent<TestTutorial>();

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
        {[](vyr::TutorialController& t) { t.EndSTCUpgrade2(); }, TutorialStage::STCUPGRADE2,
         TutorialStage::STCUPGRADE3},
        {[](vyr::TutorialController& t) { t.EndSwitchTower2(); }, TutorialStage::SWITCHTOWER2,
         TutorialStage::SWITCHTOWER3},
    };
    for (const Case& c : cases) {
        At(TutorialStage::PLAYING7);
        c.end(tutorial);
        EXPECT_EQ(tutorial.CurrentTutorial(), TutorialStage::PLAYING7) << static_cast<int>(c.own);
        EXPECT_FALSE(tutorial.stateDirty) << static_cast<int>(c.own);

        At(c.own);
        c.end(tutorial);
        EXPECT_EQ(tutorial.CurrentTutorial(), c.next) << static_cast<int>(c.own);
        EXPECT_EQ(tutorial.state.prevTutorial, c.own);
        EXPECT_TRUE(tutorial.stateDirty) << "the moved step is saved";
    }
}

TEST_F(TutorialFixture, GatesAtTheirDocumentedSteps) {
    struct Case {
        TutorialStage step;
        bool backButton;
        bool quitDialog;
        bool towerBoost;
    };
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

} // namespace
