/*
 * Checks the validation of the dynamic health settings. A range given the wrong way round is put
 * right and accepted, while values that cannot be used are refused with an error in the log.
 */
#include "engine/Debug.h"
#include "game/DynamicHealth.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(DynamicHealth, AReversedRangeIsRepairedAndAccepted) {
    vyr::DynamicHealth block;
    // The smaller value is given as the maximum, and the check swaps the two inside the block
    // itself.
    block.percentage = vyr::MinMaxFloat(1.4f, 0.7f);
    EXPECT_TRUE(block.SanityCheck(nullptr));
    EXPECT_FLOAT_EQ(block.percentage.min, 0.7f);
    EXPECT_FLOAT_EQ(block.percentage.max, 1.4f);
}

TEST(DynamicHealth, ABlockThatCannotBeUsedIsRefusedWithItsReason) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each entry spoils one field of an otherwise default block, so a refusal can only come from
    // that field.
    const std::vector<std::function<void(vyr::DynamicHealth&)>> faults = {
        [](vyr::DynamicHealth& b) { b.percentage.min = -0.1f; },
        [nan](vyr::DynamicHealth& b) { b.adjustment.max = nan; },
        [](vyr::DynamicHealth& b) { b.hitsRequired = std::numeric_limits<float>::infinity(); },
        [](vyr::DynamicHealth& b) { b.lossAdjustmentPercentage.chance = -1.0f; },
        [](vyr::DynamicHealth& b) { b.startHealth = vyr::BigValue(-5.0); },
        [](vyr::DynamicHealth& b) { b.lossMax = 0; },
    };
    std::vector<std::string> errors;
    const engine::Debug::Sink previous =
        engine::Debug::SetSink([&errors](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Error) {
                errors.push_back(line);
            }
        });
    for (std::size_t i = 0; i < faults.size(); ++i) {
        vyr::DynamicHealth block;
        faults[i](block);
        EXPECT_FALSE(block.SanityCheck(nullptr)) << i;
    }
    // The sink holds a reference to the local list above, so the previous one has to be back
    // before this test ends.
    engine::Debug::SetSink(previous);
    // Six faults must give exactly six error lines, one for each refusal.
    EXPECT_EQ(errors.size(), faults.size()) << "each refusal says why";
    EXPECT_TRUE(vyr::DynamicHealth{}.Problem(2).has_value()) << "fewer than three waves per invasion";
    EXPECT_FALSE(vyr::DynamicHealth{}.Problem(3).has_value());
}

} // namespace
