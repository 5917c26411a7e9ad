#pragma once

#include "engine/AnimationCurve.h"
#include "game/DynamicHealth.h"
#include "game/UnlockType.h"
#include "game/WaveRewardPattern.h"
#include "lib/BigValue.h"
#include "lib/Percentage.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vyr {

class IRemoteSettings;
class StageController;
class IStageScript;

// The global balance of the game. It also carries copies of the stage-balance values (with the stage
// balance's defaults) that only developer tools read; the battle reads those from the stage balance.
class GameBalance {
public:
    static constexpr const char* RecordName = "GameBalance";

    struct EnemyUnlockData {
        template <class V>
        void Visit(V&) {}
    };

    struct ArmoredData : EnemyUnlockData {
        static constexpr const char* RecordName = "ArmoredData";
        // Share of a hit that passes while a creep wears armour.
        Percentage resistance = Percentage(75);

        template <class V>
        void Visit(V& v) {
            v("resistance", resistance);
        }
    };

    struct FlyingData : EnemyUnlockData {
        static constexpr const char* RecordName = "FlyingData";
        Percentage healthPercent = Percentage(20);

        template <class V>
        void Visit(V& v) {
            v("healthPercent", healthPercent);
        }
    };

    struct EnemyTypeData {
        static constexpr const char* RecordName = "EnemyTypeData";
        ArmoredData armored;
        FlyingData flying;

        template <class V>
        void Visit(V& v) {
            v("armored", armored);
            v("flying", flying);
        }
    };

    // The first stage's wave unlocks and the wave-reward pattern.
    struct WaveRewards {
        static constexpr const char* RecordName = "WaveRewards";

        struct WaveUnlock {
            static constexpr const char* RecordName = "WaveUnlock";
            std::uint16_t wave = 1;
            UnlockType unlocks = UnlockType::LOCATION;

            template <class V>
            void Visit(V& v) {
                v("wave", wave);
                v("unlocks", unlocks);
            }
        };

        std::vector<WaveUnlock> stage1WaveUnlocks = {
            {1, UnlockType::LOCATION}, {3, UnlockType::LOCATION}, {4, UnlockType::LOCATION}};
        WaveRewardPattern rewardPatternNormal;

        // For stage 1 the unlocks of the first entry of that wave; NONE otherwise.
        UnlockType GetUnlock(int stage, int wave) const;
        // The reward of reward wave k when waveZeroBased is one (the remote list's entry first); none
        // for any other wave and before the start.
        static const WaveReward* GetWaveReward(const WaveRewardPattern& pattern, int startWaveZeroBased,
                                               int waveZeroBased, const IRemoteSettings* remoteSettings);
        // The first reward wave at or after waveZeroBased (the start itself up to it).
        static int GetRewardWave(const WaveRewardPattern& pattern, int startWaveZeroBased, int waveZeroBased);
        // The last reward wave before waveZeroBased; 0 up to the start.
        static int GetPreviousRewardWave(const WaveRewardPattern& pattern, int startWaveZeroBased,
                                         int waveZeroBased);
        // The same over rewardPatternNormal for a stage: none, 2147483647 and 0 on event stages; the
        // first reward wave is startOffset - 1 on the first stage, the stage's start wave + 1 elsewhere.
        const WaveReward* GetWaveReward(const IStageScript& stage, int waveZeroBased,
                                        const IRemoteSettings* remoteSettings) const;
        int GetRewardWave(const IStageScript& stage, int waveZeroBased) const;
        int GetPreviousRewardWave(const IStageScript& stage, int waveZeroBased) const;
        int FirstRewardWave(const IStageScript& stage) const;

        template <class V>
        void Visit(V& v) {
            v("stage1WaveUnlocks", stage1WaveUnlocks);
            v("rewardPatternNormal", rewardPatternNormal);
        }
    };

    // Read by no battle operation.
    struct DynamicMoney {
        static constexpr const char* RecordName = "DynamicMoney";
        BigValue baseMoney;
        BigValue addedMoney;
        int towersPerWave = 0;
        int stageStart = 1;
        std::string stageName;

