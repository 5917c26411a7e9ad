/*
 * Feeds target lists and creep kinds to TowerSetup and checks whether a creep may be shot and how
 * it ranks, both of which are worked out from the same targets list.
 */
#include "towers/TowerSetup.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using vyr::TowerType;

// An empty list behaves like one holding NONE: it lets ground kinds through but not AIR, which has
// to be listed itself.
TEST(TowerSetupTest, TheTargetListAdmitsGroundCreepsThroughNoneAndFlyingOnesOnlyByName) {
    struct Case {
        std::vector<TowerType> targets;
        TowerType creep;
        bool allowed;
    };
    for (const Case& c : std::vector<Case>{
             {{}, TowerType::NONE, true},
             {{}, TowerType::AB, true},
             {{}, TowerType::AIR, false},
             {{TowerType::AIR}, TowerType::AIR, true},
             {{TowerType::AIR}, TowerType::NONE, false},
             {{TowerType::NONE}, TowerType::DOT, true},
             {{TowerType::NONE}, TowerType::AIR, false},
             {{TowerType::AB}, TowerType::AB, true},
             {{TowerType::AB}, TowerType::DOT, false},
         }) {
        vyr::TowerSetup setup;
        setup.targets = c.targets;
        EXPECT_EQ(setup.AllowedToTarget(c.creep), c.allowed)
            << c.targets.size() << " " << static_cast<int>(c.creep);
    }
}

TEST(TowerSetupTest, PriorityIsTheListIndexAndUnlistedKindsComeFirst) {
    vyr::TowerSetup setup;
    EXPECT_EQ(setup.GetTargetPriority(TowerType::AB), 0) << "an empty list ranks all alike";
    setup.targets = {TowerType::AB, TowerType::NONE};
    EXPECT_EQ(setup.GetTargetPriority(TowerType::AB), 0);
    EXPECT_EQ(setup.GetTargetPriority(TowerType::NONE), 1);
    // DOT may be shot here through NONE, yet it does not take NONE's rank 1: it gets -1, ahead of
    // AB at 0.
    EXPECT_EQ(setup.GetTargetPriority(TowerType::DOT), -1);
}

} // namespace
