/*
 * Checks how bought event boosts pass between the save game and the component that hands them out.
 * One test plants a record, initialises the component again so that it reads it, then uses the
 * boosts up and saves. The other has the handler create the record, saves, and reads the stored
 * copy back.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "economy/Purchaser.h"
#include "engine/GameObject.h"
#include "lib/ISaveController.h"

#include <gtest/gtest.h>

namespace {

using EventStats = vyr::Purchaser::IAPEventStats;

struct PurchaserFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::Purchaser& purchaser = app.world.CreateGameObject("Purchaser").AddComponent<vyr::Purchaser>();
    vyr::GameController& game = app.MakeGameController();

    // Members are built in declaration order, so the app world exists before the controllers and
    // the component taken from it.
    PurchaserFixture() { purchaser.Initialize(appController); }
};

TEST_F(PurchaserFixture, BoughtEventBoostsWaitInTheSaveGameUntilTheyAreUsedUp) {
    purchaser.AttachGameController(&game);
    EXPECT_EQ(purchaser.ConsumableEventStats(), nullptr) << "none bought";
    EventStats bought;
    bought.spawnLevels = 2;
    bought.spawnSpeed = 1;
    app.saveGame->SetObject(vyr::Purchaser::SAVE_EventStats, bought);
    purchaser.Initialize(appController); // read with the component's own start-up
    ASSERT_NE(purchaser.ConsumableEventStats(), nullptr);
    EXPECT_EQ(purchaser.ConsumableEventStats()->spawnLevels, 2);
    // Both boosts go to zero before Save, which then removes the record instead of storing an
    // empty one.
    purchaser.ConsumableEventStats()->spawnLevels = 0;
    purchaser.ConsumableEventStats()->spawnSpeed = 0;
    purchaser.Save();
    EXPECT_FALSE(app.saveGame->HasKey(vyr::Purchaser::SAVE_EventStats)) << "used up: the record goes";
    EXPECT_EQ(purchaser.ConsumableEventStats(), nullptr);
}

TEST_F(PurchaserFixture, TheHandlerMakesTheRecordMarkedForSaving) {
    EventStats& stats = purchaser.ConsumableEventStatsHandler();
    stats.spawnSpeed = 3;
    purchaser.Save();
    const auto stored = app.saveGame->GetObject<EventStats>(vyr::Purchaser::SAVE_EventStats);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->spawnSpeed, 3);
    // The same address shows that Save leaves the live record in place.
    EXPECT_EQ(&purchaser.ConsumableEventStatsHandler(), &stats);
}

} // namespace
