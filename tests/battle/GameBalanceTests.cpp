#include "battle/GameBalance.h"
#include "lib/DevLog.h"

#include <gtest/gtest.h>

namespace {

using vyr::GameBalance;
using vyr::UnlockType;
using vyr::WaveRewardPattern;

TEST(GameBalanceTest, TotalExperienceFollowsTheCurve) {
    const GameBalance balance;
    struct Case {
        int level;
        double total;
    };
    for (const Case c : {Case{-2, 20.0}, Case{0, 20.0}, Case{1, 75.0}, Case{2, 156.25}, Case{3, 283.4375}}) {
        EXPECT_DOUBLE_EQ(balance.GetTotalExperienceNeeded(c.level).ToDouble(), c.total) << c.level;
    }
}

TEST(GameBalanceTest, TotalExperienceTurnsFlatAfterItsLevel) {
    GameBalance balance;
    balance.experienceFlatAfter = 2;
    balance.experienceFlatAmount = 100;
    // 156.25 at level 2, then + (level - 2) x 50 x (level + 3).
    EXPECT_DOUBLE_EQ(balance.GetTotalExperienceNeeded(2).ToDouble(), 156.25);
    EXPECT_DOUBLE_EQ(balance.GetTotalExperienceNeeded(3).ToDouble(), 156.25 + 1 * 50 * 6);
    EXPECT_DOUBLE_EQ(balance.GetTotalExperienceNeeded(5).ToDouble(), 156.25 + 3 * 50 * 8);
    EXPECT_DOUBLE_EQ(balance.FlatTotalExperienceNeeded(5).ToDouble(), 156.25 + 3 * 50 * 8);
}

TEST(GameBalanceTest, WaveUnlocksOnlyOnTheFirstStage) {
    const GameBalance::WaveRewards waves;
    EXPECT_EQ(waves.GetUnlock(1, 1), UnlockType::LOCATION);
    EXPECT_EQ(waves.GetUnlock(1, 3), UnlockType::LOCATION);
    EXPECT_EQ(waves.GetUnlock(1, 4), UnlockType::LOCATION);
    EXPECT_EQ(waves.GetUnlock(1, 2), UnlockType::NONE);
    EXPECT_EQ(waves.GetUnlock(2, 3), UnlockType::NONE);
    EXPECT_EQ(waves.GetUnlock(0, 1), UnlockType::NONE);
}

TEST(GameBalanceTest, RewardWavesRepeatTheGapPattern) {
    WaveRewardPattern pattern;
    pattern.startOffset = 5;
    pattern.wavePattern = {2, 3};
    pattern.rewardPattern.resize(3);
    const int start = pattern.startOffset - 1; // the first stage; reward waves 4, 6, 9, 11, 14
    using Waves = GameBalance::WaveRewards;
    struct Case {
        int wave;
        int next;
        int previous;
    };
    for (const Case c : {Case{0, 4, 0}, Case{4, 4, 0}, Case{5, 6, 4}, Case{7, 9, 6}, Case{9, 9, 6},
                         Case{10, 11, 9}, Case{12, 14, 11}}) {
        EXPECT_EQ(Waves::GetRewardWave(pattern, start, c.wave), c.next) << c.wave;
        EXPECT_EQ(Waves::GetPreviousRewardWave(pattern, start, c.wave), c.previous) << c.wave;
    }
    EXPECT_EQ(Waves::GetRewardWave(pattern, 19 + 1, 3), 20); // another stage starts at its start wave + 1
}

TEST(GameBalanceTest, AMissingPatternWarnsAndAnswersNeutralValues) {
    std::vector<std::string> warnings;
    const auto token = vyr::DevLog::OnLogWarning().Add(
        [&warnings](const engine::Object*, std::string_view line) { warnings.emplace_back(line); });
    WaveRewardPattern pattern;
    pattern.wavePattern = {2};
    EXPECT_EQ(GameBalance::WaveRewards::GetRewardWave(pattern, 4, 7), 2147483647);
    EXPECT_EQ(GameBalance::WaveRewards::GetPreviousRewardWave(pattern, 4, 7), 0);
    vyr::DevLog::OnLogWarning().Remove(token);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"[VYR]: Pattern is not set.", "[VYR]: Pattern is not set."}));
}

