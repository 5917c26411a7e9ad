/*
 * Runs the first island through a started game and checks its tutorial steps, its old save format,
 * its bosses without a box and its health rules. State that loading must see, such as preferences
 * or a saved stage, is written before Start; state for a running game is set after it. The
 * tutorial reacts to checks made as frames run, so those tests set a step and its inputs, run a
 * frame and read the step reached.
 */
#include "../app/GameFixture.h"
#include "app/GameController.h"
#include "battle/FirstStageScript.h"
#include "battle/LevelManagerScript.h"
#include "cards/CardController.h"
#include "economy/MediumCurrencyController.h"
#include "game/CardData.h"
#include "game/CohortType.h"
#include "meta/PlayerController.h"
#include "support/MemoryStore.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vyr::BigValue;
using vyr::FirstStageScript;
using vyr::TutorialStage;

struct FirstStageFixture : vyrtest::GameFixture {
    // Looks the stage up through the active stage on each call, so it works only once Start has
    // made the game.
    FirstStageScript& Stage() {
        auto* stage = dynamic_cast<FirstStageScript*>(game->stageActive.get());
        EXPECT_NE(stage, nullptr);
        return *stage;
    }
    // Writes the tutorial to the save, so it has to be called before Start. completedFirstSteps is
    // set only for COMPLETED.
    void SaveTutorialAt(TutorialStage step) {
        vyr::TutorialState tutorial;
        tutorial.currentTutorial = step;
        tutorial.completedFirstSteps = step == TutorialStage::COMPLETED;
        app.saveGame->SetObject(vyr::TutorialController::SAVE_TutorialState, tutorial);
    }
    // Changes only the step of the running tutorial; the other fields, such as
    // completedFirstSteps, keep their values.
    void SetStep(TutorialStage step) {
        vyr::TutorialState state = game->tutorialController->State();
        state.currentTutorial = step;
        game->tutorialController->SetState(state);
    }
    std::vector<std::string> UnlockedBoardSpots() {
        std::vector<std::string> names;
        // Only board spots are read, so open stash spots don't count.
        for (const auto& spot : Stage().spots->spotsTower) {
            if (spot->isUnlocked) {
                names.push_back(spot->Name());
            }
        }
        return names;
    }
};

TEST_F(FirstStageFixture, TheFirstIslandIsTheFirstStageWithItsNamedLocations) {
    Start();
    FirstStageScript& stage = Stage();
    EXPECT_TRUE(stage.IsFirstStage());
    EXPECT_EQ(stage.WaveActivateWorldMap(), 10);
    ASSERT_TRUE(stage.towerLocation1);
    ASSERT_TRUE(stage.towerLocation2);
    EXPECT_EQ(stage.towerLocation1->Name(), "TowerLocation1");
    EXPECT_EQ(stage.towerLocation2->Name(), "TowerLocation2");
    ASSERT_EQ(stage.towerSetup.size(), 6u);
    EXPECT_EQ(stage.towerSetup[3]->Name(), "TowerLocation4");
}

TEST_F(FirstStageFixture, TheOldestSaveFormatGivesTheNewStateItsMoneyAndCounters) {
    // This key marks the oldest format; the next test shows that the money and invasion keys count
    // for nothing without it.
    app.preferences->SetInt(FirstStageScript::SAVE_PlayerLevel, 7);
    app.preferences->SetString(FirstStageScript::SAVE_PlayerCashValue, "1.5");
    app.preferences->SetString(FirstStageScript::SAVE_PlayerCashExponent, "6");
    app.preferences->SetInt(FirstStageScript::SAVE_LevelInvasion, 1);
    app.preferences->SetInt(FirstStageScript::SAVE_LevelWave, 2);
    app.preferences->SetInt(FirstStageScript::SAVE_LevelWaveCurrent, 5);
    Start();
    const FirstStageScript& stage = Stage();
    // Mantissa 1.5 and exponent 6 are stored apart and join to 1.5 * 10^6.
    EXPECT_DOUBLE_EQ(stage.Money().ToDouble(), 1.5e6);
    EXPECT_EQ(stage.state.invasion, 1);
    EXPECT_EQ(stage.state.wave, 2);
    EXPECT_EQ(stage.state.waveTotal, 5);
    EXPECT_FALSE(stage.state.towers.has_value());
    // Only read: the old keys stay as they were.
    EXPECT_EQ(app.preferences->GetString(FirstStageScript::SAVE_PlayerCashValue, ""), "1.5");
}

