#include "engine/World.h"
#include "meta/WorldMapSetup.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldMapSetupTest, IslandOrderAndTheIslandAfterAStage) {
    engine::World world;
    auto& map = world.CreateGameObject("Map").AddComponent<vyr::WorldMapSetup>();
    map.islands = {{"Stage_1", "Island_1"}, {"Stage_2", "Island_2"}, {"Stage_3", "Island_3"}};
    struct Case {
        const char* stage;
        int order;
        const char* next; // nullptr: none
    };
    for (const Case c : {Case{"Stage_1", 0, "Island_2"}, Case{"Stage_2", 1, "Island_3"},
                         Case{"Stage_3", 2, nullptr}, Case{"Event_1", -1, "Island_1"}}) {
        EXPECT_EQ(map.GetOrderIDByStage(c.stage), c.order) << c.stage;
        const vyr::WorldMapSetup::IslandSetup* next = map.GetNextIslandByStage(c.stage);
        if (c.next == nullptr) {
            EXPECT_EQ(next, nullptr) << c.stage;
        } else {
            ASSERT_NE(next, nullptr) << c.stage;
            EXPECT_EQ(next->islandID, c.next) << c.stage;
        }
    }
}

} // namespace
