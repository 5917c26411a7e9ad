/*
 * Checks the stage layouts read from JSON, first their validation and then the shipped content.
 * Validation starts from one good layout that each case spoils in a single place, and compares the
 * start of the error message. The shipped stages are read from the content directory, searched for
 * unknown fields, and the event stages are also built into objects through StageTemplate.
 */
#include "battle/BossAutoSpawnBalanceController.h"
#include "battle/EventStageBossAutoSpawn.h"
#include "battle/StageLayout.h"
#include "battle/StageTemplate.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/SettingsLoadError.h"
#include "lib/JsonRecordReader.h"
#include "support/UnknownFields.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using vyr::StageLayout;

// The smallest layout these tests need to pass validation: a path of two segments, 5 and 3 units
// long, one spot that is unlocked by default, and one enemy kind with default values. Cases index
// into it, so points 0 to 2 of path 0 must stay.
StageLayout Valid() {
    StageLayout layout;
    layout.name = "Stage_2";
    StageLayout::Path path;
    path.name = "Path";
    for (const engine::Vector3 at :
         {engine::Vector3{0, 5, 0}, engine::Vector3{0, 0, 0}, engine::Vector3{3, 0, 0}}) {
        StageLayout::Point point;
        point.position = at;
        path.points.push_back(point);
    }
    layout.paths.push_back(path);
    layout.spots.push_back({"TowerLocation1", {1, 1, 0}, false, false});
    layout.spotsDefaultUnlock = {"TowerLocation1"};
    layout.stageBalanceA.enemyTypes.emplace_back();
    return layout;
}

// Turns the outcome into text so that good and bad layouts can be compared alike. Only
// SettingsLoadError is caught; another exception type escapes and fails the test.
std::string Rejection(const StageLayout& layout) {
    try {
        layout.Validate("stages/Stage_2.json", "Stage_2");
    } catch (const vyr::SettingsLoadError& e) {
        return e.what();
    }
    return "accepted";
}

TEST(StageLayoutTest, EachBadLayoutIsRejectedNamingFileStageAndField) {
    EXPECT_EQ(Rejection(Valid()), "accepted");
    struct Case {
        const char* what;
        std::function<void(StageLayout&)> spoil;
        std::string field;
    };
    const Case cases[] = {
        {"zero-length segment",
         [](StageLayout& l) {
             // Moves the second point onto the first. The message names the point where the empty
             // segment starts, hence index 0.
             l.paths[0].points[1].position = {0, 5, 0};
         },
         "paths[0].points[0]"},
        {"teleporter without destinations", [](StageLayout& l) { l.paths[0].points[2].teleporter = true; },
         "paths[0].points[2].destinations"},
        {"unknown destination",
         [](StageLayout& l) {
             // The destination list is filled so that the case gets past the check for missing
             // destinations and fails on the name.
             l.paths[0].points[2].teleporter = true;
             l.paths[0].points[2].destinations = {"Nowhere"};
         },
         "paths[0].points[2].destinations[0]"},
        {"no enemy kinds", [](StageLayout& l) { l.stageBalanceA.enemyTypes.clear(); },
         "stageBalanceA.enemyTypes"},
        {"zero spawn interval", [](StageLayout& l) { l.stageBalanceA.timeEnemyInterval = 0.0f; },
         "stageBalanceA.timeEnemyInterval"},
        {"two waves per invasion", [](StageLayout& l) { l.stageBalanceA.invasionWaveCount = 2; },
         "stageBalanceA.invasionWaveCount"},
        {"no path", [](StageLayout& l) { l.paths.clear(); }, "paths"},
        {"an invisible line", [](StageLayout& l) { l.paths[0].lineWidth = 0.0f; }, "paths[0].lineWidth"},
        {"unlock list naming no spot", [](StageLayout& l) { l.spotsUnlock = {"Stash9"}; }, "spotsUnlock[0]"},
        {"health zeroes off the big numbers' steps",
         [](StageLayout& l) { l.stageBalanceA.lifeAddZeroes = 2; }, "stageBalanceA.lifeAddZeroes"},
        {"another stage's name", [](StageLayout& l) { l.name = "Stage_3"; }, "name"},
        {"free towers without an interval",
         [](StageLayout& l) {
             // The automatic spawn balance is optional and must be created before a field of it
             // can be spoiled.
             l.bossAutoSpawn.emplace();
             l.bossAutoSpawn->spawnTowerInterval = 0.0f;
         },
         "bossAutoSpawn.spawnTowerInterval"},
        {"a press that lengthens the timer",
         [](StageLayout& l) {
             l.bossAutoSpawn.emplace();
             l.bossAutoSpawn->spawnTowerClickReduction = -1.0f;
         },
         "bossAutoSpawn.spawnTowerClickReduction"},
    };
    for (const Case& c : cases) {
        // A fresh layout for each case keeps one case's damage out of the next.
        StageLayout layout = Valid();
        c.spoil(layout);
        const std::string message = Rejection(layout);
        // Searching backwards from position 0 matches only at the start of the message. The
        // closing quote and colon make the field name match in full, so "paths" does not pass for
        // "paths[0].lineWidth".
        EXPECT_EQ(message.rfind("stages/Stage_2.json: stage 'Stage_2', field '" + c.field + "': ", 0), 0u)
            << c.what << ": " << message;
    }
}

