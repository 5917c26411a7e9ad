/*
 * Pins down the numbers GameBalance gives for experience, unlocks, reward waves, the developer's
 * stage lookup and its defaults. The arithmetic tests call the balance or the static WaveRewards
 * functions with totals worked out by hand. Where the answer depends on the kind of stage, stage
 * components are built in an engine::World and RemoteRewards plays the remote settings. Each test
 * makes its own balance or pattern, so a changed field doesn't reach the next one.
 */
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/GameBalance.h"
#include "game/IRemoteSettings.h"
#include "lib/DevLog.h"

#include <gtest/gtest.h>

namespace {

using vyr::GameBalance;
using vyr::UnlockType;
using vyr::WaveRewardPattern;

TEST(GameBalanceTest, TotalExperienceFollowsTheCurve) {
    const GameBalance balance;
    // Level n adds 20 + 20 x 1.75^n to a total that starts at 20: level 1 gives 20 + 20 + 35 = 75,
    // and level 2 adds 20 + 61.25 to reach 156.25. A level below 0 counts as 0.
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
    // Past this level, level n costs n x experienceFlatAmount instead of a power: 300, 400 and 500
    // for levels 3 to 5, so level 5 stands at 156.25 + 1200 = 1356.25.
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
    // The first argument is the stage, counted from 1, and the second the wave: wave 3 unlocks on
    // stage 1 but not on stage 2.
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
    // The next reward wave is the first one at or after the asked wave, the previous one lies
    // strictly before it. Wave 9 is a reward wave itself, so it gives 9 and 6; wave 4 has none
    // before it and gives 0.
    for (const Case c : {Case{0, 4, 0}, Case{4, 4, 0}, Case{5, 6, 4}, Case{7, 9, 6}, Case{9, 9, 6},
                         Case{10, 11, 9}, Case{12, 14, 11}}) {
        EXPECT_EQ(Waves::GetRewardWave(pattern, start, c.wave), c.next) << c.wave;
        EXPECT_EQ(Waves::GetPreviousRewardWave(pattern, start, c.wave), c.previous) << c.wave;
    }
    EXPECT_EQ(Waves::GetRewardWave(pattern, 19 + 1, 3), 20); // another stage starts at its start wave + 1
}

TEST(GameBalanceTest, AMissingPatternWarnsAndAnswersNeutralValues) {
    std::vector<std::string> warnings;
    // The listener refers to the local vector, so it has to be removed before the test returns.
    const auto token = vyr::DevLog::OnLogWarning().Add(
        [&warnings](const engine::Object*, std::string_view line) { warnings.emplace_back(line); });
    WaveRewardPattern pattern;
    // Gaps alone don't make a pattern: rewardPattern stays as constructed, and each of the two
    // lookups then warns once.
    pattern.wavePattern = {2};
    EXPECT_EQ(GameBalance::WaveRewards::GetRewardWave(pattern, 4, 7), 2147483647);
    EXPECT_EQ(GameBalance::WaveRewards::GetPreviousRewardWave(pattern, 4, 7), 0);
    vyr::DevLog::OnLogWarning().Remove(token);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"[VYR]: Pattern is not set.", "[VYR]: Pattern is not set."}));
}

// Remote settings whose wave-reward list replaces set entries of the pattern's.
class RemoteRewards : public vyr::IRemoteSettings {
public:
    std::vector<std::optional<vyr::WaveReward>> rewards;
    const vyr::BonusPickupBalance& BonusPickupBalance() const override { return balance; }
    const vyr::BonusPickupSettings& BonusPickupSettings() const override { return settings; }
    const vyr::BossReward& PremiumBossReward() const override { return boss; }
    // The pointer leads into this object, so it is valid as long as the settings are and shows
    // later changes to rewards.
    const std::vector<std::optional<vyr::WaveReward>>* RemoteWaveRewards() const override { return &rewards; }

private:
    vyr::BonusPickupBalance balance;
    vyr::BonusPickupSettings settings;
    vyr::BossReward boss;
};

class FirstStage : public vyr::StageScript {
public:
    bool IsFirstStage() const override { return true; }
};
class EventStage : public vyr::StageScript {
public:
    bool IsEventStage() const override { return true; }
};

