/*
 * Checks that a size change on one rect is copied to a second rect, enlarged by a fixed addition.
 * The change is noted at once, but the copy happens in the following frames, at most two of them,
 * after which the target is left alone. The tests overwrite the target's size between frames to
 * see whether another copy still arrives.
 */
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "lib/SizeCopyOnChange.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

struct SizeCopyFixture : ::testing::Test {
    engine::World world;
    engine::RectTransform& own = *engine::RectTransform::Of(engine::RectTransform::Create("Label"));
    engine::RectTransform& other = *engine::RectTransform::Of(engine::RectTransform::Create("Background"));
    vyr::SizeCopyOnChange& copy = own.gameObject().AddComponent<vyr::SizeCopyOnChange>();

    SizeCopyFixture() {
        own.SetSizeDelta({100.0f, 40.0f});
        other.SetSizeDelta({10.0f, 10.0f});
        copy.copyTo = &other;
        copy.add = {4.0f, 2.0f};
        // Lets the first frame pass before a dimension is chosen, so that the background still
        // measures 10 by 10 when a test begins.
        world.Step(0.1f);
    }
};

TEST_F(SizeCopyFixture, AChangeIsCopiedOnTheNextFrame) {
    copy.copyWidth = true;
    copy.copyHeight = true;
    own.SetSizeDelta({200.0f, 50.0f});
    EXPECT_EQ(other.sizeDelta(), Vector2(10.0f, 10.0f));
    world.Step(0.1f);
    // 200 + 4 wide and 50 + 2 high: add goes onto the copy, while the source keeps its own size.
    EXPECT_EQ(other.sizeDelta(), Vector2(204.0f, 52.0f));
    EXPECT_EQ(own.sizeDelta(), Vector2(200.0f, 50.0f));
    // The second pending update copies again; then it rests.
    other.SetSizeDelta({1.0f, 1.0f});
    world.Step(0.1f);
    EXPECT_EQ(other.sizeDelta(), Vector2(204.0f, 52.0f));
    // With both updates spent, this size has to survive the next frames.
    other.SetSizeDelta({1.0f, 1.0f});
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(other.sizeDelta(), Vector2(1.0f, 1.0f));
}

TEST_F(SizeCopyFixture, OnlyTheChosenDimensionIsCopied) {
    copy.copyWidth = true;
    own.SetSizeDelta({200.0f, 50.0f});
    world.Step(0.1f);
    // The width is the copied 200 + 4. The height keeps the target's own 10 but still receives the
    // 2 from add, giving 12.
    EXPECT_EQ(other.sizeDelta(), Vector2(204.0f, 12.0f));
}

TEST_F(SizeCopyFixture, WithNothingChosenNothingChanges) {
    own.SetSizeDelta({200.0f, 50.0f});
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(other.sizeDelta(), Vector2(10.0f, 10.0f));
}

TEST_F(SizeCopyFixture, ADisabledCopierIgnoresChanges) {
    copy.copyWidth = true;
    copy.SetEnabled(false);
    own.SetSizeDelta({200.0f, 50.0f});
    world.Step(0.1f);
    EXPECT_EQ(other.sizeDelta(), Vector2(10.0f, 10.0f));
}

TEST_F(SizeCopyFixture, ManyChangesStillMakeAtMostTwoUpdates) {
    copy.copyWidth = true;
    for (int i = 1; i <= 5; ++i) {
        own.SetSizeDelta({100.0f + static_cast<float>(i), 40.0f});
    }
    world.Step(0.1f);
    // The last of the five widths counts: 105 + 4 = 109.
    EXPECT_EQ(other.sizeDelta(), Vector2(109.0f, 12.0f));
    // The first pass still gets the second update, which overwrites the 1 by 1. The second pass
    // gets none, so its size remains.
    for (int i = 0; i < 2; ++i) {
        other.SetSizeDelta({1.0f, 1.0f});
        world.Step(0.1f);
    }
    EXPECT_EQ(other.sizeDelta(), Vector2(1.0f, 1.0f));
}

} // namespace
