/*
 * Checks how HighScore loads its value from a save store, accepts higher values only, and reports
 * through its two events.
 */
#include "battle/HighScore.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/MemoryStore.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct HighScoreFixture : ::testing::Test {
    // The world has to stay the first member, because store and best are initialised from it.
    engine::World world;
    vyrtest::MemoryStore& store = world.CreateGameObject("Store").AddComponent<vyrtest::MemoryStore>();
    vyr::HighScore& best = world.CreateGameObject("Best").AddComponent<vyr::HighScore>();
    std::vector<int> downs;
    std::vector<int> shown;

    HighScoreFixture() {
        best.onValueDown.AddListener([this](int value) { downs.push_back(value); });
        best.onValueChanged.AddListener([this](int value) { shown.push_back(value); });
    }
};

TEST_F(HighScoreFixture, WithNothingStoredItHidesWhenItGetsItsStore) {
    best.SetSaveController(store);
    EXPECT_FALSE(best.gameObject().activeSelf());
    EXPECT_EQ(best.LastValue(), 0);
}

TEST_F(HighScoreFixture, OnlyAHigherValueIsShownAndSaved) {
    store.SetInt("Highscore", 120);
    // Handing over the store loads the value, so 120 must be stored before this call.
    best.SetSaveController(store);
    EXPECT_TRUE(best.gameObject().activeSelf());
    EXPECT_EQ(shown, std::vector<int>{120});
    // Emptied so that the list holds just what SetValue(100) reports: the refused value, not the
    // best one.
    downs.clear();
    EXPECT_FALSE(best.SetValue(100));
    EXPECT_EQ(downs, std::vector<int>{100});
    EXPECT_EQ(store.GetInt("Highscore", 0), 120);
    EXPECT_TRUE(best.SetValue(130));
    EXPECT_EQ(store.GetInt("Highscore", 0), 130);
    EXPECT_EQ(best.LastValue(), 130);
    best.ResetStoredValue();
    EXPECT_EQ(store.GetInt("Highscore", 0), 0);
    EXPECT_EQ(best.LastValue(), 0);
}

} // namespace