TEST(StageLayoutTest, TheShippedStagesLoadNameOnlyKnownFieldsAndEachHasItsOwnPath) {
    std::vector<std::vector<engine::Vector3>> shapes;
    for (const char* name : {"Stage_1", "Stage_2", "Stage_3", "Stage_4", "Stage_5"}) {
        const StageLayout layout = StageLayout::Read(VYR_CONTENT_DIR, name);
        // The raw file is parsed a second time because a misspelled key would otherwise leave its
        // field at the default without notice.
        const auto file = std::filesystem::path(VYR_CONTENT_DIR) / StageLayout::FileOf(name);
        EXPECT_EQ(vyrtest::UnknownFields::Of<StageLayout>(vyr::JsonRecordReader::ParseFile(file)),
                  std::vector<std::string>{})
            << name;
        std::vector<engine::Vector3> shape;
        for (const StageLayout::Point& point : layout.paths.front().points) {
            shape.push_back(point.position);
        }
        // Each shape is compared with the ones before it, which covers every pair. Only the point
        // positions of a stage's first path count.
        for (const auto& other : shapes) {
            EXPECT_NE(shape, other) << name;
        }
        shapes.push_back(shape);
    }
}

TEST(StageLayoutTest, TheShippedEventStagesCarryTheirEventBalanceAndBuildAutomaticSpawnStages) {
    engine::World world;
    for (const char* name : {"EventStage_1", "EventStage_2", "EventStage_3", "EventStage_4"}) {
        StageLayout layout = StageLayout::Read(VYR_CONTENT_DIR, name);
        const auto file = std::filesystem::path(VYR_CONTENT_DIR) / StageLayout::FileOf(name);
        EXPECT_EQ(vyrtest::UnknownFields::Of<StageLayout>(vyr::JsonRecordReader::ParseFile(file)),
                  std::vector<std::string>{})
            << name;
        ASSERT_TRUE(layout.bossAutoSpawn) << name;
        // Read before the layout is moved into the prefab below, after which its contents can no
        // longer be relied on.
        const float interval = layout.bossAutoSpawn->spawnTowerInterval;
        engine::GameObject& object = world.Instantiate(vyr::StageTemplate::Prefab(std::move(layout)));
        auto* stage = object.GetComponent<vyr::EventStageBossAutoSpawn>();
        ASSERT_NE(stage, nullptr) << name;
        // Casting to a reference throws on a controller of another type, so the test fails here
        // instead of using a null pointer.
        auto& balance = dynamic_cast<vyr::BossAutoSpawnBalanceController&>(*stage->balanceController);
        // The event balance comes into force only with Init; without it the stage would report the
        // default interval.
        balance.Init(vyr::CohortType::Control);
        EXPECT_FLOAT_EQ(stage->EventBalance().spawnTowerInterval, interval) << name;
    }
    // The counterpart: a regular stage gets a StageScript but not the automatic spawn component.
    const StageLayout regular = StageLayout::Read(VYR_CONTENT_DIR, "Stage_1");
    engine::GameObject& object = world.Instantiate(vyr::StageTemplate::Prefab(regular));
    EXPECT_EQ(object.GetComponent<vyr::EventStageBossAutoSpawn>(), nullptr);
    EXPECT_NE(object.GetComponent<vyr::StageScript>(), nullptr);
}

} // namespace
