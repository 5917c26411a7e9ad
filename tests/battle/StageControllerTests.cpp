/*
 * Checks how saved stages are brought from towers that name their kind to towers that point at a
 * card slot by index, and which tournament type has an event stage record. The tests write records
 * into the app's save game, call the static StageController functions and inspect what they return
 * or leave in the save.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "battle/EventStageBossAutoSpawn.h"
#include "battle/StageController.h"
#include "engine/GameObject.h"
#include "lib/DevLog.h"
#include "towers/CardState.h"

#include <gtest/gtest.h>

namespace {

struct ConvertFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameController* game = nullptr;

    ConvertFixture() {
        appController.gameObject().SetActive(true);
        game = &app.MakeGameController();
        game->worldSetup = app.world.CreateGameObject("World").AddComponent<vyr::WorldMapSetup>();
        // Both stages are on the map but just Stage_2 gets a saved record, so Stage_1 shows what
        // happens to a stage that has none.
        game->worldSetup->islands = {{"Stage_1", "Island_1"}, {"Stage_2", "Island_2"}};
    }
    static vyr::TowerBase::TowerData Legacy(vyr::TowerType type) {
        vyr::TowerBase::TowerData tower;
        tower.typeOld = type;
        // 7 matches no slot in the test, so a tower that still holds it was not converted.
        tower.typeIndex = 7;
        return tower;
    }
    static std::shared_ptr<vyr::TowerCardState> Slot(vyr::TowerType type) {
        auto card = std::make_shared<vyr::TowerCardState>();
        card->towerType = type;
        return card;
    }
};

TEST_F(ConvertFixture, LegacyTowersAreBoundToTheFirstActiveSlotOfTheirKind) {
    vyr::StageScript::StageState state;
    state.towers.emplace();
    state.towers->emplace("TowerLocation1", Legacy(vyr::TowerType::SLOW));
    state.towers->emplace("TowerLocation2", Legacy(vyr::TowerType::AIR));
    state.towers->emplace("Stash1", Legacy(vyr::TowerType::NONE));
    app.saveGame->SetObject("Stage_2", state);
    std::vector<std::string> warnings;
    const auto token = vyr::DevLog::OnLogWarning().Add(
        [&warnings](const engine::Object*, std::string_view line) { warnings.emplace_back(line); });

    // The index is the position in this list, with the empty slot counted: SLOW sits at 2 and 3
    // and the first match wins. AIR has no slot, so its tower gets -1 and a warning.
    const std::vector<std::shared_ptr<vyr::TowerCardState>> slots = {
        nullptr, Slot(vyr::TowerType::SPLASH), Slot(vyr::TowerType::SLOW), Slot(vyr::TowerType::SLOW)};
    vyr::StageController::ConvertAllStageSpots(*game, slots);
    // The listener writes to a local vector, so it must go before the test returns. Removing it
    // ahead of the ASSERT below covers an early return too.
    vyr::DevLog::OnLogWarning().Remove(token);

    const auto converted = app.saveGame->GetObject<vyr::StageScript::StageState>("Stage_2");
    ASSERT_TRUE(converted && converted->towers);
    EXPECT_EQ(converted->towers->at("TowerLocation1").typeIndex, 2);
    EXPECT_EQ(converted->towers->at("TowerLocation2").typeIndex, -1);
    EXPECT_EQ(converted->towers->at("Stash1").typeIndex, 7) << "towers of today are left alone";
    EXPECT_EQ(warnings, std::vector<std::string>{"[VYR]: Could not find index for AIR"});
    EXPECT_FALSE(app.saveGame->GetObject<vyr::StageScript::StageState>("Stage_1")) << "no record is made";
}

TEST_F(ConvertFixture, OnlyTheAutomaticSpawnTournamentHasAnEventStageRecord) {
    app.saveGame->SetObject("Event_1", vyr::EventStageBossAutoSpawn::BossAutoSpawnState{});
    // The same record is asked for twice; the tournament type alone decides whether it is found.
    EXPECT_TRUE(vyr::StageController::LoadEventStageState(vyr::TournamentType::BossAutoSpawn, "Event_1",
                                                          *app.saveGame));
    EXPECT_FALSE(
        vyr::StageController::LoadEventStageState(vyr::TournamentType::None, "Event_1", *app.saveGame));
}

} // namespace
