/*
 * Pins the numbers that stage balances produce: enemy health and creep counts per invasion, the
 * defaults of new balances, and the choice of a balance for a cohort. The formula tests start from
 * an untouched StageBalance, so a changed default shows up in them as well as in the table of
 * defaults. The last test covers the text keys and flags of wave information.
 */
#include "battle/BossAutoSpawnBalanceController.h"
#include "battle/StageBalance.h"
#include "battle/StageBalanceController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/BossReward.h"
#include "game/WaveInfo.h"

#include <gtest/gtest.h>

namespace {

using vyr::StageBalance;

TEST(StageBalanceTest, MinimumHealthOfAnInvasion) {
    StageBalance balance;
    struct Case {
        int invasion;
        double health;
    };
    // Invasion 0 takes the first round base of 12. From there on the base of 15 is multiplied by 1
    // + 0.75 * n for each invasion n reached: 15 * 1.75 = 26.25, then * 2.5 = 65.625, then * 3.25
    // = 213.28125. An invasion of -1 gives the bare 15.
    for (const Case c :
         {Case{-1, 15.0}, Case{0, 12.0}, Case{1, 26.25}, Case{2, 65.625}, Case{3, 213.28125}}) {
        EXPECT_DOUBLE_EQ(balance.GetInvasionMinimumHealth(c.invasion).ToDouble(), c.health) << c.invasion;
    }
    // Added zeroes are powers of ten, kept apart for the first round: 12 with four zeroes is
    // 120000, while 26.25 with three is 26250.
    balance.lifeFirstRoundAddZeroes = 4;
    balance.lifeAddZeroes = 3;
    EXPECT_DOUBLE_EQ(balance.GetInvasionMinimumHealth(0).ToDouble(), 120000.0);
    EXPECT_DOUBLE_EQ(balance.GetInvasionMinimumHealth(1).ToDouble(), 26250.0);
}

TEST(StageBalanceTest, CreepsPerWaveForTheIncomeEstimate) {
    const StageBalance balance;
    struct Case {
        int invasion;
        int enemies;
    };
    // The count grows by a tenth of a creep per invasion and drops the fraction: 10.9 at invasion
    // 9 is still 10, and 11 is reached at invasion 10. Invasion 250 would give 35 and is held at
    // the maximum of 30.
    for (const Case c : {Case{0, 10}, Case{9, 10}, Case{10, 11}, Case{250, 30}}) {
        EXPECT_EQ(balance.GetEnemyWaveCount(c.invasion), c.enemies) << c.invasion;
    }
}

TEST(StageBalanceTest, NewBalancesHoldTheDocumentedDefaults) {
    const StageBalance b;
    struct Case {
        // Going through a constructor lets int and float fields widen to double. Brace
        // initialisation of a plain struct would refuse the int fields as a narrowing conversion.
        Case(const char* name, double value, double defaultValue)
            : field(name), actual(value), expected(defaultValue) {}
        const char* field;
        double actual;
        double expected;
    };
    for (const Case& c : {
             Case("stageStartWave", b.stageStartWave, -1),
             Case("stageEndWave", b.stageEndWave, -1),
             Case("curveDifficultySteepness", b.curveDifficultySteepness, 0.75f),
             Case("invasionWaveCount", b.invasionWaveCount, 3),
             Case("waveEnemyCount", b.waveEnemyCount, 10),
             Case("invasionEnemyIncrease", b.invasionEnemyIncrease, 0.1f),
             Case("maximumWaveEnemyCount", b.maximumWaveEnemyCount, 30),
             Case("waveFirstTypeEnemyUnlock", b.waveFirstTypeEnemyUnlock, 4),
             Case("intervalWaveTypeEnemyUnlock", b.intervalWaveTypeEnemyUnlock, 4),
             Case("offsetWaveEnemy", b.offsetWaveEnemy, 3),
             Case("seedWave", b.seedWave, 1.2365f),
             Case("seedIntervalA", b.seedIntervalA, 2),
             Case("seedIntervalB", b.seedIntervalB, 3),
             Case("timeWaveInterval", b.timeWaveInterval, 3),
             Case("timeEnemyInterval", b.timeEnemyInterval, 0.5f),
             Case("startMoneyPlayer", b.startMoneyPlayer, 20),
             Case("costRouletteBase", b.costRouletteBase, 10),
             Case("exponentCostRoulette", b.exponentCostRoulette, 1.25f),
             Case("lifeFirstRoundEnemyBase", b.lifeFirstRoundEnemyBase, 12),
             Case("lifeFirstRoundAddZeroes", b.lifeFirstRoundAddZeroes, 0),
             Case("lifeMaxEnemyBase", b.lifeMaxEnemyBase, 15),
             Case("lifeAddZeroes", b.lifeAddZeroes, 0),
             Case("exponentLifeBoss", b.exponentLifeBoss, 10),
             Case("exponentMoneyBoss", b.exponentMoneyBoss, 1.1f),
             Case("rewardMoneyEnemyBase", b.rewardMoneyEnemyBase, 2),
             Case("exponentMoneyEnemy", b.exponentMoneyEnemy, 1.5f),
             Case("speedEnemy", b.speedEnemy, 1.5f),
             Case("speedBoss", b.speedBoss, 1.5f),
             Case("healthBossBase", b.healthBossBase, 100),
             Case("exponentHealthBoss", b.exponentHealthBoss, 1.05f),
             Case("multiplierDynamicHealthBoss", b.multiplierDynamicHealthBoss, 1.05f),
             Case("waveCount", b.waveCount, 10),
         }) {
        // The comparison is exact, so a float field needs its expected value written with the f
        // suffix: 0.1f widened to double differs from 0.1.
        EXPECT_EQ(c.actual, c.expected) << c.field;
    }
    const vyr::BossAutoSpawnBalance autoSpawn;
    EXPECT_EQ(autoSpawn.spawnTowerInterval, 10.0f);
    EXPECT_EQ(autoSpawn.spawnTowerClickReduction, 0.5f);
    const vyr::BossReward reward;
    EXPECT_EQ(reward.premiumBase, 0);
    EXPECT_EQ(reward.premiumFactor, 0.0f);
    EXPECT_EQ(reward.FieldName(), "BossRewards");
}

TEST(StageBalanceTest, EveryCohortGetsTheFirstBalanceAndEventStagesTheirEventBalance) {
    engine::World world;
    auto& controller = world.CreateGameObject("Stage").AddComponent<vyr::BossAutoSpawnBalanceController>();
    // The three balances carry different start money, so the value read back tells which one was
    // chosen.
    controller.stageBalanceA.startMoneyPlayer = 1;
    controller.stageBalanceB.startMoneyPlayer = 2;
    controller.stageBalanceC.startMoneyPlayer = 3;
    controller.eventBalanceA.spawnTowerInterval = 7.0f;
    EXPECT_FALSE(controller.IsInitialized());
    // Before Init the default of 10 is in force although eventBalanceA already holds 7.
    EXPECT_EQ(controller.EventBalance().spawnTowerInterval, 10.0f)
        << "only Init puts the event balance in force";
    for (const vyr::CohortType cohort : {vyr::CohortType::Control, vyr::CohortType::StageTournament}) {
        EXPECT_EQ(controller.Init(cohort).startMoneyPlayer, 1);
        EXPECT_EQ(controller.GetStageBalance(cohort).startMoneyPlayer, 1);
    }
    EXPECT_TRUE(controller.IsInitialized());
    EXPECT_EQ(controller.EventBalance().spawnTowerInterval, 7.0f);
}

TEST(StageBalanceTest, WaveInfoKeysAndUnlock) {
    vyr::WaveInfo info;
    info.resistance = vyr::TowerType::AIR;
    EXPECT_EQ(info.nameKey(), "airEnemyName");
    EXPECT_EQ(info.infoKey(), "airEnemyInfo");
    info.Unlock(true);
    EXPECT_TRUE(info.isUnlocked);
    EXPECT_TRUE(info.shownInfo);
    // The argument decides whether the info counts as shown, so a second call with false clears
    // that flag again.
    info.Unlock(false);
    EXPECT_FALSE(info.shownInfo);

    vyr::Wave wave;
    wave.resistance = vyr::TowerType::AB;
    EXPECT_TRUE(wave.IsArmoredType());
    EXPECT_FALSE(vyr::Wave::NONE.IsArmoredType());
}

} // namespace
