/*
 * Checks the rules an event stage shares with its tournament: invasions without end, milestones at
 * total waves, and the goal shown for the next one. HandleWaveRewards compares the stage's wave
 * total with the goal, unlocks the tournament's milestone and moves the goal on. The tournament
 * holds which milestones are unlocked, so a test that unlocks one directly calls UpdateWaveGoal
 * before it reads progress.
 */
#include "app/GameController.h"
#include "battle/EventStageWorld.h"
#include "lib/ISaveController.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Milestones at the total waves 5, 12 and 19 (then every 7), each with its reward.
struct MilestoneFixture : ::testing::Test, vyrtest::EventStageWorld {
    MilestoneFixture() {
        vyr::TournamentSettings& tournaments = w.settings.tournamentsObj.settings;
        tournaments.rewardWaves = {5, 7};
        tournaments.waveRewards = {{vyr::TournamentRewardType::Gems, 10, {}},
                                   {vyr::TournamentRewardType::Chest, 1, {}},
                                   {vyr::TournamentRewardType::Ally, 1, {}},
                                   {vyr::TournamentRewardType::MediumCurrency, 5, {}},
                                   {vyr::TournamentRewardType::None, 0, {}}};
        // The world was built before these settings were written, so the goal has to be computed
        // again here.
        stage.UpdateWaveGoal();
    }
};

TEST_F(MilestoneFixture, BossWavesCloseEveryInvasionAndNothingElse) {
    for (int wave = 0; wave < 12; ++wave) {
        EXPECT_EQ(stage.IsBossWave(wave), wave % 3 == 2) << wave;
    }
}

TEST_F(MilestoneFixture, AMilestoneIsReachedOnceAndTheGoalMovesToTheNext) {
    EXPECT_EQ(stage.GetStageGoalWave(), 5);
    EXPECT_EQ(tournament.OfferState(), vyr::PackOfferAvailability::Available) << "the event offer opens";
    stage.state.waveTotal = 4;
    stage.HandleWaveRewards();
    EXPECT_EQ(tournament.FirstLockedMilestoneIndex(), 0);
    stage.state.waveTotal = 5;
    stage.HandleWaveRewards();
    EXPECT_EQ(tournament.FirstLockedMilestoneIndex(), 1);
    EXPECT_EQ(stage.GetStageGoalWave(), 12);
    EXPECT_EQ(w.game.interactionBlocker.BlockReason(), vyr::InteractionBlockReason::MilestoneUnlockSequence);
    // Total 5 is handed in again and then passed at 6; neither may unlock a second milestone,
    // since the goal is already 12.
    stage.HandleWaveRewards();
    stage.state.waveTotal = 6;
    stage.HandleWaveRewards();
    EXPECT_EQ(tournament.FirstLockedMilestoneIndex(), 1) << "milestone 5 is not unlocked twice";
    EXPECT_FALSE(stage.HandleEventWaveReward(11));
    EXPECT_TRUE(stage.HandleEventWaveReward(12));
    EXPECT_EQ(stage.GetStageGoalWave(), 19);
}

TEST_F(MilestoneFixture, ProgressRunsFromThePreviousMilestoneToTheNext) {
    tournament.SetMilestoneUnlocked(0);
    stage.UpdateWaveGoal();
    stage.state.waveTotal = 9;
    // The span runs from 5 to 12, so a total of 9 gives (9 - 5) / (12 - 5) = 4/7. A next milestone
    // of 0 leaves no valid span and must give 0.
    EXPECT_NEAR(stage.GetStageProgress(), 4.0f / 7.0f, 1e-6f);
    stage.nextRewardWave2 = 0;
    EXPECT_EQ(stage.GetStageProgress(), 0.0f);
}

TEST_F(MilestoneFixture, TheGoalTypeFollowsTheNextMilestonesReward) {
    // The last reward is None, and its goal falls back to Chest.
    const vyr::GoalType expected[] = {vyr::GoalType::Gems, vyr::GoalType::Chest, vyr::GoalType::Allies,
                                      vyr::GoalType::MediumCurrency, vyr::GoalType::Chest};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(stage.GetStageGoalType(), expected[i]) << i;
        tournament.SetMilestoneUnlocked(i);
    }
}

TEST_F(MilestoneFixture, AnEventStageIsEndlessWithoutNumberGoalOrSoldTowerMoney) {
    EXPECT_THROW(static_cast<void>(stage.StageNumber()), std::logic_error);
    stage.SetStageNumber(4);
    EXPECT_THROW(static_cast<void>(stage.StageNumber()), std::logic_error);
    EXPECT_TRUE(stage.IsEventStage());
    EXPECT_TRUE(stage.IsInEndlessWave());
    EXPECT_FALSE(stage.IsLastWave(3));
    EXPECT_FALSE(stage.EarnMoneyFromSoldTowers());
    EXPECT_FALSE(stage.RouletteCanBeLeveled());
    EXPECT_FALSE(stage.CompleteGoal());
    stage.state.endlessInvasions = 2;
    stage.state.wave = 1;
    // Two endless invasions of three waves plus wave 1 give 2 * 3 + 1 = 7.
    EXPECT_EQ(stage.WaveAllZeroBased(), 7);
}

TEST_F(MilestoneFixture, WavesCountOnAndAClearedBossStartsTheNextEndlessInvasion) {
    stage.IsLastStage = true;
    stage.ClearWave();
    stage.ClearWave();
    EXPECT_EQ(stage.Wave(), 2);
    EXPECT_TRUE(stage.IsBossWave());
    // Clearing wave 2, the boss wave, wraps the wave to 0 and adds an invasion, while the total
    // goes on to 3.
    stage.ClearWave();
    EXPECT_EQ(stage.Wave(), 0);
    EXPECT_EQ(stage.EndlessInvasions(), 1);
    EXPECT_EQ(stage.WaveTotal(), 3);
    EXPECT_EQ(stage.WaveAllZeroBased(), 3);
    EXPECT_FALSE(stage.IsCompletingRound()) << "no boss chest sequence on an event stage";
    stage.FailWave();
    EXPECT_EQ(stage.WaveTotal(), 3) << "a lost wave takes nothing back";
}

TEST_F(MilestoneFixture, WithoutWaveKindsOnePlainKindIsPlayed) {
    // An empty list must still yield a playable wave, both from EnemyTypes and from the fixed
    // spawn.
    stage.currentBalance->enemyTypes.clear();
    const std::vector<vyr::Wave> kinds = stage.EnemyTypes();
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].resistance, vyr::TowerType::NONE);
    const std::optional<vyr::Wave> fixed = stage.GetFixedSpawnFor(3, 0);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->resistance, vyr::TowerType::NONE);
}

} // namespace
