/*
 * Decides whether a block of dynamic health tuning can be used. SanityCheck first puts the two
 * ranges in order, then asks Problem for the first reason to refuse and logs it.
 */
#include "game/DynamicHealth.h"

#include "engine/Debug.h"
#include "game/GameContext.h"

#include <cmath>
#include <utility>

namespace vyr {

namespace {

// The finite test is needed for infinity, which would pass the comparison with 0.
bool Usable(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

bool Usable(const BigValue& value) {
    return std::isfinite(value.CoreValue()) && value.CoreValue() >= 0.0 && value.CoreExponent() >= 0;
}

} // namespace

bool DynamicHealth::SanityCheck(GameContext* game) {
    // The swaps remain in the object even if the block is then refused.
    CheckMinMax(percentage);
    CheckMinMax(adjustment);
    // When there is no count, 3 stands in for it, the smallest number that Problem accepts.
    const std::optional<int> waves = game != nullptr ? game->ActiveStageInvasionWaveCount() : std::nullopt;
    // Without an active stage the wave count is not known yet and is not held against the block.
    const std::optional<std::string> problem = Problem(waves.value_or(3));
    if (problem) {
        engine::Debug::LogError("[RemoteSettings] DynamicHealth refused: " + *problem);
        return false;
    }
    return true;
}

std::optional<std::string> DynamicHealth::Problem(int wavesPerInvasion) const {
    const float values[] = {
        percentage.min, percentage.max, adjustment.min, adjustment.max, lossAdjustmentPercentage.chance,
        hitsRequired};
    for (const float value : values) {
        if (!Usable(value)) {
            return "a range, share or hit count is negative or not a number";
        }
    }
    if (!Usable(startHealth)) {
        return "the start health is negative or not a number";
    }
    if (roundStart < 0 || lossAdjustment < 0) {
        return "a wave count is negative";
    }
    if (lossMax < 1) {
        return "lossMax is below 1";
    }
    if (wavesPerInvasion < 3) {
        return "the stage has fewer than three waves per invasion";
    }
    return std::nullopt;
}

// A range of 1.4 to 0.7 becomes 0.7 to 1.4. A NaN bound compares false and stays put, to be
// refused by Problem.
void DynamicHealth::CheckMinMax(MinMaxFloat& checkSwap) {
    if (checkSwap.min > checkSwap.max) {
        std::swap(checkSwap.min, checkSwap.max);
    }
}

} // namespace vyr
