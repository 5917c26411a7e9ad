/*
 * Checks how splashes leave and rejoin two pools, one small and one big. The manager draws a
 * splash, which keeps its pool as its controller. Once its time has run out over the frames, it is
 * inactive and no longer counted.
 */
#include "battle/BattleFixture.h"
#include "battle/EnemySplashController.h"
#include "battle/EnemySplashManager.h"
#include "battle/SplashScript.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

namespace {

struct SplashFixture : vyrtest::BattleFixture {
    vyr::EnemySplashManager& splashes = *levelManager->enemySplashes;
};

TEST_F(SplashFixture, AboutHalfOfTheSplashesAreSmall) {
    // A fixed seed makes the split repeatable; the band of 161 to 239 around 200 leaves room for
    // chance.
    engine::Random::InitState(7);
    for (int i = 0; i < 400; ++i) {
        vyr::SplashScript* splash = splashes.GetRandomSplash();
        ASSERT_NE(splash, nullptr);
    }
    const int small = splashes.smallSplashes->ActiveCount();
    EXPECT_EQ(small + splashes.bigSplashes->ActiveCount(), 400);
    EXPECT_GT(small, 160);
    EXPECT_LT(small, 240);
}

TEST_F(SplashFixture, ASplashReturnsToItsPoolOnceItHasDisappeared) {
    levelManager->delayWave = 1e9f;
    vyr::SplashScript* splash = splashes.GetSmallSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->controller.get(), splashes.smallSplashes.get());
    splash->Splash(0.25f, engine::Color::white(), 2.0f);
    EXPECT_FLOAT_EQ(splash->transform().localScale().x, 2.0f);
    // The 0.25 passed to Splash outlasts two frames but not four.
    Frames(2);
    EXPECT_TRUE(splash->gameObject().activeSelf());
    Frames(2);
    EXPECT_FALSE(splash->gameObject().activeSelf());
    EXPECT_EQ(splashes.smallSplashes->ActiveCount(), 0);
}

} // namespace