TEST_F(FirstStageFixture, WithoutTheOldMarkTheOldKeysAreIgnored) {
    app.preferences->SetString(FirstStageScript::SAVE_PlayerCashValue, "1.5");
    app.preferences->SetString(FirstStageScript::SAVE_PlayerCashExponent, "6");
    app.preferences->SetInt(FirstStageScript::SAVE_LevelInvasion, 3);
    Start();
    EXPECT_DOUBLE_EQ(Stage().Money().ToDouble(),
                     static_cast<double>(Stage().currentBalance->startMoneyPlayer));
    EXPECT_EQ(Stage().state.invasion, 0);
}

TEST(FirstStageMoney, OldTextsReplaceTheFieldsThatReadAsNumbers) {
    struct Case {
        const char* mantissa;
        const char* exponent;
        double value;
    };
    // The default 20 is mantissa 20 with exponent 0, and each text replaces just its own part: "7"
    // alone gives 7, "3" alone as exponent gives 20 * 10^3. Texts that are no numbers leave the
    // default.
    const Case cases[] = {
        {"1.5", "6", 1.5e6}, {"", "", 20.0}, {"7", "", 7.0}, {"", "3", 20e3}, {"lots", "x", 20.0},
    };
    for (const Case& c : cases) {
        vyrtest::MemoryStore preferences;
        preferences.SetString(FirstStageScript::SAVE_PlayerCashValue, c.mantissa);
        preferences.SetString(FirstStageScript::SAVE_PlayerCashExponent, c.exponent);
        EXPECT_DOUBLE_EQ(FirstStageScript::GetMoney(preferences, BigValue(20.0)).ToDouble(), c.value)
            << c.mantissa << " / " << c.exponent;
    }
}

TEST_F(FirstStageFixture, ANewPlayerStartsWithTheDefaultSpotsOnly) {
    Start();
    EXPECT_EQ(game->tutorialController->CurrentTutorial(), TutorialStage::BUY);
    EXPECT_EQ(UnlockedBoardSpots(),
              (std::vector<std::string>{"TowerLocation1", "TowerLocation2", "TowerLocation3"}));
}

TEST_F(FirstStageFixture, ASavedGameOpensOneLocationForTheTutorialAndOnePerInvasion) {
    SaveTutorialAt(TutorialStage::COMPLETED);
    vyr::StageScript::StageState saved;
    saved.invasion = 2;
    saved.money = BigValue(100.0);
    saved.dynamicHealth.minimumHealth = BigValue(50.0);
    app.saveGame->SetObject("Stage_1", saved);
    Start();
    // Three default spots, one for the tutorial and two for invasion 2 make six.
    EXPECT_EQ(UnlockedBoardSpots().size(), 6u);
}

TEST_F(FirstStageFixture, TheFirstBossesComeWithoutABox) {
    Start();
    FirstStageScript& stage = Stage();
    // Three waves per invasion, one box-less boss: the first box boss is wave 5.
    EXPECT_EQ(stage.GetNextBossWave(0), 5);
    EXPECT_EQ(stage.GetNextBossWave(3), 5);
    stage.nextBossWave = 5;
    // One invasion before 5 is wave 2, the boss without a box, so the previous boss wave is 0;
    // before 8 it is 5.
    EXPECT_EQ(stage.GetPreviousBossWave(), 0);
    stage.nextBossWave = 8;
    EXPECT_EQ(stage.GetPreviousBossWave(), 5);
    game->playerController->SetBossesDefeated(1);
    // One boss beaten is still within the box-less ones; the second is the first to give a box.
    EXPECT_FALSE(stage.CanGetBossLootbox());
    game->playerController->SetBossesDefeated(2);
    EXPECT_TRUE(stage.CanGetBossLootbox());
}

