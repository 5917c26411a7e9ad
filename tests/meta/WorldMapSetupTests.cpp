/*
 * Checks the look-ups of a map table that pairs stages with islands. Three rows are assigned
 * straight to the component, and a loop of cases then asks for the order, the row and both
 * neighbours, once by stage and once by island, so the two keys have to agree.
 */
#include "engine/World.h"
#include "game/WorldMapSetup.h"

#include <gtest/gtest.h>

namespace {

// Every look-up at both ends of the table and for an id it lacks.
TEST(WorldMapSetupTest, LookUpsAtTheEndsAndForUnknownIds) {
    engine::World world;
    auto& map = world.CreateGameObject("Map").AddComponent<vyr::WorldMapSetup>();
    map.islands = {{"Stage_1", "Island_1"}, {"Stage_2", "Island_2"}, {"Stage_3", "Island_3"}};
    using Row = const vyr::WorldMapSetup::IslandSetup*;
    // A null row becomes the word none, so found and missing rows compare as plain text.
    const auto island = [](Row row) { return row != nullptr ? row->islandID : std::string("none"); };
    struct Case {
        const char* stage;
        const char* islandID;
        int order;
        const char* row;
        const char* previous;
        const char* next;
    };
    // The order counts from zero: Stage_2 gives 1, with Island_1 before it and Island_3 after. An
    // id that is not in the table, the empty one included, gives -1 and no row.
    for (const Case c : {Case{"Stage_1", "Island_1", 0, "Island_1", "none", "Island_2"},
                         Case{"Stage_2", "Island_2", 1, "Island_2", "Island_1", "Island_3"},
                         Case{"Stage_3", "Island_3", 2, "Island_3", "Island_2", "none"},
                         Case{"EventStage_1", "EventIsland", -1, "none", "none", "none"},
                         Case{"", "", -1, "none", "none", "none"}}) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(map.GetOrderIDByStage(c.stage), c.order);
        EXPECT_EQ(map.GetOrderIDByIsland(c.islandID), c.order);
        EXPECT_EQ(island(map.GetIslandSetupByStage(c.stage)), c.row);
        EXPECT_EQ(island(map.GetIslandSetupByIsland(c.islandID)), c.row);
        EXPECT_EQ(island(map.GetPreviousIslandByStage(c.stage)), c.previous);
        EXPECT_EQ(island(map.GetPreviousIslandByIsland(c.islandID)), c.previous);
        EXPECT_EQ(island(map.GetNextIslandByStage(c.stage)), c.next);
        EXPECT_EQ(island(map.GetNextIslandByIsland(c.islandID)), c.next);
    }
}

} // namespace
