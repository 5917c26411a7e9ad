/*
 * Takes the game's neighbouring components through initialise, load, change and save on an
 * in-memory store, and checks both the values they hold and how often each key is written. The
 * fixture builds the application controller first and the game controller on top of it; a test
 * then adds its component to a new game object and passes the game to Initialize. A reload is
 * played by a second component, or a stage activated again, reading the same store. The stage
 * number test needs none of this and runs without the fixture.
 */
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "battle/StageBalanceController.h"
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "economy/OldOfferController.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Prefab.h"
#include "game/GameSettings.h"
#include "meta/AchievementController.h"
#include "meta/PlayerController.h"
#include "services/ABTestController.h"
#include "towers/StashUIController.h"

#include <gtest/gtest.h>

namespace {

// The per-game components the game controller drives, on the application controller's memory stores.
struct NeighbourFixture : ::testing::Test {
    // Declared before appController because members are initialised in declaration order and the
    // next one calls into this world.
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameController* game = nullptr;

    NeighbourFixture() {
        // Gems read the gift interval from the settings when they load.
        appController.gameSettings = appController.gameObject().AddComponent<vyr::GameSettings>();
        // Activated only after the settings are attached, so whatever runs on activation or in the
        // game controller's set-up already finds them.
        appController.gameObject().SetActive(true);
        game = &app.MakeGameController();
    }

