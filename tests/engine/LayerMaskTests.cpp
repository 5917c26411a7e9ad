/*
 * Checks that LayerMask maps layer names to numbers and back, with -1 and an empty name as the
 * answers for no match.
 */
#include "engine/LayerMask.h"

#include <gtest/gtest.h>

namespace {

TEST(LayerMaskTest, NamedLayersAndTheirNumbers) {
    // The names are static state, so they are reset before the test and again after it.
    engine::LayerMask::Reset();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Island"), -1);
    EXPECT_EQ(engine::LayerMask::NameToLayer(""), -1) << "unnamed layers are no match for an empty name";
    engine::LayerMask::SetLayerName(14, "Island");
    // Beyond the last layer, 31, so the name is not stored.
    engine::LayerMask::SetLayerName(32, "Outside");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Island"), 14);
    EXPECT_EQ(engine::LayerMask::LayerToName(14), "Island");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Outside"), -1);
    EXPECT_EQ(engine::LayerMask::LayerToName(-1), "");
    engine::LayerMask::Reset();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Island"), -1);
}

} // namespace