TEST(GameBalanceTest, RewardWavesPayTheirRewardsByStage) {
    engine::World world;
    GameBalance::WaveRewards waves;
    waves.rewardPatternNormal.startOffset = 5;
    waves.rewardPatternNormal.wavePattern = {2, 3};
    waves.rewardPatternNormal.rewardPattern.resize(3);
    // Each reward carries its own index as its amount, so the number read back tells which entry
    // was paid.
    for (int i = 0; i < 3; ++i) {
        waves.rewardPatternNormal.rewardPattern[static_cast<std::size_t>(i)].mediumCurrencyParticles = i;
    }
    const auto& first = world.CreateGameObject("Stage_1").AddComponent<FirstStage>();
    // No reward is reported as -1, since 0 is the amount of entry 0.
    const auto reward = [&](const vyr::StageScript& stage, int wave,
                            const vyr::IRemoteSettings* remote = nullptr) {
        const vyr::WaveReward* found = waves.GetWaveReward(stage, wave, remote);
        return found != nullptr ? found->mediumCurrencyParticles : -1;
    };
    // Reward waves 4, 6, 9 and 11 use entries 0, 1, 2 and 3 mod 3 = 0. Wave 5 lies between two of
    // them and pays nothing.
    EXPECT_EQ(reward(first, 9), 2);
    EXPECT_EQ(reward(first, 11), 0) << "the rewards repeat";
    EXPECT_EQ(reward(first, 5), -1);
    EXPECT_EQ(reward(first, 3), -1) << "before the first reward wave";
    EXPECT_EQ(waves.GetRewardWave(first, 7), 9);
    EXPECT_EQ(waves.GetPreviousRewardWave(first, 9), 6);
    EXPECT_EQ(waves.GetPreviousRewardWave(first, 4), 0);

    RemoteRewards remote;
    remote.rewards.resize(2);
    remote.rewards[0].emplace().mediumCurrencyParticles = 40;
    EXPECT_EQ(reward(first, 4, &remote), 40) << "reward 0 from the remote list";
    EXPECT_EQ(reward(first, 6, &remote), 1) << "an unset remote entry falls back to the pattern";
    EXPECT_EQ(reward(first, 9, &remote), 40) << "reward 2 is remote entry 2 mod 2";

    auto& later = world.CreateGameObject("Stage_2").AddComponent<vyr::StageScript>();
    // A later stage takes its start wave from currentBalance, so that has to be filled first; its
    // reward waves begin at 19 + 1 = 20.
    later.currentBalance.emplace();
    later.currentBalance->stageStartWave = 19;
    EXPECT_EQ(waves.GetRewardWave(later, 0), 20);
    const auto& event = world.CreateGameObject("Event_1").AddComponent<EventStage>();
    EXPECT_EQ(reward(event, 4), -1);
    EXPECT_EQ(waves.GetRewardWave(event, 4), 2147483647);
    EXPECT_EQ(waves.GetPreviousRewardWave(event, 9), 0);
}

TEST(GameBalanceTest, TheDeveloperStageLookupNamesTheStageOrWhyThereIsNone) {
    engine::World world;
    auto& controller = world.CreateGameObject("Stages").AddComponent<vyr::StageController>();
    // The lookup writes its answer into dynamicMoney.stageName. stageStart counts from 1: its
    // default picks stages[0], 2 picks the null entry, and 3 is past the two entries.
    GameBalance balance;
    balance.FindCorrespondingStage(controller);
    EXPECT_EQ(balance.dynamicMoney.stageName, "No stages are set in the stage controller");
    controller.stages.emplace_back(world.CreateGameObject("Stage_1").AddComponent<vyr::StageScript>());
    controller.stages.emplace_back(nullptr);
    balance.FindCorrespondingStage(controller);
    EXPECT_EQ(balance.dynamicMoney.stageName, "Stage_1");
    balance.dynamicMoney.stageStart = 2;
    balance.FindCorrespondingStage(controller);
    EXPECT_EQ(balance.dynamicMoney.stageName, "selected stage is null");
    balance.dynamicMoney.stageStart = 3;
    balance.FindCorrespondingStage(controller);
    EXPECT_EQ(balance.dynamicMoney.stageName, "stageStart is out of range");
}

// A gap below one wave in the settings would never reach the asked wave.
TEST(GameBalanceTest, GapsBelowOneWaveCountAsOne) {
    WaveRewardPattern pattern;
    pattern.wavePattern = {0, -3};
    pattern.rewardPattern.resize(1);
    // Both gaps are raised to 1, so the reward waves run 2, 3, 4, 5, 6: wave 6 is one itself and 5
    // is the one before it.
    EXPECT_EQ(GameBalance::WaveRewards::GetRewardWave(pattern, 2, 6), 6);
    EXPECT_EQ(GameBalance::WaveRewards::GetPreviousRewardWave(pattern, 2, 6), 5);
}

TEST(GameBalanceTest, NewBalanceHoldsTheDocumentedDefaults) {
    const GameBalance b;
    EXPECT_EQ(b.secondsMinimumOffline, 1800);
    EXPECT_EQ(b.secondsMaximumOffline, 14400);
    EXPECT_EQ(b.offlineEarningTowerCap, 100);
    // Floats are compared exactly, which needs the f suffix on values such as 0.1f, because the
    // double 0.1 is a different number.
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
    // With the largest int as the limit, a new balance stays on the power curve.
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
    // One range is reversed and the other in order: the check swaps the ends of the first and
    // leaves the second alone.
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