    template <class T>
    T& Make(const std::string& name) {
        return app.world.CreateGameObject(name).AddComponent<T>();
    }
};

TEST_F(NeighbourFixture, ThePlayerRecordIsNamedWrittenOnlyWhenChangedAndLoadsTheEventStageFirst) {
    auto& player = Make<vyr::PlayerController>("Player");
    player.Initialize(*game);
    ASSERT_TRUE(player.ValidState());
    EXPECT_EQ(player.CurrentStage(), "Stage_1");
    EXPECT_EQ(player.LoadStage(), "Stage_1");
    // rfind with position 0 matches only at the start of the name, so a result of 0 means the
    // prefix is there.
    EXPECT_EQ(player.State()->username->rfind("Player", 0), 0u) << "a generated default name";
    player.Save();
    // Nothing changed since the first save, so the second one must not write; the count stays at
    // 1.
    player.Save();
    EXPECT_EQ(app.saveGame->writes["PlayerState"], 1);

    // The event stage takes precedence over the current stage, which is still Stage_1.
    player.SetEventStage("Event_1-2");
    EXPECT_EQ(player.LoadStage(), "Event_1-2");
    // An empty name is dropped and does not count as a box to open.
    player.AddLootboxName("");
    EXPECT_FALSE(player.HasLootboxToOpen());
    player.AddLootboxName("BossBox");
    EXPECT_TRUE(player.HasLootboxToOpen());
    player.Save();

    // A second component on the same store stands for the next start; it sees only what the Save
    // above wrote.
    auto& reloaded = Make<vyr::PlayerController>("Player again");
    reloaded.Initialize(*game);
    EXPECT_EQ(reloaded.LoadStage(), "Event_1-2");
    EXPECT_EQ(reloaded.State()->username, player.State()->username);
    EXPECT_TRUE(reloaded.HasLootboxToOpen());
}

TEST_F(NeighbourFixture, AnUninitialisedPlayerIsNotRunningAndSavesNothing) {
    auto& player = Make<vyr::PlayerController>("Player");
    player.Save();
    EXPECT_FALSE(player.IsRunning());
    EXPECT_EQ(app.saveGame->TotalWrites(), 0);
}

TEST_F(NeighbourFixture, TheGemBalanceSurvivesTheStoredMantissaAndExponent) {
    vyr::PremiumCurrencyController::PremiumCurrencyState state;
    state.premiumCurrencyCurrent = vyr::BigValue(1234567.0);
    // Has to run before SetObject: the balance is stored as mantissa and exponent, and this call
    // fills them from the current value.
    state.StoreBalance();
    app.saveGame->SetObject("PremiumCurrency", state);
    const std::string stored = app.saveGame->GetString("PremiumCurrency", "");

    auto& premium = Make<vyr::PremiumCurrencyController>("Premium");
    premium.Initialize(*game);
    premium.Load();
    EXPECT_EQ(premium.Balance().ToDouble(), 1234567.0);
    EXPECT_EQ(premium.PremiumValueString(), vyr::BigValue(1234567.0).ValueString());
    EXPECT_FALSE(premium.ShouldReimburse());
    premium.Save();
    // Compares the whole stored text, so a field that loads and saves differently fails here even
    // if the balance itself is right.
    EXPECT_EQ(app.saveGame->GetString("PremiumCurrency", ""), stored)
        << "a loaded record is written unchanged";
}

TEST_F(NeighbourFixture, ANewGemRecordTakesTheLegacyLevelsForReimbursement) {
    vyr::PremiumShopLevels legacy;
    legacy.towerSpeed = 3;
    // Only the old levels key exists, with no gem record beside it, so Load has to start a new
    // record and take the levels over.
    app.saveGame->SetObject("premium_levels_", legacy);
    auto& premium = Make<vyr::PremiumCurrencyController>("Premium");
    premium.Initialize(*game);
    premium.Load();
    EXPECT_TRUE(premium.ShouldReimburse());
    premium.Save();
    EXPECT_EQ(app.saveGame->writes["PremiumCurrency"], 1) << "a new record is written";
}

TEST_F(NeighbourFixture, AchievementsMakeANewRecordOnceAndTheCohortIsCleared) {
    app.saveGame->SetString("AB_Cohort", "GemsHigh");
    auto& cohort = Make<vyr::ABTestController>("Cohort");
    cohort.Initialize(*game);
    EXPECT_EQ(cohort.chosenCohort, vyr::CohortType::None);
    // Initialize removes the stored cohort as well as leaving the chosen one at None.
    EXPECT_FALSE(app.saveGame->HasKey("AB_Cohort"));

    auto& achievements = Make<vyr::AchievementController>("Achievements");
    achievements.Initialize(*game);
    EXPECT_EQ(achievements.CountWavesCleared(), -1) << "a new record has handled no wave";
    achievements.Save();
    achievements.Save();
    EXPECT_EQ(app.saveGame->writes["AchievedStats"], 1);
}

TEST(StageScript, StageNumberIsTheNumberAfterTheLastUnderscore) {
    struct Case {
        const char* name;
        int number;
    };
    // Without an underscore the result is -1, while an empty name gives 0. The text after the last
    // underscore must be a number as a whole: Event_2_14 gives 14, but Stage_3b gives 0 and not 3.
    for (const Case c : {Case{"", 0}, Case{"Stage", -1}, Case{"Stage_1", 1}, Case{"Event_2_14", 14},
                         Case{"Stage_x", 0}, Case{"Stage_", 0}, Case{"Stage_3b", 0}}) {
        EXPECT_EQ(vyr::StageScript::GetStageNumber(c.name), c.number) << c.name;
    }
}

TEST_F(NeighbourFixture, TheStageControllerMakesTheActiveStageFromItsTemplate) {
    const engine::Prefab stagePrefab{"Stage_2", [](engine::GameObject& root) {
                                         auto& balance = root.AddComponent<vyr::StageBalanceController>();
                                         balance.stageBalanceA.startMoneyPlayer = 75;
                                         balance.stageBalanceA.invasionWaveCount = 4;
                                         root.AddComponent<vyr::StageScript>().balanceController = balance;
                                     }};
    auto& stages = Make<vyr::StageController>("Stages");
    engine::GameObject& stageTemplate = app.world.Instantiate(stagePrefab);
    stageTemplate.SetName("Stage_2");
    // The template stays inactive; ActivateLevel makes the stage that is played as a copy of it.
    stageTemplate.SetActive(false);
    stages.stages.push_back(stageTemplate.GetComponent<vyr::StageScript>());
    stages.Initialize(*game);
    game->gameState.emplace();

    // A name without a template gives null.
    EXPECT_EQ(stages.ActivateLevel("Stage_9"), nullptr);
    vyr::StageScript* stage = stages.ActivateLevel("Stage_2");
    ASSERT_NE(stage, nullptr);
    EXPECT_NE(stage, stages.GetStage("Stage_2")) << "a copy, not the template";
    EXPECT_EQ(stage->StageName(), "Stage_2");
    // The copy hangs below the controller's own object, not at the root of the world.
    EXPECT_EQ(&stage->transform().parent()->gameObject(), &stages.gameObject());

    stage->Initialize(*game);
    EXPECT_EQ(stage->StageNumber(), 2);
    EXPECT_EQ(stage->Money().ToDouble(), 75.0) << "a new record starts with the balance's money";
    EXPECT_EQ(stage->InvasionWaveCount(), 4);
    EXPECT_TRUE(game->SaveGame().HasKey("Stage_2")) << "a first visit's record is stored at once";

    auto& stash = Make<vyr::StashUIController>("Stash");
    std::vector<std::string> shown;
    stash.onMoneyChanged.AddListener([&](std::string text) { shown.push_back(text); });
    stage->stashUI = stash;
    // Starts from 75: the gain makes 100, the spend of 500 is refused without a money event, and
    // the spend of 40 leaves 60. So the listener hears exactly two texts.
    stage->GainMoney(vyr::BigValue(25.0));
    EXPECT_FALSE(stage->SpendMoney(vyr::BigValue(500.0), false));
    EXPECT_TRUE(stage->SpendMoney(vyr::BigValue(40.0), false));
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "60"}));

    stage->state.wave = 2;
    stage->Save(true);
    // Activated a second time, the stage must take 60 and wave 2 from its saved record instead of
    // the balance's starting 75.
    vyr::StageScript* again = stages.ActivateLevel("Stage_2");
    again->Initialize(*game);
    EXPECT_EQ(again->Money().ToDouble(), 60.0);
    EXPECT_EQ(again->Wave(), 2);
}

TEST_F(NeighbourFixture, TheOfferLadderWritesItsNewRecordOnce) {
    auto& offers = Make<vyr::OldOfferController>("Offers");
    // Saving before Initialize must be harmless, as there is no record yet to write.
    offers.Save();
    EXPECT_EQ(app.saveGame->TotalWrites(), 0) << "no record before its initialisation";
    offers.Initialize(*game);
    offers.Save();
    offers.Save();
    EXPECT_EQ(app.saveGame->writes["OfferState"], 1);
    EXPECT_EQ(offers.State()->ActiveOffer(), vyr::IAP_OfferID::None);
}

} // namespace
