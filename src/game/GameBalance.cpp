/*
 * Works out which waves pay a reward and how much experience a level takes. Reward waves are not
 * stored: each query walks from the first one, adding the gaps of wavePattern, so the walks must
 * step alike to agree. The stage overloads settle event stages first, then start from
 * FirstRewardWave. Experience is summed level by level up to experienceFlatAfter; higher levels go
 * to the flat formula, which builds on a cached total.
 */
#include "game/GameBalance.h"

#include "game/IRemoteSettings.h"
#include "game/IStageScript.h"
#include "lib/DevLog.h"

#include <algorithm>
#include <limits>

namespace vyr {

namespace {

// A gap of less than one wave would never move on.
int Step(const std::vector<int>& pattern, std::size_t k) {
    // The index wraps, so a short pattern repeats. An empty one would divide by zero, hence the
    // PatternMissing check before every walk.
    return std::max(1, pattern[k % pattern.size()]);
}

bool PatternMissing(const WaveRewardPattern& pattern) {
    if (pattern.wavePattern.empty() || pattern.rewardPattern.empty()) {
        DevLog::LogWarning(nullptr, "Pattern is not set.");
        return true;
    }
    return false;
}

} // namespace

UnlockType GameBalance::WaveRewards::GetUnlock(int stage, int wave) const {
    if (stage != 1) {
        return UnlockType::NONE;
    }
    const auto found = std::find_if(stage1WaveUnlocks.begin(), stage1WaveUnlocks.end(),
                                    [wave](const WaveUnlock& unlock) { return unlock.wave == wave; });
    return found == stage1WaveUnlocks.end() ? UnlockType::NONE : found->unlocks;
}

const WaveReward* GameBalance::WaveRewards::GetWaveReward(const WaveRewardPattern& pattern,
                                                          int startWaveZeroBased, int waveZeroBased,
                                                          const IRemoteSettings* remoteSettings) {
    if (PatternMissing(pattern) || waveZeroBased < startWaveZeroBased) {
        return nullptr;
    }
    int reward = startWaveZeroBased;
    std::size_t k = 0;
    // With start 4 and gaps {2, 3} the reward waves are 4, 6, 9, 11. Wave 9 is reached with k = 2;
    // wave 8 overshoots to 9 and pays nothing.
    for (; reward < waveZeroBased; ++k) {
        reward += Step(pattern.wavePattern, k);
    }
    if (reward != waveZeroBased) {
        return nullptr;
    }
    const auto& rewards = pattern.rewardPattern;
    if (remoteSettings != nullptr) {
        // The remote settings get k unwrapped; the local list wraps it by its own length, which
        // may differ from that of the gaps.
        return remoteSettings->GetWaveReward(static_cast<int>(k), rewards);
    }
    return &rewards[k % rewards.size()];
}

int GameBalance::WaveRewards::GetRewardWave(const WaveRewardPattern& pattern, int startWaveZeroBased,
                                            int waveZeroBased) {
    if (PatternMissing(pattern)) {
        // The largest int stands for "no reward wave ahead".
        return std::numeric_limits<int>::max();
    }
    int reward = startWaveZeroBased;
    for (std::size_t k = 0; reward < waveZeroBased; ++k) {
        reward += Step(pattern.wavePattern, k);
    }
    return reward;
}

int GameBalance::WaveRewards::GetPreviousRewardWave(const WaveRewardPattern& pattern, int startWaveZeroBased,
                                                    int waveZeroBased) {
    if (PatternMissing(pattern) || waveZeroBased <= startWaveZeroBased) {
        return 0;
    }
    int previous = startWaveZeroBased;
    // Ends because each step adds at least 1. With start 4 and gaps {2, 3}, wave 9 gives 6: the
    // next one, 9, is no longer before it.
    for (std::size_t k = 0;; ++k) {
        const int next = previous + Step(pattern.wavePattern, k);
        if (next >= waveZeroBased) {
            return previous;
        }
        previous = next;
    }
}

int GameBalance::WaveRewards::FirstRewardWave(const IStageScript& stage) const {
    return stage.IsFirstStage() ? rewardPatternNormal.startOffset - 1 : stage.StageStartWave() + 1;
}

const WaveReward* GameBalance::WaveRewards::GetWaveReward(const IStageScript& stage, int waveZeroBased,
                                                          const IRemoteSettings* remoteSettings) const {
    if (stage.IsEventStage()) {
        return nullptr;
    }
    return GetWaveReward(rewardPatternNormal, FirstRewardWave(stage), waveZeroBased, remoteSettings);
}

int GameBalance::WaveRewards::GetRewardWave(const IStageScript& stage, int waveZeroBased) const {
    if (stage.IsEventStage()) {
        return std::numeric_limits<int>::max();
    }
    return GetRewardWave(rewardPatternNormal, FirstRewardWave(stage), waveZeroBased);
}

int GameBalance::WaveRewards::GetPreviousRewardWave(const IStageScript& stage, int waveZeroBased) const {
    if (stage.IsEventStage()) {
        return 0;
    }
    return GetPreviousRewardWave(rewardPatternNormal, FirstRewardWave(stage), waveZeroBased);
}

BigValue GameBalance::GetTotalExperienceNeeded(int level) const {
    // The comparison is strict, so experienceFlatAfter itself still takes the sum below. The flat
    // formula asks for exactly that level, and would call itself without end otherwise.
    if (experienceFlatAfter < level) {
        return FlatTotalExperienceNeeded(level);
    }
    const BigValue base(static_cast<double>(experiencePlayerBase));
    const BigValue exponent(static_cast<double>(exponentExperiencePlayer));
    BigValue total(static_cast<double>(experienceFirstLevel));
    BigValue power(1.0);
    // With base and first level 20 and exponent 1.75, level 2 gives 20 + 55 + 81.25 = 156.25.
    // Level 0 skips the loop and gives 20.
    for (int k = 1; k <= level; ++k) {
        power = power * exponent;
        total = total + (base + base * power);
    }
    return total;
}

BigValue GameBalance::FlatTotalExperienceNeeded(int level) const {
    // A zero total marks the cache as not yet filled.
    if (flatBaseline.CoreValue() == 0.0) {
        flatBaseline = GetTotalExperienceNeeded(experienceFlatAfter);
    }
    // Formed in 32-bit integers, wrapping as they do.
    const auto u = [](std::int32_t x) { return static_cast<std::uint32_t>(x); };
    // The closed form of adding experienceFlatAmount x k for each level k past
    // experienceFlatAfter. With amount 100 and flat after 10, level 12 adds 2 x 50 x 23 = 2300,
    // which is 1100 + 1200.
    const std::uint32_t wrapped = (u(level) - u(experienceFlatAfter)) * u(experienceFlatAmount / 2) *
                                  (u(level) + u(experienceFlatAfter) + 1u);
    const auto product = static_cast<std::int32_t>(wrapped);
    return flatBaseline + BigValue(static_cast<double>(product));
}

} // namespace vyr
