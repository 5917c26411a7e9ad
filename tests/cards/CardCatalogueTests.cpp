#include "cards/LootBoxData.h"

#include <gtest/gtest.h>

namespace {

TEST(LootBoxDataTest, FindBoxUsesTheNameIndexOfEveryDefinition) {
    vyr::LootBoxData data;
    data.generic.resize(2);
    data.generic[0].name = "Beginner";
    data.generic[1].name = "Master";
    data.stageGoalComplete.name = "GoalBox";
    EXPECT_EQ(data.FindBox("Beginner"), nullptr) << "no index before UpdateList";

    data.UpdateList();
    struct Case {
        const char* name;
        const vyr::LootboxDefinition* found;
    };
    for (const Case c : {Case{"Beginner", &data.generic[0]}, Case{"Master", &data.generic[1]},
                         Case{"GoalBox", &data.stageGoalComplete}, Case{"Unknown", nullptr}}) {
        EXPECT_EQ(data.FindBox(c.name), c.found) << c.name;
    }

    const vyr::LootBoxData copy = data;
    EXPECT_EQ(copy.FindBox("Beginner"), nullptr) << "a copy never points into the original";
}

} // namespace
