/*
 * Checks a border made of box segments that answers whether a point lies over it and flashes its
 * sprites when the stash is full. The fixture hangs two segments under the border and initialises
 * it last, because the border gathers its segments from its children. The flash rests on one
 * stored start time: a weight is worked out from the time passed since then, and HandleUpdate
 * blends the sprite colours by it.
 */
#include "app/GameController.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "towers/StashBorderScript.h"
#include "towers/StashBorderSegmentScript.h"
#include "towers/TowerWorld.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Compares red, green and blue within a thousandth, since blended colours are rarely exact. Alpha
// is ignored.
bool Near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// A border of two segments: [0, 4] x [0, 1] and [4, 5] x [0, 3], each with one sprite.
struct BorderFixture : ::testing::Test {
    vyrtest::TowerWorld w;
    vyr::StashBorderScript& border =
        w.app.world.CreateGameObject("StashBorder").AddComponent<vyr::StashBorderScript>();
    std::vector<engine::SpriteRenderer*> sprites;

    BorderFixture() {
        Segment({2, 0.5f, 0}, {4, 1});
        Segment({4.5f, 1.5f, 0}, {1, 3});
        border.Initialize(w.game);
    }
    void Segment(engine::Vector3 centre, engine::Vector2 size) {
        engine::GameObject& object = w.app.world.CreateGameObject("Segment", &border.transform());
        // The box spans half its size to each side of the centre: centre (2, 0.5) with size (4, 1)
        // covers 0 to 4 by 0 to 1.
        object.transform().SetPosition(centre);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.size = size;
        auto& segment = object.AddComponent<vyr::StashBorderSegmentScript>();
        segment.segmentCollider = box;
        engine::GameObject& look = w.app.world.CreateGameObject("Sprite", &object.transform());
        sprites.push_back(&look.AddComponent<engine::SpriteRenderer>());
    }
};

TEST_F(BorderFixture, APointIsOverTheStashWhenAnySegmentsBoxHoldsIt) {
    ASSERT_EQ(border.segments.size(), 2u) << "gathered from the border's children";
    EXPECT_TRUE(border.IsInsideCollider({1, 0.5f, 0}));
    EXPECT_TRUE(border.IsInsideCollider({4.5f, 2.9f, 7})) << "depth does not count";
    EXPECT_TRUE(border.IsInsideCollider({4, 1, 0})) << "the edge counts";
    // This point lies inside the rectangle around both segments but in neither box, so a test
    // against the overall bounds would wrongly accept it.
    EXPECT_FALSE(border.IsInsideCollider({2, 2, 0}));
    EXPECT_FALSE(border.IsInsideCollider({-0.1f, 0.5f, 0}));
}

TEST_F(BorderFixture, ABumpRisesToTheBumpColourInASixthOfASecondAndFallsBack) {
    for (const engine::SpriteRenderer* sprite : sprites) {
        EXPECT_EQ(sprite->color, border.artData.startColour) << "tinted at rest";
    }
    EXPECT_FLOAT_EQ(border.BumpWeight(10.0), 0.0f) << "no bump yet";
    border.timeStart = 10.0f;
    // The rise eases out: halfway up, after a twelfth of a second, the weight is 0.75 and not 0.5.
    // The fall mirrors it, so 0.25 seconds gives 0.75 again and a third of a second ends at 0.
    const std::pair<double, float> weights[] = {
        {10.0, 0.0f},   {10.0 + 1.0 / 12.0, 0.75f}, {10.0 + 1.0 / 6.0, 1.0f},
        {10.25, 0.75f}, {10.0 + 1.0 / 3.0, 0.0f},   {10.5, 0.0f}};
    for (const auto& [now, weight] : weights) {
        EXPECT_NEAR(border.BumpWeight(now), weight, 1e-3f) << now;
    }
}

TEST_F(BorderFixture, AFullStashFlashesTheBorder) {
    int signals = 0;
    border.onStashFull.AddListener([&] { ++signals; });
    // Moves the clock past 0 first, so that the start time stored by the flash can be greater than
    // 0.
    w.Frame(0.1f);
    border.VisualizeStashFull();
    EXPECT_EQ(signals, 1);
    EXPECT_GT(border.timeStart, 0.0f);
    border.HandleUpdate();
    EXPECT_TRUE(Near(sprites[0]->color, border.artData.startColour)) << "the bump starts at rest";
    w.Frame(1.0f / 6.0f);
    border.HandleUpdate();
    EXPECT_TRUE(Near(sprites[1]->color, border.artData.bumpColour));
    // Two thirds of a second have now passed since the start, twice the length of the bump.
    w.Frame(0.5f);
    border.HandleUpdate();
    EXPECT_TRUE(Near(sprites[1]->color, border.current)) << "over: back at rest";
}

} // namespace