TEST_F(FirstStageFixture, TheTournamentCohortAimsAtTheEventsWaveFirst) {
    Start();
    FirstStageScript& stage = Stage();
    game->playerController->SetWave(6);
    stage.nextRewardWave = 11;
    stage.nextBossWave = 11;
    stage.previousRewardWave = 0;
    stage.previousBossWave = 0;
    // The qualified call skips any override in the first stage and gives the plain goal type to
    // compare with.
    const vyr::GoalType regularType = stage.StageScript::GetStageGoalType();
    // The stored waves count from zero and the goal from one, so 11 shows as 12.
    EXPECT_EQ(stage.GetStageGoalWave(), 12);
    EXPECT_EQ(stage.GetStageGoalType(), regularType);
    game->gameState->cohort = vyr::CohortType::StageTournament;
    EXPECT_EQ(stage.GetStageGoalWave(), 10);
    EXPECT_EQ(stage.GetStageGoalType(), vyr::GoalType::Events);
    // The events wave is index 9: the goal shows 10, and wave 6 measured from 0 gives 6/9.
    EXPECT_FLOAT_EQ(stage.GetStageProgress(), 6.0f / 9.0f);
    // From the events wave on the regular goal stands.
    game->playerController->SetWave(9);
    EXPECT_EQ(stage.GetStageGoalWave(), 12);
}

TEST_F(FirstStageFixture, AtTheFirstPlayingStepMoneyForTheRemainingTowersStartsTheSecondBuy) {
    Start();
    FirstStageScript& stage = Stage();
    const BigValue price = stage.GetRoulettePrice();
    game->levelManager->SetTowersSpawned(6);

    SetStep(TutorialStage::PLAYING1);
    stage.state.money = price;
    Frames(1);
    // Money for one of the two missing towers: no buy step, and no pair on the board to merge either.
    EXPECT_EQ(game->tutorialController->CurrentTutorial(), TutorialStage::PLAYING1);

    // Exactly two prices are enough, so the comparison includes equality.
    stage.state.money = price * BigValue(2.0);
    Frames(1);
    EXPECT_EQ(game->tutorialController->CurrentTutorial(), TutorialStage::BUY2);
    ASSERT_TRUE(stage.tutorialBuy);
    EXPECT_TRUE(stage.tutorialBuy->activeSelf());
}

TEST_F(FirstStageFixture, BossesGrowByTheStageExponentBeforeDynamicHealthStarts) {
    Start();
    FirstStageScript& stage = Stage();
    const BigValue creep(7.0);
    stage.state.invasion = 0;
    // Seven times the boss factor 10 gives 70; one invasion later it has grown tenfold to 700.
    EXPECT_DOUBLE_EQ(stage.GetBossHealth(creep, 10).ToDouble(), 70.0);
    stage.state.invasion = 1;
    EXPECT_DOUBLE_EQ(stage.GetBossHealth(creep, 10).ToDouble(), 700.0);
    // This is the last invasion before roundStart, where the growth on top of the 70 has reached
    // multiplierDynamicHealthBoss.
    stage.state.invasion = stage.dynamicHealth.roundStart - 1;
    EXPECT_NEAR(stage.GetBossHealth(creep, 10).ToDouble(),
                70.0 * static_cast<double>(stage.currentBalance->multiplierDynamicHealthBoss), 1e-3);
}

