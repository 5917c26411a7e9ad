/*
 * Checks the rules a battle stage follows: roulette prices, money, set-up order, saving, the
 * tutorial, wave progress and the health of enemies. The tests come in three layers. Some use a
 * bare stage or a plain state object, some start real stages through the stage controller with
 * in-memory saves, and some skip the set-up and drive the wave and health rules directly. In the
 * second layer data goes from the store into a stage when Start runs, the towers follow one world
 * step later, and the tests then read the store back. In the third layer the balance has to be set
 * before a wave is chosen, because the wave position is worked out from it.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageBalanceController.h"
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "battle/WaveUIController.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "game/GameSettings.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "lib/SetTextUI.h"
#include "meta/AchievementController.h"
#include "meta/BaseIsland.h"
#include "meta/PlayerController.h"
#include "support/MemoryStore.h"
#include "towers/CardState.h"
#include "towers/RouletteButtonScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "towers/TowerStateController.h"
#include "towers/TrashScript.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The stage is never initialised here, so currentBalance stays empty until a test fills it. The
// world is declared first because the stage reference points at a component living inside it.
struct StageFixture : ::testing::Test {
    engine::World world;
    vyr::StageScript& stage = world.CreateGameObject("Stage_3").AddComponent<vyr::StageScript>();
};

TEST_F(StageFixture, RoulettePriceGrowsWithTheInvasionAndIsWholeBelowAThousand) {
    struct Case {
        int invasion;
        int base;
        float exponent;
        double price;
    };
    // The price is base times exponent to the power of invasion + 1, cut to a whole number while
    // small. Base 10 at 1.5 gives 15, then 22.5 cut to 22, then 33.75 cut to 33. The exponent
    // already counts once at invasion 0, so 1000 starts at 1500 and reaches 3375 at invasion 2.
    for (const Case c :
         {Case{0, 10, 1.5f, 15.0}, Case{1, 10, 1.5f, 22.0}, Case{2, 10, 1.5f, 33.0},
          Case{0, 999, 1.0f, 999.0}, Case{0, 1000, 1.5f, 1500.0}, Case{2, 1000, 1.5f, 3375.0}}) {
        // A fresh balance for each case keeps the fields not set here at their defaults, so
        // nothing leaks over from the case before.
        stage.currentBalance.emplace();
        stage.currentBalance->costRouletteBase = c.base;
        stage.currentBalance->exponentCostRoulette = c.exponent;
        stage.state.invasion = c.invasion;
        EXPECT_DOUBLE_EQ(stage.GetRoulettePrice().ToDouble(), c.price) << c.invasion << " " << c.base;
    }
    // An empty balance must give a price of zero and not be dereferenced.
    stage.currentBalance.reset();
    EXPECT_DOUBLE_EQ(stage.GetRoulettePrice().ToDouble(), 0.0) << "no balance, no price";
}

TEST_F(StageFixture, TheDefaultBalancePricesRiseWithEveryInvasion) {
    stage.currentBalance.emplace();
    // These pin the default base and exponent. They fit 10 times 1.25 to the power of invasion + 1
    // with the fraction cut: 12.5, 15.625, 19.53 and 93.13.
    const std::pair<int, double> prices[] = {{0, 12.0}, {1, 15.0}, {2, 19.0}, {9, 93.0}};
    for (const auto& [invasion, price] : prices) {
        stage.state.invasion = invasion;
        EXPECT_DOUBLE_EQ(stage.GetRoulettePrice().ToDouble(), price) << invasion;
    }
}

TEST(StageStateTest, MoneyIsEarnedAndSpentByItsRules) {
    struct Case {
        const char* name;
        double money;
        double amount;
        bool earn;
        bool crowdFunding;
        bool answer;
        double moneyAfter;
        // What is left in the caller's amount after the call. Earning leaves it as it was, while a
        // spend writes back the part that was not paid: 0 after a full payment, 10 when crowd
        // funding covers 20 of 30.
        double amountAfter;
    };
    // The cut applies to the new total and not to the amount: 950 + 0.7 falls back to 950, while
    // 1250 + 0.5 keeps its half. A spend that falls short returns false in both modes; the
    // difference is that crowd funding still takes all 20 there are.
    const Case cases[] = {
        {"fractions below a thousand are cut", 950, 0.7, true, false, true, 950, 0.7},
        {"fractions above a thousand stay", 1250, 0.5, true, false, true, 1250.5, 0.5},
        {"nothing is earned from 0", 10, 0, true, false, false, 10, 0},
        {"nothing is earned from a loss", 10, -5, true, false, false, 10, -5},
        {"a spend within the money", 30, 20, false, false, true, 10, 0},
        {"a shortfall takes nothing", 20, 30, false, false, false, 20, 30},
        {"crowd funding gives what is there", 20, 30, false, true, false, 0, 10},
    };
    for (const Case& c : cases) {
        vyr::StageScript::StageState state;
        state.money = vyr::BigValue(c.money);
        // This has to be a named variable, since SpendMoney changes it and the test reads the rest
        // afterwards.
        vyr::BigValue amount(c.amount);
        const bool answer = c.earn ? state.EarnMoney(amount) : state.SpendMoney(amount, c.crowdFunding);
        EXPECT_EQ(answer, c.answer) << c.name;
        EXPECT_DOUBLE_EQ(state.money.ToDouble(), c.moneyAfter) << c.name;
        EXPECT_DOUBLE_EQ(amount.ToDouble(), c.amountAfter) << c.name;
    }
}

// Having exactly the price is enough, and a negative price is refused although 50 is more than -1.
// Without that refusal a negative spend could add money.
TEST_F(StageFixture, ANegativeAmountIsNeverAffordable) {
    stage.state.money = vyr::BigValue(50.0);
    EXPECT_TRUE(stage.CanAfford(vyr::BigValue(50.0)));
    EXPECT_FALSE(stage.CanAfford(vyr::BigValue(50.5)));
    EXPECT_FALSE(stage.CanAfford(vyr::BigValue(-1.0)));
    EXPECT_FALSE(stage.SpendMoney(vyr::BigValue(60.0), false));
    EXPECT_DOUBLE_EQ(stage.Money().ToDouble(), 50.0) << "a refused spend takes nothing";
    // This comes last because it empties the purse although it returns false, so a false answer
    // alone does not tell a caller that the money is untouched.
    EXPECT_FALSE(stage.SpendMoney(vyr::BigValue(60.0), true)) << "crowd funding gives all, still short";
    EXPECT_DOUBLE_EQ(stage.Money().ToDouble(), 0.0);
}

// CompleteIsland works on the store alone, with no stage object needed, and files the record under
// the island's ID and not the stage's. With no record it makes one with all four flags set; with a
// record it adds isCompleted and leaves the other flags as they were.
TEST(StageScriptTest, CompletingAnIslandKeepsItsStateOrMakesAReachedOne) {
    engine::World world;
    vyrtest::MemoryStore& saveGame = world.CreateGameObject("Save").AddComponent<vyrtest::MemoryStore>();
    const vyr::WorldMapSetup::IslandSetup fresh{"Stage_1", "Island_1"};
    const vyr::WorldMapSetup::IslandSetup known{"Stage_2", "Island_2"};
    vyr::BaseIsland::IslandState stored;
    stored.isAvailable = true;
    // Only the second island has a record beforehand, with isAvailable as its single flag, so any
    // other flag found later must come from CompleteIsland.
    saveGame.SetObject(known.islandID, stored);

    vyr::StageScript::CompleteIsland(saveGame, fresh);
    vyr::StageScript::CompleteIsland(saveGame, known);

    const auto freshState = saveGame.GetObject<vyr::BaseIsland::IslandState>(fresh.islandID);
    ASSERT_TRUE(freshState);
    EXPECT_TRUE(freshState->isAvailable && freshState->isUnlocked && freshState->isVisited &&
                freshState->isCompleted);
    const auto knownState = saveGame.GetObject<vyr::BaseIsland::IslandState>(known.islandID);
    ASSERT_TRUE(knownState);
    EXPECT_TRUE(knownState->isAvailable && knownState->isCompleted);
    EXPECT_FALSE(knownState->isUnlocked || knownState->isVisited) << "the stored state is kept";
}

// The indicators are optional references: a bar without any answers false and does not fail. One
// visible indicator is enough for true.
TEST(WaveUIControllerTest, AnyActiveIndicatorCountsAndMissingOnesDoNot) {
    engine::World world;
    engine::GameObject& bar = world.CreateGameObject("WaveBar");
    auto& waveUI = bar.AddComponent<vyr::WaveUIController>();
    EXPECT_FALSE(waveUI.AreIndicatorsVisible()) << "no indicators at all";

    engine::GameObject& failed = world.CreateGameObject("Failed", &bar.transform());
    engine::GameObject& cleared = world.CreateGameObject("Cleared", &bar.transform());
    waveUI.waveFailed = failed;
    waveUI.bossCleared = cleared;
    failed.SetActive(false);
    cleared.SetActive(false);
    EXPECT_FALSE(waveUI.AreIndicatorsVisible());
    cleared.SetActive(true);
    EXPECT_TRUE(waveUI.AreIndicatorsVisible());
    // The cleared indicator still has its own flag set, but its parent is now off, so the answer
    // has to come from the state in the hierarchy.
    bar.SetActive(false);
    EXPECT_FALSE(waveUI.AreIndicatorsVisible()) << "active in the hierarchy, not only by its own flag";
}

TEST(StageScriptTest, StageNumberFromTheName) {
    struct Case {
        const char* name;
        int number;
    };
    // The number is the text after the last underscore, as Event_Boss_3 shows. Two kinds of
    // failure differ: a name with no underscore gives -1, while an empty name or a tail that is
    // not wholly digits gives 0, so "2b" is not read as 2.
    for (const Case c : {Case{"Stage_1", 1}, Case{"Stage_12", 12}, Case{"Event_Boss_3", 3}, Case{"", 0},
                         Case{"Stage", -1}, Case{"Stage_", 0}, Case{"Stage_x", 0}, Case{"Stage_2b", 0}}) {
        EXPECT_EQ(vyr::StageScript::GetStageNumber(c.name), c.number) << c.name;
    }
}

// HandleWaveMinutes adds to the minutes the round already has and keeps the remainder for the next
// call, so no time is lost between calls.
TEST(StageScriptTest, WholeMinutesOfWaveTimeMoveIntoTheRound) {
    struct Case {
        double stored;
        int minutesAdded;
        double rest;
    };
    // 125.5 seconds hold 2 minutes and leave 5.5. 3725 seconds are one hour, 2 minutes and 5
    // seconds: just the 2 minutes move, and 3605 stays stored with the hour still in it.
    for (const Case c :
         {Case{125.5, 2, 5.5}, Case{3725.0, 2, 3605.0}, Case{59.0, 0, 59.0}, Case{0.0, 0, 0.0}}) {
        vyr::StageScript::StageState state;
        // Starting from 1 shows that the minutes are added and do not overwrite the count.
        state.minutesSpentRound = 1;
        state.timeSpentStored = c.stored;
        state.HandleWaveMinutes();
        EXPECT_EQ(state.minutesSpentRound, 1 + c.minutesAdded) << c.stored;
        EXPECT_NEAR(state.timeSpentStored, c.rest, 1e-3) << c.stored;
    }
}

// A stage that records the steps of its set-up in order.
class TracedStage : public vyr::StageScript {
public:
    // Borrowed from the fixture, which owns the list. It must be set before Initialize runs,
    // because the overrides write through it without a null check.
    std::vector<std::string>* trace = nullptr;

protected:
    // The overrides that call the base class keep the real behaviour, so a traced stage still
    // loads, creates and stores its record while the order is written down.
    vyr::BaseStageState* TryLoadState(const std::string& name) override {
        trace->push_back("TryLoadState");
        return StageScript::TryLoadState(name);
    }
    vyr::BaseStageState* CreateNewState() override {
        trace->push_back("CreateNewState");
        return StageScript::CreateNewState();
    }
    void InitializeTowerSpots() override {
        trace->push_back("InitializeTowerSpots");
        StageScript::InitializeTowerSpots();
    }
    // This override and the next three record the step without calling the base class, so their
    // work does not happen on a traced stage. Tests of the stash bar therefore start an untraced
    // stage.
    void InitializeStashUIStageTypeSpecific() override { trace->push_back("InitializeStashUI"); }
    void UpdateDynamicHealth() override { trace->push_back("UpdateDynamicHealth"); }
    void OnInitializeDependants() override { trace->push_back("OnInitializeDependants"); }
    void InitializeCamera() override { trace->push_back("InitializeCamera"); }
    void FinializeInitialization() override {
        trace->push_back("FinializeInitialization");
        StageScript::FinializeInitialization();
    }
    void LoadTowerSetupStageTypeSpecific() override {
        trace->push_back("LoadTowerSetup");
        StageScript::LoadTowerSetupStageTypeSpecific();
    }
};

engine::Prefab StagePrefab(const std::string& stageName, bool traced) {
    // The lambda copies the flag because the prefab keeps it and builds its object after this
    // function has returned.
    return engine::Prefab{stageName, [traced](engine::GameObject& root) {
                              auto& balance = root.AddComponent<vyr::StageBalanceController>();
                              // The start money a new record gets. The first-visit test expects
                              // this 40 in the store, and the full-stash test needs it to cover
                              // the price of a tower.
                              balance.stageBalanceA.startMoneyPlayer = 40;
                              vyr::StageScript& stage = traced ? root.AddComponent<TracedStage>()
                                                               : root.AddComponent<vyr::StageScript>();
                              stage.balanceController = balance;
                              auto& board = engine::GameObject::Create("TowerSpots", &root.transform())
                                                .AddComponent<vyr::TowerSpotController>();
                              // Each stash spot goes into three lists: the stash, all spots of the
                              // board, and the spots open from the start. The last entry is what
                              // makes both count as unlocked once a stage has started.
                              for (const char* name : {"Stash1", "Stash2"}) {
                                  auto& spot = engine::GameObject::Create(name, &board.transform())
                                                   .AddComponent<vyr::TowerLocationScript>();
                                  spot.isStash = true;
                                  board.spotsStash.emplace_back(spot);
                                  board.spotsTowerAll.emplace_back(spot);
                                  board.spotsDefaultUnlock.emplace_back(spot);
                              }
                              stage.spots = board;
                              // The three anchors get different positions, so a test can tell
                              // which element of the stash bar was moved to which anchor.
                              const auto anchor = [&root](const char* name, engine::Vector3 at) {
                                  engine::GameObject& object =
                                      engine::GameObject::Create(name, &root.transform());
                                  object.transform().SetPosition(at);
                                  return engine::Ref<engine::Transform>(object.transform());
                              };
                              stage.positionTrash = anchor("Trash", {-2, -7, 0});
                              stage.positionRoulette = anchor("Roulette", {2, -7, 0});
                              stage.positionMoney = anchor("Money", {0, -7, 0});
                          }};
}

// A game controller with its state, three islands with their stages and a player record.
vyr::GameController& MakeIslandGame(vyrtest::AppWorld& app) {
    vyr::GameController& game = app.MakeGameController();
    game.gameState.emplace();
    game.worldSetup = app.world.CreateGameObject("World").AddComponent<vyr::WorldMapSetup>();
    // The order of this list decides what counts as the previous and the last island: Stage_3
    // takes its first towers from Stage_2's record and reports itself as the last stage.
    game.worldSetup->islands = {{"Stage_1", "Island_1"}, {"Stage_2", "Island_2"}, {"Stage_3", "Island_3"}};
    game.playerController = app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
    // The player is initialised last, when the game already holds its state and its islands.
    game.playerController->Initialize(game);
    return game;
}

// Three islands with their stages on the application controller's memory stores; Island_3 has a chest.
struct StageCoreFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameController* game = nullptr;
    vyr::StageController* stages = nullptr;
    std::vector<std::string> trace;
    std::vector<std::string> warnings;
    std::vector<std::string> prices;
    vyr::StashUIController* stash = nullptr;
    vyr::DevLog::LogHook::Token warningToken;

    StageCoreFixture() {
        appController.gameObject().SetActive(true);
        auto& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
        vyr::LootboxDefinition chest;
        // A chest is looked up by the island's ID followed by "_Box". Island_3 alone gets one, so
        // starting Stage_3 grants a chest and starting Stage_2 does not.
        chest.name = "Island_3_Box";
        settings.lootboxes.generic.push_back(chest);
        settings.lootboxes.UpdateList();
        appController.gameSettings = settings;
        game = &MakeIslandGame(app);
        stages = &app.world.CreateGameObject("Stages").AddComponent<vyr::StageController>();
        game->stageController = *stages;
        engine::GameObject& holder = app.world.CreateGameObject("Templates");
        // Objects made under an inactive parent are not active in the hierarchy, so building the
        // three stages here does not put them into play.
        holder.SetActive(false);
        for (const char* name : {"Stage_1", "Stage_2", "Stage_3"}) {
            engine::GameObject& object =
                app.world.Instantiate(StagePrefab(name, std::string(name) == "Stage_3"), &holder.transform());
            // The object's name serves as the stage's id. It is set explicitly so that a lookup
            // such as ActivateLevel("Stage_3") finds it whatever Instantiate called the copy.
            object.SetName(name);
            stages->stages.emplace_back(object.GetComponent<vyr::StageScript>());
        }
        stages->Initialize(*game);
        MakeLevelManager();
        // Hooked up at the end of the set-up, so the list holds just what a test itself causes and
        // can be compared as a whole.
        warningToken = vyr::DevLog::OnLogWarning().Add(
            [this](const engine::Object*, std::string_view line) { warnings.emplace_back(line); });
    }
    // The log hook is reached through a static function and outlives the fixture. Its callback
    // holds this, so leaving it registered would let a later warning write into a destroyed
    // object.
    ~StageCoreFixture() override { vyr::DevLog::OnLogWarning().Remove(warningToken); }

    // The level manager's stash bar with its trash, buy button, money text and red flash.
    void MakeLevelManager() {
        auto& levelManager =
            app.world.CreateGameObject("LevelManager").AddComponent<vyr::LevelManagerScript>();
        stash = &app.world.CreateGameObject("Stash").AddComponent<vyr::StashUIController>();
        stash->trashcan = app.world.CreateGameObject("Trash").AddComponent<vyr::TrashScript>();
        stash->buttonRoulette = app.world.CreateGameObject("Buy").AddComponent<vyr::RouletteButtonScript>();
        stash->txtMoney = app.world.CreateGameObject("Money").AddComponent<vyr::SetTextUI>();
        stash->redflash = app.world.CreateGameObject("RedFlash").transform();
        // Attached before a stage starts, so the price announced during the stage's set-up is
        // caught too.
        stash->onRouletteCostChange.AddListener([this](std::string text) { prices.push_back(text); });
        // The stash bar is attached before the level manager is initialised, and the manager is
        // handed to the game after that.
        levelManager.stashUI = *stash;
        levelManager.Initialize(*game);
        game->levelManager = levelManager;
        game->tutorialController =
            app.world.CreateGameObject("Tutorial").AddComponent<vyr::TutorialController>();
    }
    // A tower of that kind and level standing on the stash spot.
    void PlaceTower(vyr::StageScript& stage, const char* spot, vyr::TowerType type, int level) {
        auto& tower = app.world.CreateGameObject("Tower").AddComponent<vyr::TowerBase>();
        auto card = std::make_shared<vyr::TowerCardState>();
        card->towerType = type;
        tower.SetCard(card);
        tower.data.level = level;
        // The tower is put straight on the spot, without a purchase or a move, and a second call
        // for the same spot replaces the first tower. A test that needs the board's lists to match
        // calls RecalcUnlocked itself. The spot name must exist on the stage's board.
        stage.spots->GetSpot(spot)->CurrentTower = tower;
    }
    void SetStep(vyr::TutorialStage step) {
        // The state is copied, changed and written back whole, so the other tutorial fields keep
        // their values.
        vyr::TutorialState state = game->tutorialController->State();
        state.currentTutorial = step;
        game->tutorialController->SetState(state);
    }

    // Runs the start of a stage in the order the tests rely on: activate, attach the trace, make
    // it the active stage, initialise. The name must be one of the three stages, because
    // ActivateLevel returns null for an unknown id and the result is used unchecked. The towers
    // are not on the board yet on return; that takes one world step.
    vyr::StageScript& Start(const std::string& name) {
        vyr::StageScript* stage = stages->ActivateLevel(name);
        // The cast gives null for an untraced stage, which then simply goes without a trace. It
        // has to happen before Initialize, whose first steps already write to the list.
        if (auto* traced = dynamic_cast<TracedStage*>(stage)) {
            traced->trace = &trace;
        }
        game->stageActive = stage;
        stage->Initialize(*game);
        return *stage;
    }
    // Reads the record back from the store and not from the live stage, so it shows what was
    // really saved. It is empty when nothing was stored under that name.
    std::optional<vyr::StageScript::StageState> Stored(const std::string& name) const {
        return app.saveGame->GetObject<vyr::StageScript::StageState>(name);
    }
    static vyr::StageScript::StageState WithTower(const std::string& spot, int level) {
        vyr::StageScript::StageState state;
        // The tower map is optional and has to be created before a tower can be added.
        state.towers.emplace();
        vyr::TowerBase::TowerData tower;
        tower.typeIndex = 1;
        tower.level = level;
        state.towers->emplace(spot, tower);
        return state;
    }
};

TEST_F(StageCoreFixture, InitialisationRunsInItsFixedOrderAndPlacesTowersOneFrameLater) {
    vyr::StageScript& stage = Start("Stage_3");
    // The full list is compared before the world steps, which also proves that LoadTowerSetup has
    // not run yet. CreateNewState follows TryLoadState because the store has no Stage_3 record.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"TryLoadState", "CreateNewState", "InitializeTowerSpots",
                                        "InitializeStashUI", "UpdateDynamicHealth", "OnInitializeDependants",
                                        "InitializeCamera", "FinializeInitialization"}));
    EXPECT_FALSE(stage.loadedTowers);
    EXPECT_EQ(stage.StageNumber(), 3);
    EXPECT_TRUE(stage.IsLastStage);
    // One step is enough to run the delayed part. Until then loadedTowers is false, and saving has
    // to respect that.
    app.world.Step(0.02f);
    EXPECT_EQ(trace.back(), "LoadTowerSetup");
    EXPECT_TRUE(stage.loadedTowers);
}

TEST_F(StageCoreFixture, AFirstVisitIsStoredAtOnceWithItsOwnCopyOfThePreviousIslandsTowers) {
    // The previous island's record has to be stored before Stage_3 starts, since the copy is made
    // while the new state is created. The board built here has no TowerLocation1, so the setup is
    // carried over as data by spot name.
    app.saveGame->SetObject("Stage_2", WithTower("TowerLocation1", 4));
    const int saves = app.saveGame->saveCalls;
    vyr::StageScript& stage = Start("Stage_3");
    EXPECT_GT(app.saveGame->saveCalls, saves) << "the store is written";

    const auto stored = Stored("Stage_3");
    ASSERT_TRUE(stored) << "in the store before the frame ends";
    EXPECT_EQ(stored->money.ToDouble(), 40.0);
    ASSERT_TRUE(stored->towers);
    EXPECT_EQ(stored->towers->at("TowerLocation1").level, 4);

    // The carried setup is the new record's own: changing it leaves the second island's record alone.
    stage.state.towers->at("TowerLocation1").level = 9;
    // No world step has passed, so the change goes from the state into the store before any tower
    // is loaded onto the board.
    stage.SaveState("Stage_3");
    EXPECT_EQ(Stored("Stage_2")->towers->at("TowerLocation1").level, 4);
    EXPECT_EQ(Stored("Stage_3")->towers->at("TowerLocation1").level, 9);
}

// Save normally writes the board's towers into the record. Before the delayed load the board is
// still empty, so writing it then would wipe the player's towers; Save skips that part with a
// warning and still stores the rest, such as the wave.
TEST_F(StageCoreFixture, ASaveBeforeTheDelayedInitialisationLeavesTheStoredSetupAlone) {
    app.saveGame->SetObject("Stage_2", WithTower("Stash1", 2));
    vyr::StageScript& stage = Start("Stage_2");
    stage.state.towers.reset(); // what an empty board would write
    stage.state.wave = 1;
    stage.Save(true);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"[VYR]: Not saving the tower setup, towers were not loaded yet"}));
    EXPECT_EQ(Stored("Stage_2")->wave, 1) << "the record is stored";

    // The setup is put back before the step, so the delayed load has a tower to deal with.
    stage.state.towers = WithTower("Stash1", 2).towers;
    app.world.Step(0.02f);
    ASSERT_TRUE(stage.loadedTowers);
    stage.Save(true);
    EXPECT_EQ(warnings.size(), 1u) << "once loaded the board writes its setup";
    ASSERT_TRUE(Stored("Stage_2")->towers);
    // Without a card collection the tower cannot stand on its spot; it is kept unplaced, not lost.
    ASSERT_EQ(Stored("Stage_2")->towers->size(), 1u);
    // The tower moves from the key Stash1 to a made-up key with a running number and keeps its
    // level of 2, so a failed placement does not cost the player the tower.
    EXPECT_EQ(Stored("Stage_2")->towers->at("_lost_0").level, 2);
}

TEST_F(StageCoreFixture, TheIslandChestIsGrantedOncePerRecordAndOnlyWhenItsBoxExists) {
    vyr::StageScript& third = Start("Stage_3");
    // The claim is kept in the stage's own record and goes from 0 to 1. It is checked in the live
    // state and in the store, because a claim that was not saved would grant the chest again on
    // the next start.
    EXPECT_EQ(third.state.claimedIslandChest, 1);
    EXPECT_EQ(Stored("Stage_3")->claimedIslandChest, 1);
    EXPECT_EQ(game->playerController->State()->lootboxes, std::vector<std::string>{"Island_3_Box"});

    // The second start finds the stored record with its claim already at 1, so the list of boxes
    // stays at one entry.
    Start("Stage_3");
    EXPECT_EQ(game->playerController->State()->lootboxes->size(), 1u) << "not again for the same record";

    vyr::StageScript& second = Start("Stage_2");
    EXPECT_EQ(second.state.claimedIslandChest, 0) << "no Island_2_Box in the lootbox data";
    EXPECT_EQ(game->playerController->State()->lootboxes->size(), 1u);
}

TEST_F(StageCoreFixture, StagesAreFoundByIdAndCountedWhenVisited) {
    EXPECT_TRUE(vyr::StageController::IsEventStageID("Event_Boss"));
    EXPECT_FALSE(vyr::StageController::IsEventStageID("Stage_1"));
    EXPECT_EQ(stages->GetStage("Stage_9"), nullptr);
    EXPECT_EQ(stages->ActivateLevel("Stage_9"), nullptr);
    EXPECT_EQ(stages->GetStage("Event_Stage_1"), nullptr) << "event ids look among the event stages only";
    // A stored record is enough to count as visited. With Stage_1 stored by hand and Stage_2
    // started, the count is 2.
    app.saveGame->SetObject("Stage_1", vyr::StageScript::StageState{});
    Start("Stage_2");
    EXPECT_EQ(stages->StagesVisited, 2);
    // Stage_2 has been started but not completed. Passing true rejects its record and passing
    // false returns it, while the unvisited Stage_3 has nothing to return.
    EXPECT_FALSE(stages->GetStageState(game->worldSetup->islands[1], true));
    EXPECT_TRUE(stages->GetStageState(game->worldSetup->islands[1], false));
    EXPECT_FALSE(stages->GetStageState(game->worldSetup->islands[2], false));
}

TEST_F(StageCoreFixture, TheStashBarMovesToTheStagesAnchorsAndShowsItsPrice) {
    vyr::StageScript& stage = Start("Stage_2");
    EXPECT_EQ(stash->trashcan->transform().position(), (engine::Vector3{-2, -7, 0}));
    EXPECT_EQ(stash->buttonRoulette->transform().position(), (engine::Vector3{2, -7, 0}));
    EXPECT_EQ(stash->txtMoney->transform().position(), (engine::Vector3{0, -7, 0}));
    EXPECT_TRUE(stash->txtMoney->gameObject().activeSelf()) << "a regular stage uses money";
    // Comparing the whole list shows that the price is announced exactly once during the start, in
    // the text form of ValueString.
    EXPECT_EQ(prices, std::vector<std::string>{stage.GetRoulettePrice().ValueString()});
    EXPECT_EQ(stage.spots->unlockedSpotsStash.size(), 2u) << "the default spots are open";
}

TEST_F(StageCoreFixture, TheTrashCanTutorialStartsWithoutAValidMoveAndEndsWithOne) {
    vyr::StageScript& stage = Start("Stage_2");
    SetStep(vyr::TutorialStage::PLAYING4);
    // Two towers of different types at the same level cannot merge, and both stash spots are
    // taken, so throwing one away is the move left to teach.
    PlaceTower(stage, "Stash1", vyr::TowerType::SPLASH, 1);
    PlaceTower(stage, "Stash2", vyr::TowerType::SLOW, 1);
    stage.HandleTutorial();
    EXPECT_EQ(game->tutorialController->CurrentTutorial(), vyr::TutorialStage::TRASHCAN);
    // The hand is checked just for stages that direct the placement; otherwise there is no start
    // or end point to compare.
    if (stage.directedPlacement) {
        // From a stash tower (none was placed last) to the trash.
        const engine::Transform* from = game->tutorialController->StageHandStart();
        ASSERT_NE(from, nullptr);
        EXPECT_NE(from->gameObject().GetComponent<vyr::TowerBase>(), nullptr);
        EXPECT_EQ(game->tutorialController->StageHandEnd(), &stash->trashcan->transform());
    }

    // Both spots now hold SPLASH at level 1, which can merge, so the tutorial step falls back to
    // PLAYING4.
    PlaceTower(stage, "Stash2", vyr::TowerType::SPLASH, 1);
    stage.HandleTutorial();
    EXPECT_EQ(game->tutorialController->CurrentTutorial(), vyr::TutorialStage::PLAYING4)
        << "a merge is possible";

    // The board is blocked again, but from an earlier step. HandleTutorial must leave PLAYING1
    // alone and not jump ahead to the trash can.
    SetStep(vyr::TutorialStage::PLAYING1);
    PlaceTower(stage, "Stash2", vyr::TowerType::SLOW, 1);
    stage.HandleTutorial();
    EXPECT_EQ(game->tutorialController->CurrentTutorial(), vyr::TutorialStage::PLAYING1) << "too early";
}

TEST_F(StageCoreFixture, WaveTimeCountsWhileTheLevelManagerHoldsNoWaves) {
    vyr::StageScript& stage = Start("Stage_2");
    auto& towerStates = app.world.CreateGameObject("TowerStates").AddComponent<vyr::TowerStateController>();
    towerStates.towerStates.resize(1);
    towerStates.towerStates[0].Unlock();
    game->towerStateController = towerStates;
    // The world step sets the frame time to a quarter of a second, then the level manager and the
    // stage are updated by hand in that order.
    const auto frame = [&] {
        app.world.Step(0.25f);
        game->levelManager->HandleUpdate();
        stage.HandleUpdate();
    };
    frame();
    frame();
    // Two frames of 0.25 seconds. Both clocks run together until the goal is reached; after that
    // the stored wave time goes on to 0.75 while the stage time stays at 0.5. A pause holds the
    // stored time as well.
    EXPECT_DOUBLE_EQ(stage.state.timeSpentStored, 0.5);
    EXPECT_DOUBLE_EQ(stage.state.timeSpentStage, 0.5);
    stage.state.reachedGoal = true;
    frame();
    EXPECT_DOUBLE_EQ(stage.state.timeSpentStored, 0.75);
    EXPECT_DOUBLE_EQ(stage.state.timeSpentStage, 0.5) << "stage time stops at the goal";
    game->gameState->isPaused = true;
    frame();
    EXPECT_DOUBLE_EQ(stage.state.timeSpentStored, 0.75) << "held while the game is on hold";
}

TEST_F(StageCoreFixture, BuyingIntoAFullStashSpendsNothingAndShowsTheFullStash) {
    vyr::StageScript& stage = Start("Stage_1");
    app.world.Step(0.02f);
    PlaceTower(stage, "Stash1", vyr::TowerType::DOT, 1);
    PlaceTower(stage, "Stash2", vyr::TowerType::SLOW, 1);
    // The towers were placed directly on their spots, so the board has to work out its free spots
    // again before it can tell that the stash is full.
    stage.spots->RecalcUnlocked(true);
    int boardSignals = 0;
    int trashSignals = 0;
    stage.spots->onStashFull.AddListener([&boardSignals] { ++boardSignals; });
    stash->trashcan->onHighlight.AddListener([&trashSignals] { ++trashSignals; });
    const double before = stage.Money().ToDouble();
    // Makes sure the player could pay, so the refusal below is due to the full stash and not to
    // the money.
    ASSERT_GE(before, stage.GetRoulettePrice().ToDouble());
    EXPECT_FALSE(stage.TryBuyTower());
    EXPECT_DOUBLE_EQ(stage.Money().ToDouble(), before);
    EXPECT_EQ(boardSignals, 1);
    EXPECT_EQ(trashSignals, 1);
    // Without money the stash is not even looked at.
    stage.state.money = vyr::BigValue(0.0);
    // The signal count stays at 1, which shows that the price is checked before the stash.
    // Swapping the two checks would flash the stash at a player who cannot pay anyway.
    EXPECT_FALSE(stage.TryBuyTower());
    EXPECT_EQ(boardSignals, 1);
}

// A dynamic_cast would accept a derived stage as a StageScript. IsTypeOf does not, so code that
// asks for the regular stage must not expect derived kinds to match.
TEST_F(StageCoreFixture, IsTypeOfMatchesTheExactClassOnly) {
    EXPECT_TRUE(Start("Stage_2").IsTypeOf<vyr::StageScript>());
    vyr::StageScript& traced = Start("Stage_3");
    EXPECT_FALSE(traced.IsTypeOf<vyr::StageScript>());
    EXPECT_TRUE(traced.IsTypeOf<TracedStage>());
}

} // namespace

namespace {

// A stage of the middle island with a player, achievements and a game balance, but without a scene
// set-up: the wave and health rules are driven directly.
struct WaveFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameSettings& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
    vyr::GameController* game = nullptr;
    vyr::StageScript& stage = app.world.CreateGameObject("Stage_2").AddComponent<vyr::StageScript>();

    WaveFixture() {
        appController.gameObject().SetActive(true);
        settings.gameBalanceControl.emplace();
        // Points into the optional above, so a test that changes gameBalanceControl changes the
        // balance in use. The optional must keep its value as long as this pointer is read.
        settings.gameBalanceUsed = &*settings.gameBalanceControl;
        appController.gameSettings = settings;
        game = &MakeIslandGame(app);
        game->achievements = app.world.CreateGameObject("Achieve").AddComponent<vyr::AchievementController>();
        game->achievements->Initialize(*game);
        // Set by hand because Initialize is not called: no record is loaded, no towers are placed
        // and no stash bar is needed.
        stage.gameController = *game;
        game->stageActive = stage;
        // Waves 9 to 20 are 12 waves, which makes four invasions of three.
        Balance(3, 9, 20);
    }
    // Replaces the whole balance, so any other field a test needs has to be set after this call.
    void Balance(int perInvasion, int startWave, int endWave) {
        stage.currentBalance.emplace();
        stage.currentBalance->invasionWaveCount = perInvasion;
        stage.currentBalance->stageStartWave = startWave;
        stage.currentBalance->stageEndWave = endWave;
    }
    // Puts the player on a wave of the stage: the wave inside the invasion follows from the start.
    void At(int playerWave) {
        // With the default balance, wave 20 is 11 waves past the start: wave 11 % 3 = 2 of
        // invasion 11 / 3 = 3. The player wave must not be below the start wave. The total wave
        // count and the repeat flag are left alone, so tests that depend on them set them
        // separately.
        game->playerController->SetWave(playerWave);
        stage.state.wave = (playerWave - stage.StageStartWave()) % stage.InvasionWaveCount();
        stage.state.invasion = (playerWave - stage.StageStartWave()) / stage.InvasionWaveCount();
    }
    int PlayerWave() const { return game->playerController->Wave(); }
};

TEST_F(WaveFixture, BossWavesCloseEveryInvasionAndTheStage) {
    struct Case {
        int first, last, perInvasion, wave;
        bool boss;
    };
    // The wave is counted from the stage's start.
    for (const Case c : {Case{9, 20, 3, 2, true}, Case{9, 20, 3, 5, true}, Case{9, 20, 3, 3, false},
                         Case{9, 20, 3, 0, false}, Case{9, 20, 3, 11, true}, Case{0, 10, 4, 3, true},
                         Case{0, 10, 4, 10, true}, Case{0, 10, 4, 9, false}, Case{0, 10, 4, 7, true},
                         Case{5, 12, 3, -1, false}, Case{5, 12, 3, 7, true}, Case{5, 12, 3, 6, false},
                         Case{0, 30, 1, 4, true}}) {
        Balance(c.perInvasion, c.first, c.last);
        EXPECT_EQ(stage.IsBossWave(c.wave), c.boss)
            << c.first << ".." << c.last << " /" << c.perInvasion << " wave " << c.wave;
    }
    Balance(3, 9, 20);
    // These take and return player waves, not waves within the stage. Bosses stand at 11, 14, 17
    // and 20, so 12 leads to 14, while 11 is a boss wave itself and is returned as it is.
    EXPECT_EQ(stage.GetNextBossWave(12), 14);
    EXPECT_EQ(stage.GetNextBossWave(11), 11);
    At(12);
    stage.UpdateRewardWaves();
    EXPECT_EQ(stage.nextBossWave, 14);
    EXPECT_EQ(stage.GetPreviousBossWave(), 11);
    EXPECT_EQ(stage.previousBossWave, 11);
}

TEST_F(WaveFixture, ClearedWavesAdvanceTheStageAndABossCompletesItsInvasion) {
    // Player wave 9 is wave 0 of invasion 0. Two clears lead to wave 2, the boss; the third resets
    // the wave to 0, raises the invasion to 1 and moves the player to 12, which is 9 + 1 * 3.
    At(9);
    stage.ClearWave();
    EXPECT_EQ(stage.state.wave, 1);
    EXPECT_EQ(PlayerWave(), 10);
    EXPECT_EQ(stage.state.waveTotal, 1);
    stage.ClearWave();
    ASSERT_TRUE(stage.IsBossWave());
    stage.ClearWave();
    EXPECT_EQ(stage.state.wave, 0);
    EXPECT_EQ(stage.state.invasion, 1);
    EXPECT_EQ(PlayerWave(), 12);
    EXPECT_EQ(game->playerController->BossesDefeated(), 1);
    EXPECT_TRUE(stage.clearedInvasion);
    EXPECT_TRUE(stage.IsCompletingRound()) << "the boss chest holds the game";
    EXPECT_EQ(stage.InvasionStartWaveZeroBased(), 12);
}

TEST_F(WaveFixture, TheFinalBossOfTheLastIslandLeadsIntoEndlessInvasions) {
    // Set by hand, since the set-up that would derive it from the island list is not run.
    stage.IsLastStage = true;
    At(20);
    ASSERT_TRUE(stage.IsBossWave());
    stage.ClearWave();
    EXPECT_EQ(stage.EndlessInvasions(), 1);
    EXPECT_EQ(PlayerWave(), 20) << "the player wave stops at the end wave";
    // The invasion still counts on although the player wave stays at 20: four invasions of three
    // from wave 9 give 21. The next clear adds 1, so the running wave is 22 while the player wave
    // does not move.
    EXPECT_EQ(stage.InvasionStartWaveZeroBased(), 21);
    EXPECT_FALSE(stage.ShowProgession());
    stage.ClearWave();
    EXPECT_EQ(stage.WaveAllZeroBased(), 22);
    EXPECT_EQ(PlayerWave(), 20);
}

TEST_F(WaveFixture, ALostBossRepeatsTheWaveBeforeItUntilTheBossIsCalled) {
    At(11);
    // At leaves the total alone, so it is set to match two cleared waves; the loss then has
    // something to take back.
    stage.state.waveTotal = 2;
    stage.RestartInvasion();
    EXPECT_TRUE(stage.RepeatCurrentWave());
    EXPECT_EQ(stage.state.wave, 1);
    EXPECT_EQ(PlayerWave(), 10);
    EXPECT_EQ(stage.state.waveTotal, 1);

    // While the wave repeats, neither a win nor a loss may move the wave, the player wave or the
    // total. Otherwise the player could drift away from the wave just before the boss.
    stage.ClearWave();
    stage.RestartInvasion();
    EXPECT_EQ(stage.state.wave, 1) << "the repeated wave counts nothing, won or lost";
    EXPECT_EQ(PlayerWave(), 10);
    EXPECT_EQ(stage.state.waveTotal, 1);

    stage.SetRepeatCurrentWave(false); // the player calls the boss
    // With the flag off, a won wave counts again and leads to the boss at player wave 11.
    stage.ClearWave();
    EXPECT_TRUE(stage.IsBossWave());
    EXPECT_EQ(PlayerWave(), 11);
}

TEST_F(WaveFixture, RestartInvasionStepsBackOnceAndRepeatsBeforeAFailedBoss) {
    struct Case {
        int wave;
        bool repeating;
        int waveAfter;
        bool repeatingAfter;
    };
    // Three waves per invasion from player wave 9: wave 2 is the boss wave.
    for (const Case c : {Case{0, false, 0, false}, Case{1, false, 0, false}, Case{2, false, 1, true},
                         Case{1, true, 1, true}}) {
        At(9 + c.wave);
        // Set after At, which does not touch the flag, so a value left by the previous case cannot
        // carry over.
        stage.state.repeatCurrentWave = c.repeating;
        stage.RestartInvasion();
        EXPECT_EQ(stage.state.wave, c.waveAfter) << c.wave << " " << c.repeating;
        EXPECT_EQ(stage.state.repeatCurrentWave, c.repeatingAfter) << c.wave << " " << c.repeating;
    }
}

TEST_F(WaveFixture, ALossNeverGoesBackPastTheFirstWaveOfAnInvasion) {
    // Player wave 12 is wave 0 of the second invasion. Stepping back would lead to 11, the boss
    // already beaten, so the loss leaves the position as it is.
    At(12);
    stage.RestartInvasion();
    EXPECT_EQ(stage.state.wave, 0);
    EXPECT_EQ(PlayerWave(), 12);
    EXPECT_FALSE(stage.RepeatCurrentWave());
}

TEST_F(WaveFixture, TheGoalDisplayPicksTheNearerOfRewardAndBoss) {
    struct Case {
        int nextReward, nextBoss, previousReward, previousBoss, wave;
        bool hasReward;
        int goalWave;
        vyr::GoalType type;
    };
    // The goal is the nearer of the two waves plus one: boss 5 gives 6 and a chest, reward 4 gives
    // 5 and the reward's own type. A nearer reward wave without reward data keeps its wave but
    // shows None. The last case would give 27 and is capped at 21, one past the end wave 20.
    for (const Case c : {Case{7, 5, 0, 2, 3, true, 6, vyr::GoalType::Chest},
                         Case{4, 5, 0, 2, 3, true, 5, vyr::GoalType::MediumCurrency},
                         Case{4, 5, 0, 2, 3, false, 5, vyr::GoalType::None},
                         Case{30, 26, 0, 23, 24, true, 21, vyr::GoalType::Chest}}) {
        stage.nextRewardWave = c.nextReward;
        stage.nextBossWave = c.nextBoss;
        stage.previousRewardWave = c.previousReward;
        stage.previousBossWave = c.previousBoss;
        stage.nextReward = c.hasReward ? std::optional<vyr::WaveReward>(vyr::WaveReward{}) : std::nullopt;
        EXPECT_EQ(stage.GetStageGoalWave(), c.goalWave) << c.nextReward << " " << c.nextBoss;
        EXPECT_EQ(stage.GetStageGoalType(), c.type) << c.nextReward << " " << c.nextBoss;
    }
    stage.nextRewardWave = 7;
    stage.nextBossWave = 5;
    stage.previousRewardWave = 0;
    stage.previousBossWave = 2;
    At(12);
    game->playerController->SetWave(3);
    stage.state.wave = 0;
    // The expected third fits player wave 3 between the bosses at 2 and 5: (3 - 2) / (5 - 2).
    EXPECT_NEAR(stage.GetStageProgress(), 1.0f / 3.0f, 1e-6f);
}

TEST_F(WaveFixture, FixedSpawnsFollowTheirOwnRhythm) {
    // The first entry keeps the default rhythm and stands for an enemy without fixed spawns: round
    // 5 matches neither of the others and must come back empty, not with this one.
    vyr::Wave never, everyFourth, everyThird;
    everyFourth.everyXRounds = 4;
    everyFourth.resistance = vyr::TowerType::AIR;
    everyThird.everyXRounds = 3;
    everyThird.resistance = vyr::TowerType::AB;
    stage.currentBalance->enemyTypes = {never, everyFourth, everyThird};
    EXPECT_EQ(stage.GetFixedSpawnFor(8, 0)->resistance, vyr::TowerType::AIR);
    EXPECT_EQ(stage.GetFixedSpawnFor(7, 0)->resistance, vyr::TowerType::AB);
    EXPECT_FALSE(stage.GetFixedSpawnFor(5, 0).has_value());

    // With the stage's own list empty, EnemyTypes falls back to the list in the settings, filtered
    // by minimumStage. Stage 2 gets the entry that starts at 2 and not the one that starts at 3.
    stage.currentBalance->enemyTypes.clear();
    vyr::Wave early, late;
    early.minimumStage = 2;
    late.minimumStage = 3;
    settings.listWaveEnemyType = {early, late};
    stage.SetStageNumber(2);
    EXPECT_EQ(stage.EnemyTypes().size(), 1u);
}

TEST_F(WaveFixture, TheFinalBossCompletesTheIslandOnceAndItsGoalBoxIsQueuedOnce) {
    EXPECT_FALSE(stage.HasUnlockedNextStage());
    // The answer tells whether this call changed anything, so a caller can react to the unlock
    // once even if the final boss is beaten again.
    EXPECT_TRUE(stage.CompleteGoal()) << "the next island becomes available";
    EXPECT_FALSE(stage.CompleteGoal()) << "only the first time";
    EXPECT_TRUE(stage.HasUnlockedNextStage());
    settings.lootboxes.stageGoalComplete.name = "GoalBox";
    // Called twice on purpose: the player's list must still hold a single goal box.
    stage.ReceiveGoalReward(false);
    stage.ReceiveGoalReward(false);
    const auto& boxes = game->playerController->State()->lootboxes;
    ASSERT_TRUE(boxes);
    EXPECT_EQ(std::count(boxes->begin(), boxes->end(), "GoalBox"), 1);
    // Wave 20 is the end wave, where the goal box takes the place of the boss chest; handing out
    // both would reward the same boss twice.
    At(20);
    EXPECT_FALSE(stage.CanGetBossLootbox()) << "the final boss's reward is the goal box";
}

// ---- dynamic health ----

TEST_F(WaveFixture, AWonBossGrowsTheMinimumByAShareTheLossesShrink) {
    stage.dynamicHealth.percentage = vyr::MinMaxFloat(0.7f, 1.4f);
    stage.dynamicHealth.lossMax = 5;
    stage.state.dynamicHealth.percentageRef = 1.0f;
    stage.SetMinimumHealth(100.0);
    stage.SetMinimumHealthAntiAir(10.0);
    struct Step {
        int losses;
        double minimum;
    };
    // Each invasion's growth uses the share its own losses left from the invasion before.
    double expected = 100.0;
    // The minimum grows by a share between 0.7 and 1.4, placed by percentageRef. At 1 the share is
    // 1.4, so 100 becomes 240. The 2 losses out of 5 then set the reference to 1 - 2/5 = 0.6,
    // which gives 0.7 + 0.6 * 0.7 = 1.12 and a factor of 2.12. Five losses lower it to 0 and a
    // factor of 1.7, and none bring back 2.4. Growth comes before the new reference, so losses
    // show one invasion later.
    for (const Step s : {Step{2, 240.0}, Step{5, 240.0 * 2.12}, Step{0, 240.0 * 2.12 * 1.7},
                         Step{0, 240.0 * 2.12 * 1.7 * 2.4}}) {
        stage.state.dynamicHealth.waveLosses = s.losses;
        stage.CompleteRound();
        expected = s.minimum;
        EXPECT_NEAR(stage.MinimumHealth().ToDouble(), expected, expected * 1e-5) << s.losses;
        EXPECT_EQ(stage.state.dynamicHealth.waveLosses, 0);
    }
    // The anti-air minimum takes the same factors, so it stays a tenth of the normal one.
    EXPECT_NEAR(stage.MinimumHealthAntiAir().ToDouble(), 10.0 * expected / 100.0, expected * 1e-5);
}

TEST_F(WaveFixture, EnemyHealthRampsUpInsideAnInvasion) {
    Balance(4, 0, 40);
    stage.dynamicHealth.percentage = vyr::MinMaxFloat(0.7f, 1.4f);
    stage.state.dynamicHealth.percentageRef = 1.0f;
    stage.SetMinimumHealth(100.0);
    // The share of 1.4 is spread over the waves before the boss: wave / (4 - 2) gives 0, one half
    // and 1, hence 100, 170 and 240. The boss wave 3 is held at the full share and does not go
    // beyond it.
    for (const auto& [wave, health] : {std::pair{0, 100.0}, {1, 170.0}, {2, 240.0}, {3, 240.0}}) {
        stage.state.wave = wave;
        EXPECT_NEAR(stage.GetEnemyHealth(vyr::TowerType::NONE, false).ToDouble(), health, 1e-3) << wave;
    }
    Balance(3, 0, 40);
    stage.state.wave = 1;
    EXPECT_NEAR(stage.GetEnemyHealth(vyr::TowerType::NONE, false).ToDouble(), 240.0, 1e-3)
        << "with three waves the ramp is full at wave 1";
    // The wave is still 1 here. With two waves per invasion the divisor 2 - 2 would be zero, so
    // the full share applies at once.
    Balance(2, 0, 40);
    EXPECT_NEAR(stage.GetEnemyHealth(vyr::TowerType::NONE, false).ToDouble(), 240.0, 1e-3)
        << "too short an invasion has no ramp rather than a division by zero";
}

TEST_F(WaveFixture, FlyingCreepsAndLaterStagesUseTheirOwnMinimum) {
    // A share of zero switches the ramp off, so the results show the bare minimums.
    stage.dynamicHealth.percentage = vyr::MinMaxFloat(0.0f, 0.0f);
    stage.SetMinimumHealth(100.0);
    stage.SetMinimumHealthAntiAir(30.0);
    for (const auto& [playerStage, air, ground] :
         {std::tuple{"Stage_12", 30.0, 130.0}, std::tuple{"Stage_8", 30.0, 100.0}}) {
        vyr::PlayerController::PlayerState player = *game->playerController->State();
        player.currentStage = playerStage;
        // The changed state goes through the store and the player is initialised again, so the
        // controller picks it up the way it loads a save.
        app.saveGame->SetObject(vyr::PlayerController::SAVE_PlayerID, player);
        game->playerController->Initialize(*game);
        EXPECT_NEAR(stage.GetEnemyHealth(vyr::TowerType::AIR, false).ToDouble(), air, 1e-6) << playerStage;
        EXPECT_NEAR(stage.GetEnemyHealth(vyr::TowerType::NONE, false).ToDouble(), ground, 1e-6)
            << playerStage;
        EXPECT_NEAR(stage.GetEnemyHealth(vyr::TowerType::AIR, true).ToDouble(), ground, 1e-6)
            << "a flying boss uses the combined minimum";
    }
}

TEST_F(WaveFixture, BossHealthFollowsTheWaveOrTheInvasion) {
    stage.currentBalance->multiplierDynamicHealthBoss = 1.05f;
    // The older rule multiplies health, wave and boss factor: 100 * 10 * 1.05 = 1050.
    EXPECT_NEAR(stage.GetBossHealth(100.0, 10).ToDouble(), 1050.0, 1e-3);
    settings.gameBalanceControl->useNewBossHealth = true;
    stage.currentBalance->healthBossBase = 100;
    stage.currentBalance->exponentHealthBoss = 1.05f;
    stage.state.invasion = 3;
    // The newer rule ignores the health and the wave passed in and grows its own base with the
    // invasion: 100 * 1.05 to the power of 3 is 115.76.
    EXPECT_NEAR(stage.GetBossHealth(1.0, 1).ToDouble(), 115.76, 0.01);
}

TEST_F(WaveFixture, LostWavesCutTheMinimumFromTheFifthLossOfAnInvasion) {
    stage.dynamicHealth.lossAdjustment = 5;
    stage.dynamicHealth.lossAdjustmentPercentage = vyr::Percentage(2);
    stage.SetMinimumHealth(100.0);
    stage.SetMinimumHealthAntiAir(50.0);
    // One entry per loss. The first four change nothing, the fifth takes 2 percent and leaves 98,
    // and the sixth takes 2 percent of that and leaves 96.04.
    const std::vector<double> after = {100.0, 100.0, 100.0, 100.0, 98.0, 96.04};
    for (const double expected : after) {
        // The loss has to be counted before the adjustment, which reads the count to decide
        // whether to cut.
        stage.AddWaveLoss();
        stage.AdjustDynamicHealth();
        EXPECT_NEAR(stage.MinimumHealth().ToDouble(), expected, 1e-3) << stage.state.dynamicHealth.waveLosses;
    }
    // The cut applies to the normal minimum alone; the anti-air value stays as it was set.
    EXPECT_NEAR(stage.MinimumHealthAntiAir().ToDouble(), 50.0, 1e-9);
    stage.CompleteRound();
    stage.AddWaveLoss();
    stage.AdjustDynamicHealth();
    EXPECT_EQ(stage.state.dynamicHealth.waveLosses, 1) << "a won boss resets the count";
}

TEST_F(WaveFixture, ANewStageCarriesThePreviousIslandsMinimumOver) {
    vyr::StageScript::StageState before;
    before.dynamicHealth.minimumHealth = 5000.0;
    before.dynamicHealth.minimumHealthAntiAir = 600.0;
    app.saveGame->SetObject("Stage_1", before);
    stage.CreateDynamicHealthState();
    // A fifth of the previous island's values is carried over: 5000 becomes 1000 and 600 becomes
    // 120.
    EXPECT_NEAR(stage.MinimumHealth().ToDouble(), 1000.0, 0.1);
    EXPECT_NEAR(stage.MinimumHealthAntiAir().ToDouble(), 120.0, 0.1);
    EXPECT_EQ(stage.state.dynamicHealth.percentageRef, 0.0f);
    // Already marked as calculated, so the later step that derives the minimum from the towers
    // leaves the carried value alone.
    EXPECT_TRUE(stage.state.dynamicHealth.calculatedFromTowerSetup);
}

TEST_F(WaveFixture, ASavedMinimumBuiltFieldByFieldIsNormalisedBeforeUse) {
    vyr::BigValue raw;
    // Sets the core value directly, without the normalising that the BigValue constructor does.
    // Equal amounts in different forms could otherwise compare or print differently, which is why
    // the text is checked as well.
    raw.SetCoreValue(5000.0); // as a save or remote block may carry it
    stage.state.dynamicHealth.minimumHealth = raw;
    stage.InitializeDynamicHealthState();
    EXPECT_EQ(stage.MinimumHealth(), vyr::BigValue(5000.0));
    EXPECT_EQ(stage.MinimumHealth().ToString(), vyr::BigValue(5000.0).ToString());
}

TEST_F(WaveFixture, WithoutAPreviousMinimumTheBoardsTowersSetItOneFrameLater) {
    // An empty minimum and no stored record for the previous island leave the level data as the
    // source. This happens in two steps, because the towers on the board are not there until the
    // delayed load has run.
    stage.state.dynamicHealth.minimumHealth = vyr::BigValue();
    stage.InitializeDynamicHealthState();
    EXPECT_FALSE(stage.state.dynamicHealth.calculatedFromTowerSetup) << "step 1 from the level data";
    EXPECT_EQ(stage.state.dynamicHealth.percentageRef, 1.0f);
    // Called directly here, without waiting for a world step. It sets the flag that makes a
    // further call do nothing, so the 42 set below survives; without it a later call would
    // overwrite a minimum that has since grown or been cut.
    stage.CreateDynamicHealthStateFromLevelDataStep2();
    EXPECT_TRUE(stage.state.dynamicHealth.calculatedFromTowerSetup);
    const vyr::BigValue settled = stage.MinimumHealth();
    stage.SetMinimumHealth(42.0);
    stage.CreateDynamicHealthStateFromLevelDataStep2();
    EXPECT_EQ(stage.MinimumHealth(), vyr::BigValue(42.0)) << "step 2 runs once";
    static_cast<void>(settled);
}

} // namespace