// A gap below one wave in the settings would never reach the asked wave.
TEST(GameBalanceTest, GapsBelowOneWaveCountAsOne) {
    WaveRewardPattern pattern;
    pattern.wavePattern = {0, -3};
    pattern.rewardPattern.resize(1);
    EXPECT_EQ(GameBalance::WaveRewards::GetRewardWave(pattern, 2, 6), 6);
    EXPECT_EQ(GameBalance::WaveRewards::GetPreviousRewardWave(pattern, 2, 6), 5);
}

TEST(GameBalanceTest, NewBalanceHoldsTheDocumentedDefaults) {
    const GameBalance b;
    EXPECT_EQ(b.secondsMinimumOffline, 1800);
    EXPECT_EQ(b.secondsMaximumOffline, 14400);
    EXPECT_EQ(b.offlineEarningTowerCap, 100);
    EXPECT_EQ(b.curveDifficultySteepness, 0.75f);
    EXPECT_EQ(b.waveEnemyCount, 10);
    EXPECT_EQ(b.invasionEnemyIncrease, 0.1f);
    EXPECT_EQ(b.maximumWaveEnemyCount, 30);
    EXPECT_EQ(b.lengthSlowEnemy, 1.5f);
    EXPECT_EQ(b.BossImmuneCooldown, 0.0f);
    EXPECT_FALSE(b.useNewBossHealth);
    EXPECT_EQ(b.enemies.armored.resistance.Percent(), 75);
    EXPECT_EQ(b.enemies.flying.healthPercent.Percent(), 20);
    EXPECT_EQ(b.speedTowerAttack, 0.1f);
    EXPECT_EQ(b.multiplierDamageTower, 2.1f);
    EXPECT_EQ(b.experienceFirstLevel, 20);
    EXPECT_EQ(b.experiencePlayerBase, 20);
    EXPECT_EQ(b.exponentExperiencePlayer, 1.75f);
    EXPECT_EQ(b.experienceFlatAfter, 2147483647);
    EXPECT_EQ(b.experienceFlatAmount, 100);
    EXPECT_EQ(b.invasionWaveCount, 3);
    EXPECT_EQ(b.invasionWaveIncrease, 0.25f);
    EXPECT_EQ(b.invasionWaveMaximum, 10);
    EXPECT_EQ(b.dynamicMoney.stageStart, 1);
    EXPECT_EQ(b.waves.stage1WaveUnlocks.size(), 3u);
    EXPECT_EQ(b.waves.rewardPatternNormal.startOffset, 15);
    const vyr::DynamicHealth& dh = b.dynamicHealth;
    EXPECT_EQ(dh.roundStart, 5);
    EXPECT_EQ(dh.percentage.min, 0.7f);
    EXPECT_EQ(dh.percentage.max, 1.4f);
    EXPECT_EQ(dh.adjustment.min, 0.8f);
    EXPECT_EQ(dh.adjustment.max, 1.2f);
    EXPECT_EQ(dh.lossMax, 5);
    EXPECT_EQ(dh.startHealth.ToDouble(), 7.0);
    EXPECT_FALSE(dh.useInvasionCurve);
    EXPECT_TRUE(dh.enableDynamicLossAdjustment);
    EXPECT_EQ(dh.lossAdjustment, 5);
    EXPECT_EQ(dh.lossAdjustmentPercentage.Percent(), 2);
    EXPECT_EQ(dh.hitsRequired, 1.0f);
}

TEST(GameBalanceTest, DynamicHealthBlockRepairsReversedRanges) {
    vyr::DynamicHealth dh;
    dh.percentage = {1.4f, 0.7f};
    dh.adjustment = {0.8f, 1.2f};
    EXPECT_EQ(dh.FieldName(), "DynamicHealth");
    EXPECT_TRUE(dh.SanityCheck(nullptr));
    EXPECT_EQ(dh.percentage.min, 0.7f);
    EXPECT_EQ(dh.percentage.max, 1.4f);
    EXPECT_EQ(dh.adjustment.min, 0.8f);
    EXPECT_EQ(dh.adjustment.max, 1.2f);
}

} // namespace
