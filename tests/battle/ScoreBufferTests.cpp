/*
 * Feeds a score buffer two values and expects one report, of the later value, once no new value
 * has come for the length of the pause.
 */
#include "battle/ScoreBuffer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ScoreBufferTest, ReportsTheLastValueOnceAfterThePauseAndHoldsZero) {
    engine::World world;
    auto& buffer = world.CreateGameObject("Score").AddComponent<vyr::ScoreBuffer>();
    std::vector<std::pair<double, int>> rests;
    buffer.onRest.AddListener([&](int value) { rests.emplace_back(engine::Time::time(), value); });
    world.Step(0.1f);
    buffer.SetValue(3); // at about 0.1 s
    for (int frame = 0; frame < 19; ++frame) {
        world.Step(0.1f);
    }
    buffer.SetValue(7); // at about 2 s: the pause starts again
    for (int frame = 0; frame < 40; ++frame) {
        world.Step(0.1f);
    }
    ASSERT_EQ(rests.size(), 1u);
    // The pause is 2.6 s from the last SetValue; the tolerance allows for one 0.1 s frame of
    // lateness.
    EXPECT_NEAR(rests[0].first, 2.0 + 2.6, 0.11);
    EXPECT_EQ(rests[0].second, 7);
    // Reporting clears the stored value.
    EXPECT_EQ(buffer.LastValue(), 0);
    EXPECT_LT(buffer.timer, 0.0f);
}

} // namespace
