/*
 * Checks a static registry of sprite sizes through one id: what it reads as before registration,
 * after a first one and after a second. The registry is shared by the whole process, so the
 * fixture empties it on teardown.
 */
#include "engine/SpriteRegistry.h"

#include <gtest/gtest.h>

namespace {

struct SpriteRegistryFixture : ::testing::Test {
    ~SpriteRegistryFixture() override { engine::SpriteRegistry::Reset(); }
};

TEST_F(SpriteRegistryFixture, UnknownIdsReadAsTheDefaultSpriteAndRegisteringReplaces) {
    EXPECT_FALSE(engine::SpriteRegistry::Contains("tower"));
    EXPECT_EQ(engine::SpriteRegistry::Get("tower").size, engine::Vector2(100, 100));
    EXPECT_EQ(engine::SpriteRegistry::WorldSize("tower"), engine::Vector2(1, 1));

    engine::SpriteInfo info;
    info.size = {64, 32};
    info.pixelsPerUnit = 32;
    info.borderLeft = 8;
    engine::SpriteRegistry::Register("tower", info);
    EXPECT_TRUE(engine::SpriteRegistry::Contains("tower"));
    EXPECT_TRUE(engine::SpriteRegistry::Get("tower").HasBorder());
    // 64 / 32 = 2 units wide and 32 / 32 = 1 unit high.
    EXPECT_EQ(engine::SpriteRegistry::WorldSize("tower"), engine::Vector2(2, 1));

    info.size = {16, 16};
    info.pixelsPerUnit = 0; // a broken unit size falls back instead of dividing by zero
    engine::SpriteRegistry::Register("tower", info);
    // The fallback is 100 pixels per unit, so 16 / 100 = 0.16.
    EXPECT_EQ(engine::SpriteRegistry::WorldSize("tower"), engine::Vector2(0.16f, 0.16f));
}

} // namespace