TEST_F(FirstStageFixture, EarlyEnemiesFollowTheInvasionMinimumAndTheHealthBoost) {
    Start();
    FirstStageScript& stage = Stage();
    stage.state.invasion = 0;
    const double minimum = stage.currentBalance->GetInvasionMinimumHealth(0).ToDouble();
    EXPECT_DOUBLE_EQ(stage.GetEnemyHealth(vyr::TowerType::AIR, true).ToDouble(), minimum);
    // A running boost timer takes its share off the same minimum: with a share of 0.2, for
    // example, 80 percent would remain.
    game->timerBonusEnemyHealth = 10.0f;
    const double share =
        static_cast<double>(game->GameSettings().adSettings.boostTimersUsed.enemyHealthReduction.chance);
    EXPECT_NEAR(stage.GetEnemyHealth(vyr::TowerType::NONE, false).ToDouble(), minimum - minimum * share,
                1e-6);
}

TEST_F(FirstStageFixture, AFreshStageStartsDynamicHealthAtTheTuningsStartHealth) {
    Start();
    const FirstStageScript& stage = Stage();
    // A fresh state must not begin with zero health: both the general and the anti-air minimum
    // take startHealth.
    EXPECT_DOUBLE_EQ(stage.MinimumHealth().ToDouble(), stage.dynamicHealth.startHealth.ToDouble());
    EXPECT_DOUBLE_EQ(stage.MinimumHealthAntiAir().ToDouble(), stage.dynamicHealth.startHealth.ToDouble());
    EXPECT_FLOAT_EQ(stage.state.dynamicHealth.percentageRef, 1.0f);
}

TEST_F(FirstStageFixture, AutomaticMergingWaitsForTheFirstSteps) {
    Start();
    FirstStageScript& stage = Stage();
    EXPECT_FALSE(stage.CanAutoMerge());
    vyr::TutorialState state = game->tutorialController->State();
    // The step and the completed flag are moved together, as SetStep alone would leave
    // completedFirstSteps unset.
    state.currentTutorial = TutorialStage::PLAYING4;
    state.completedFirstSteps = true;
    game->tutorialController->SetState(state);
    EXPECT_TRUE(stage.CanAutoMerge());
}

// The idle towers by level pick the merge step: the levels on the stash, which one (if any) is merging, the
// step reached.
struct MergeStepCase {
    std::vector<int> levels;
    // Index into levels, or -1 when no tower is merging.
    int merging;
    TutorialStage reached;
};

struct FirstStageMergeStep : FirstStageFixture, ::testing::WithParamInterface<MergeStepCase> {};

TEST_P(FirstStageMergeStep, AtTheFirstPlayingStepTheIdleTowersByLevelPickTheMergeStep) {
    const MergeStepCase& c = GetParam();
    Start();
    FirstStageScript& stage = Stage();
    // With the full tutorial count spawned, no tower is left to buy, which keeps the second buy
    // out of these cases.
    game->levelManager->SetTowersSpawned(FirstStageScript::TutorialTowerCount);
    const auto slots = game->cardController->filledSlots();
    ASSERT_FALSE(slots.empty());
    std::vector<vyr::TowerLocationScript*> free;
    // Free spots are collected first, because Spawn needs an empty place for each level and the
    // assertion below stops the test if there are too few.
    for (const auto& spot : stage.spots->unlockedSpotsAll) {
        if (spot && !spot->CurrentTower) {
            free.push_back(spot.get());
        }
    }
    ASSERT_GE(free.size(), c.levels.size());
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
        vyr::TowerBase* tower = game->levelManager->towers->Spawn(*free[i], slots.front(), c.levels[i],
                                                                  990001 + static_cast<int>(i), false);
        ASSERT_NE(tower, nullptr);
        tower->isMerging = static_cast<int>(i) == c.merging;
    }
    // The step is set after the towers stand, so the single frame that follows judges the whole
    // setup.
    SetStep(TutorialStage::PLAYING1);
    Frames(1);
    EXPECT_EQ(game->tutorialController->CurrentTutorial(), c.reached);
}

