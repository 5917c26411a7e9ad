/*
 * Holds the tuning numbers of one stage and derives the wave size and the minimum enemy health
 * from them. Visit lists the fields under their record keys, so a visitor can walk the whole
 * record without knowing the class. StageLayout embeds such records and checks some of their
 * values after reading, which the calculations here rely on without testing them again.
 */
#pragma once

#include "engine/AnimationCurve.h"
#include "game/Wave.h"
#include "lib/BigValue.h"
#include "lib/Percentage.h"

#include <cstdint>
#include <vector>

namespace vyr {

// The balance of one stage.
class StageBalance {
public:
    static constexpr const char* RecordName = "StageBalance";

    // min(waveEnemyCount + floor(invasionEnemyIncrease x invasion), maximumWaveEnemyCount).
    int GetEnemyWaveCount(int invasionCurrent) const;
    // The minimum enemy health of an invasion.
    BigValue GetInvasionMinimumHealth(int invasion) const;

    // Passes each field by non-const reference, so a visitor can fill it as well as read it. The
    // strings are the record's keys: renaming one changes the file format, and a new field has to
    // be added here to be visited.
    template <class V>
    void Visit(V& v) {
        v("stageStartWave", stageStartWave);
        v("stageEndWave", stageEndWave);
        v("curveDifficultySteepness", curveDifficultySteepness);
        v("curveDifficultyInvasion", curveDifficultyInvasion);
        v("invasionWaveCount", invasionWaveCount);
        v("waveEnemyCount", waveEnemyCount);
        v("invasionEnemyIncrease", invasionEnemyIncrease);
        v("maximumWaveEnemyCount", maximumWaveEnemyCount);
        v("waveFirstTypeEnemyUnlock", waveFirstTypeEnemyUnlock);
        v("intervalWaveTypeEnemyUnlock", intervalWaveTypeEnemyUnlock);
        v("offsetWaveEnemy", offsetWaveEnemy);
        v("seedWave", seedWave);
        v("seedIntervalA", seedIntervalA);
        v("seedIntervalB", seedIntervalB);
        v("timeWaveInterval", timeWaveInterval);
        v("timeEnemyInterval", timeEnemyInterval);
        v("enemyTypes", enemyTypes);
        v("startMoneyPlayer", startMoneyPlayer);
        v("costRouletteBase", costRouletteBase);
        v("exponentCostRoulette", exponentCostRoulette);
        v("lifeFirstRoundEnemyBase", lifeFirstRoundEnemyBase);
        v("lifeFirstRoundAddZeroes", lifeFirstRoundAddZeroes);
        v("lifeMaxEnemyBase", lifeMaxEnemyBase);
        v("lifeAddZeroes", lifeAddZeroes);
        v("exponentLifeBoss", exponentLifeBoss);
        v("exponentMoneyBoss", exponentMoneyBoss);
        v("rewardMoneyEnemyBase", rewardMoneyEnemyBase);
        v("exponentMoneyEnemy", exponentMoneyEnemy);
        v("speedEnemy", speedEnemy);
        v("speedBoss", speedBoss);
        v("percentageResistance", percentageResistance);
        v("healthBossBase", healthBossBase);
        v("exponentHealthBoss", exponentHealthBoss);
        v("multiplierDynamicHealthBoss", multiplierDynamicHealthBoss);
        v("waveCount", waveCount);
    }

    // Zero-based first and last (goal) wave, in the numbering that runs on from stage to stage.
    std::int32_t stageStartWave = -1;
    std::int32_t stageEndWave = -1;
    // Growth of the minimum health: step i multiplies it by 1 + this x i, so at 0.75 the first
    // invasion adds 75 % and the second a further 150 %.
    float curveDifficultySteepness = 0.75f;
    engine::AnimationCurve curveDifficultyInvasion;
    // Waves per invasion, the last of them the boss wave.
    std::int32_t invasionWaveCount = 3;
    // The count at invasion 0, before the increase and the cap.
    std::int32_t waveEnemyCount = 10;
    // Counts only once it adds up to a whole enemy: at 0.1 a wave grows by one every ten
    // invasions.
    float invasionEnemyIncrease = 0.1f;
    // Applied last, so it also limits waveEnemyCount itself if that is larger.
    std::int32_t maximumWaveEnemyCount = 30;
    std::int32_t waveFirstTypeEnemyUnlock = 4;
    std::int32_t intervalWaveTypeEnemyUnlock = 4;
    std::int32_t offsetWaveEnemy = 3;
    float seedWave = 1.2365f;
    std::int32_t seedIntervalA = 2;
    std::int32_t seedIntervalB = 3;
    // Seconds.
    float timeWaveInterval = 3.0f;
    float timeEnemyInterval = 0.5f;
    // In the order in which they unlock.
    std::vector<Wave> enemyTypes;
    std::int32_t startMoneyPlayer = 20;
    std::int32_t costRouletteBase = 10;
    float exponentCostRoulette = 1.25f;
    // Used for invasion 0 only. Later invasions start from lifeMaxEnemyBase, so with the defaults
    // 12 is followed by 15 x 1.75 = 26.25.
    std::int32_t lifeFirstRoundEnemyBase = 12;
    // Becomes the exponent as it stands, so it has to be 0 or a positive multiple of 3; a 3 turns
    // 12 into 12,000.
    std::int32_t lifeFirstRoundAddZeroes = 0;
    // The value the growth starts from; invasion 1 already multiplies it once.
    std::int32_t lifeMaxEnemyBase = 15;
    // Raises the exponent after the growth, under the same multiple-of-3 rule: a 3 makes the
    // result a thousand times larger.
    std::int32_t lifeAddZeroes = 0;
    float exponentLifeBoss = 10.0f;
    float exponentMoneyBoss = 1.1f;
    std::int32_t rewardMoneyEnemyBase = 2;
    float exponentMoneyEnemy = 1.5f;
    float speedEnemy = 1.5f;
    float speedBoss = 1.5f;
    Percentage percentageResistance;
    std::int32_t healthBossBase = 100;
    float exponentHealthBoss = 1.05f;
    float multiplierDynamicHealthBoss = 1.05f;
    std::int32_t waveCount = 10;
};

} // namespace vyr
