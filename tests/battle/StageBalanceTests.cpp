#include "battle/StageBalance.h"
#include "battle/WaveInfo.h"

#include <gtest/gtest.h>

namespace {

using vyr::StageBalance;

TEST(StageBalanceTest, MinimumHealthOfAnInvasion) {
    StageBalance balance;
    struct Case {
        int invasion;
        double health;
    };
    for (const Case c :
         {Case{-1, 15.0}, Case{0, 12.0}, Case{1, 26.25}, Case{2, 65.625}, Case{3, 213.28125}}) {
        EXPECT_DOUBLE_EQ(balance.GetInvasionMinimumHealth(c.invasion).ToDouble(), c.health) << c.invasion;
    }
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
    for (const Case c : {Case{0, 10}, Case{9, 10}, Case{10, 11}, Case{250, 30}}) {
        EXPECT_EQ(balance.GetEnemyWaveCount(c.invasion), c.enemies) << c.invasion;
    }
}

TEST(StageBalanceTest, WaveInfoKeysAndUnlock) {
    vyr::WaveInfo info;
    info.resistance = vyr::TowerType::AIR;
    EXPECT_EQ(info.nameKey(), "airEnemyName");
    EXPECT_EQ(info.infoKey(), "airEnemyInfo");
    info.Unlock(true);
    EXPECT_TRUE(info.isUnlocked);
    EXPECT_TRUE(info.shownInfo);
    info.Unlock(false);
    EXPECT_FALSE(info.shownInfo);

    vyr::Wave wave;
    wave.resistance = vyr::TowerType::AB;
    EXPECT_TRUE(wave.IsArmoredType());
    EXPECT_FALSE(vyr::Wave::NONE.IsArmoredType());
}

} // namespace
