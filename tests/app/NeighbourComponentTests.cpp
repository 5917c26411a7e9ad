#include "app/AppTestSupport.h"
#include "economy/PremiumCurrencyController.h"
#include "meta/AchievementController.h"
#include "meta/PlayerController.h"
#include "services/ABTestController.h"

#include <gtest/gtest.h>

namespace {

// The per-game components the game controller drives, on the application controller's memory stores.
struct NeighbourFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameController* game = nullptr;

    NeighbourFixture() {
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
    EXPECT_EQ(player.State()->username->rfind("Player", 0), 0u) << "a generated default name";
    player.Save();
    player.Save();
    EXPECT_EQ(app.saveGame->writes["PlayerState"], 1);

    player.SetEventStage("Event_1-2");
    EXPECT_EQ(player.LoadStage(), "Event_1-2");
    player.AddLootboxName("");
    EXPECT_FALSE(player.HasLootboxToOpen());
    player.AddLootboxName("BossBox");
    EXPECT_TRUE(player.HasLootboxToOpen());
    player.Save();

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
    state.StoreBalance();
    app.saveGame->SetObject("PremiumCurrency", state);

    auto& premium = Make<vyr::PremiumCurrencyController>("Premium");
    premium.Initialize(*game);
    premium.Load();
    EXPECT_EQ(premium.Balance().ToDouble(), 1234567.0);
    EXPECT_EQ(premium.PremiumValueString(), vyr::BigValue(1234567.0).ValueString());
    EXPECT_FALSE(premium.ShouldReimburse());
    app.saveGame->writes.clear();
    premium.Save();
    EXPECT_EQ(app.saveGame->TotalWrites(), 0) << "a loaded record is clean";
}

TEST_F(NeighbourFixture, ANewGemRecordTakesTheLegacyLevelsForReimbursement) {
    vyr::PremiumShopLevels legacy;
    legacy.towerSpeed = 3;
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
    EXPECT_FALSE(app.saveGame->HasKey("AB_Cohort"));

    auto& achievements = Make<vyr::AchievementController>("Achievements");
    achievements.Initialize(*game);
    EXPECT_EQ(achievements.CountWavesCleared(), 0);
    achievements.Save();
    achievements.Save();
    EXPECT_EQ(app.saveGame->writes["AchievedStats"], 1);
}

} // namespace
