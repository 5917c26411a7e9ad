/*
 * Checks the record of played sounds, which is static and therefore reset before and after the
 * test.
 */
#include "platform/AudioToolkit.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using platform::AudioToolkit;

// A long session plays sounds for hours: the record keeps the latest ones, in order, and stays bounded.
TEST(AudioToolkit, RecordKeepsTheLatestSoundsInOrderAndStaysBounded) {
    AudioToolkit::Reset();
    // Plays well past the bound of twice kKeptRecord, and the extra 7 ends the run away from a
    // round multiple.
    constexpr std::size_t kPlayed = 5 * AudioToolkit::kKeptRecord + 7;
    for (std::size_t i = 0; i < kPlayed; ++i) {
        AudioToolkit::PlaySound("hit" + std::to_string(i), static_cast<float>(i));
        const auto& ids = AudioToolkit::PlayedSounds();
        ASSERT_LE(ids.size(), 2 * AudioToolkit::kKeptRecord);
        ASSERT_GE(ids.size(), std::min(i + 1, AudioToolkit::kKeptRecord));
        ASSERT_EQ(ids.back(), "hit" + std::to_string(i));
    }
    const auto& ids = AudioToolkit::PlayedSounds();
    const auto& items = AudioToolkit::PlayedItems();
    ASSERT_EQ(ids.size(), items.size());
    // Number of the oldest sound still held. If 150 were left of 507 played, it would be 357 and
    // the record would start at hit357.
    const std::size_t first = kPlayed - ids.size();
    for (std::size_t k = 0; k < ids.size(); ++k) {
        EXPECT_EQ(ids[k], "hit" + std::to_string(first + k));
        EXPECT_EQ(items[k].id, ids[k]);
        EXPECT_EQ(items[k].volume, static_cast<float>(first + k));
    }
    AudioToolkit::Reset();
}

} // namespace