// Four idle towers of level 1 call for NEWMERGE4, a pair of 1s beside a 2 for NEWMERGE5, a pair of
// 2s for NEWMERGE6 and a pair of 3s for NEWMERGE7. If one of four is merging, the three idle ones
// start no step; neither do a 1 and a 2.
INSTANTIATE_TEST_SUITE_P(Counts, FirstStageMergeStep,
                         ::testing::Values(MergeStepCase{{1, 1, 1, 1}, -1, TutorialStage::NEWMERGE4},
                                           MergeStepCase{{1, 1, 2}, -1, TutorialStage::NEWMERGE5},
                                           MergeStepCase{{2, 2}, -1, TutorialStage::NEWMERGE6},
                                           MergeStepCase{{3, 3}, -1, TutorialStage::NEWMERGE7},
                                           MergeStepCase{{1, 1, 1, 1}, 0, TutorialStage::PLAYING1},
                                           MergeStepCase{{1, 2}, -1, TutorialStage::PLAYING1}),
                         [](const ::testing::TestParamInfo<MergeStepCase>& tested) {
                             return "Case" + std::to_string(tested.index);
                         });

// The roulette upgrade's step starts on the next frame only for a roulette card at level 0 that can level up
// now (copies and coins), and only outside the first steps' range; a change of any one input is seen on
// the next frame.
struct RouletteStartCase {
    const char* name;
    int level;
    bool copies;
    bool coins;
    TutorialStage step;
    bool starts;
};

struct FirstStageRouletteStart : FirstStageFixture, ::testing::WithParamInterface<RouletteStartCase> {};

TEST_P(FirstStageRouletteStart, OnlyALevelZeroCardThatCanLevelUpStartsItOutsideTheFirstSteps) {
    const RouletteStartCase& c = GetParam();
    Start();
    vyr::CardController& cards = *game->cardController;
    if (!cards.HasCard(vyr::CardID::C_Roulette)) {
        cards.AddCard(vyr::CardID::C_Roulette);
    }
    vyr::CardData& record = *cards.GetCard(vyr::CardID::C_Roulette);
    // Starting without copies and running two frames proves the step isn't reached beforehand, so
    // a later start comes from the inputs set below.
    record.available = 0;
    SetStep(c.step);
    Frames(2);
    ASSERT_NE(game->tutorialController->CurrentTutorial(), TutorialStage::ROULETTEUPGRADE1)
        << "no copies: the card cannot level up";
    record.level = c.level;
    record.available = c.copies ? 500u : 0u;
    if (c.coins) {
        game->mediumCurrency->GainCurrency(BigValue(1.0e9), vyr::MediumCurrencySource::Lootbox, "Test");
    }
    Frames(1);
    // Compares the outcome with starts in both directions, so a step that starts wrongly fails as
    // well.
    EXPECT_EQ(game->tutorialController->CurrentTutorial() == TutorialStage::ROULETTEUPGRADE1, c.starts);
}

// Each case that must not start differs from Upgradable in one input alone, so a failure points at
// that input. The names become part of the test names and so must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FirstStageRouletteStart,
    ::testing::Values(RouletteStartCase{"Upgradable", 0, true, true, TutorialStage::PLAYING4, true},
                      RouletteStartCase{"UpgradableLater", 0, true, true, TutorialStage::PLAYING6, true},
                      RouletteStartCase{"AlreadyUpgraded", 1, true, true, TutorialStage::PLAYING4, false},
                      RouletteStartCase{"NoCopies", 0, false, true, TutorialStage::PLAYING4, false},
                      RouletteStartCase{"NoCoins", 0, true, false, TutorialStage::PLAYING4, false},
                      RouletteStartCase{"InTheFirstSteps", 0, true, true, TutorialStage::PLAYING1, false}),
    [](const ::testing::TestParamInfo<RouletteStartCase>& tested) { return std::string(tested.param.name); });

} // namespace