        template <class V>
        void Visit(V& v) {
            v("baseMoney", baseMoney);
            v("addedMoney", addedMoney);
            v("towersPerWave", towersPerWave);
            v("stageStart", stageStart);
            v("stageName", stageName);
        }
    };

    // experienceFirstLevel + the sum over k = 1..level of (base + base x exponent^k); the flat formula
    // after experienceFlatAfter.
    BigValue GetTotalExperienceNeeded(int level) const;
    BigValue FlatTotalExperienceNeeded(int level) const;
    // Developer aid: writes into dynamicMoney.stageName the name of stage number stageStart of the
    // controller's list, or why there is none.
    // Defined with the stages (battle/GameBalanceStage.cpp).
    void FindCorrespondingStage(const StageController& stageController);

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("secondsMinimumOffline", secondsMinimumOffline);
        v("secondsMaximumOffline", secondsMaximumOffline);
        v("percentageOfflineEarnings", percentageOfflineEarnings);
        v("offlineEarningTowerCap", offlineEarningTowerCap);
        v("lengthWaitForAdOfflineEarning", lengthWaitForAdOfflineEarning);
        v("curveDifficultySteepness", curveDifficultySteepness);
        v("curveDifficultyInvasion", curveDifficultyInvasion);
        v("experiencePlayerBase", experiencePlayerBase);
        v("experienceFirstLevel", experienceFirstLevel);
        v("exponentExperiencePlayer", exponentExperiencePlayer);
        v("intervalRouletteUpgrade", intervalRouletteUpgrade);
        v("invasionWaveCount", invasionWaveCount);
        v("invasionWaveIncrease", invasionWaveIncrease);
        v("invasionWaveMaximum", invasionWaveMaximum);
        v("invasionEnemyIncrease", invasionEnemyIncrease);
        v("maximumWaveEnemyCount", maximumWaveEnemyCount);
        v("waveEnemyCount", waveEnemyCount);
        v("unlockedSpotTowerAmount", unlockedSpotTowerAmount);
        v("waveFirstTypeEnemyUnlock", waveFirstTypeEnemyUnlock);
        v("intervalWaveTypeEnemyUnlock", intervalWaveTypeEnemyUnlock);
        v("offsetWaveEnemy", offsetWaveEnemy);
        v("timeWaveInterval", timeWaveInterval);
        v("timeEnemyInterval", timeEnemyInterval);
        v("invasionDebugPrint", invasionDebugPrint);
        v("seedWave", seedWave);
        v("seedIntervalA", seedIntervalA);
        v("seedIntervalB", seedIntervalB);
        v("startMoneyPlayer", startMoneyPlayer);
        v("costRouletteBase", costRouletteBase);
        v("exponentCostRoulette", exponentCostRoulette);
        v("costRouletteUpgradeBase", costRouletteUpgradeBase);
        v("exponentCostUpgradeRoulette", exponentCostUpgradeRoulette);
        v("lifeFirstRoundEnemyBase", lifeFirstRoundEnemyBase);
        v("lifeMaxEnemyBase", lifeMaxEnemyBase);
        v("exponentLifeBoss", exponentLifeBoss);
        v("exponentMoneyBoss", exponentMoneyBoss);
        v("rewardMoneyEnemyBase", rewardMoneyEnemyBase);
        v("exponentMoneyEnemy", exponentMoneyEnemy);
        v("speedEnemy", speedEnemy);
        v("lengthSlowEnemy", lengthSlowEnemy);
        v("speedBoss", speedBoss);
        v("percentageResistance", percentageResistance);
        v("useNewBossHealth", useNewBossHealth);
        v("healthBossBase", healthBossBase);
        v("exponentHealthBoss", exponentHealthBoss);
        v("BossImmuneCooldown", BossImmuneCooldown);
        v("rewardExperienceMergeTowerBase", rewardExperienceMergeTowerBase);
        v("exponentExperienceMergeTower", exponentExperienceMergeTower);
        v("speedTowerAttack", speedTowerAttack);
        v("multiplierDamageTower", multiplierDamageTower);
        v("rangeSplashDamage", rangeSplashDamage);
        v("enemies", enemies);
        v("dynamicHealth", dynamicHealth);
        v("waves", waves);
        v("experienceFlatAfter", experienceFlatAfter);
        v("experienceFlatAmount", experienceFlatAmount);
        v("dynamicMoney", dynamicMoney);
    }

    // The asset's name, written to the log when the balance is put in force.
    std::string name = "GameBalance";
    // Seconds away that count as offline, and the longest absence paid in full.
    std::int32_t secondsMinimumOffline = 1800;
    std::int32_t secondsMaximumOffline = 14400;
    Percentage percentageOfflineEarnings;
    // Offline earnings never exceed the tower price at this roulette level.
    std::int32_t offlineEarningTowerCap = 100;
    float lengthWaitForAdOfflineEarning = 0.0f;
    float curveDifficultySteepness = 0.75f;
    engine::AnimationCurve curveDifficultyInvasion;
    std::int32_t experiencePlayerBase = 20;
    std::int32_t experienceFirstLevel = 20;
    float exponentExperiencePlayer = 1.75f;
    std::int32_t intervalRouletteUpgrade = 0;
    // Waves per invasion, for the developer tool only.
    std::int32_t invasionWaveCount = 3;
    float invasionWaveIncrease = 0.25f;
    std::int32_t invasionWaveMaximum = 10;
    // Creeps per wave: waveEnemyCount + floor(invasionEnemyIncrease x invasion), at most the maximum.
    float invasionEnemyIncrease = 0.1f;
    std::int32_t maximumWaveEnemyCount = 30;
    std::int32_t waveEnemyCount = 10;
    std::int32_t unlockedSpotTowerAmount = 0;
    std::int32_t waveFirstTypeEnemyUnlock = 4;
    std::int32_t intervalWaveTypeEnemyUnlock = 4;
    std::int32_t offsetWaveEnemy = 3;
    float timeWaveInterval = 3.0f;
    float timeEnemyInterval = 0.5f;
    bool invasionDebugPrint = false;
    float seedWave = 1.2365f;
    std::int32_t seedIntervalA = 2;
    std::int32_t seedIntervalB = 3;
    std::int32_t startMoneyPlayer = 20;
    std::int32_t costRouletteBase = 10;
    float exponentCostRoulette = 1.25f;
    std::int32_t costRouletteUpgradeBase = 0;
    float exponentCostUpgradeRoulette = 0.0f;
    std::int32_t lifeFirstRoundEnemyBase = 12;
    std::int32_t lifeMaxEnemyBase = 15;
    float exponentLifeBoss = 10.0f;
    float exponentMoneyBoss = 1.1f;
    std::int32_t rewardMoneyEnemyBase = 2;
    float exponentMoneyEnemy = 1.5f;
    float speedEnemy = 1.5f;
    // Seconds a slow lasts on a creep.
    float lengthSlowEnemy = 1.5f;
    float speedBoss = 1.5f;
    Percentage percentageResistance;
    bool useNewBossHealth = false;
    std::int32_t healthBossBase = 100;
    float exponentHealthBoss = 1.05f;
    // Seconds a boss that was just slowed or stunned ignores further slows and stuns.
    float BossImmuneCooldown = 0.0f;
    std::int32_t rewardExperienceMergeTowerBase = 0;
    float exponentExperienceMergeTower = 0.0f;
    // Factor on every tower's attack interval.
    float speedTowerAttack = 0.1f;
    // A tower's damage is multiplied by this once per merge level.
    float multiplierDamageTower = 2.1f;
    float rangeSplashDamage = 0.0f;
    EnemyTypeData enemies;
    DynamicHealth dynamicHealth;
    WaveRewards waves;
    std::int32_t experienceFlatAfter = std::numeric_limits<std::int32_t>::max();
    std::int32_t experienceFlatAmount = 100;
    // Cache of the total at experienceFlatAfter, filled on first use; never read from content.
    mutable BigValue flatBaseline;
    DynamicMoney dynamicMoney;
};

} // namespace vyr
