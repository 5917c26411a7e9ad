/*
 * Checks how the fill script turns a share of life and a set of sprite names into shader values on
 * a sprite renderer. Each test starts with a new world holding one body object, which carries both
 * the renderer and the script. Results are read back from the renderer's property block, so a
 * value the script computed but did not hand on counts as missing. The sprites are found by name
 * in a registry shared by the whole process, so the fixture fills it before each test and empties
 * it afterwards.
 */
#include "battle/AnimatedFillScript.h"
#include "engine/GameObject.h"
#include "engine/SpriteRegistry.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

// A body sprite of 64 x 128 at (0, 0) of a 256 x 256 sheet, its fill at (64, 0) of the same sheet, and a
// mask that is its own 32 x 64 texture.
struct FillFixture : ::testing::Test {
    // The world has to stay the first member: the two references below are initialised from it in
    // declaration order.
    engine::World world;
    engine::GameObject& body = world.CreateGameObject("Body");
    engine::SpriteRenderer& renderer = body.AddComponent<engine::SpriteRenderer>();
    vyr::AnimatedFillScript* fill = nullptr;

    FillFixture() {
        engine::SpriteInfo main;
        main.size = {64, 128};
        main.texture = "sheet";
        main.textureRect = {0, 0, 64, 128};
        main.textureSize = {256, 256};
        engine::SpriteRegistry::Register("body", main);
        engine::SpriteInfo fillSprite = main;
        fillSprite.textureRect = {64, 0, 64, 128};
        engine::SpriteRegistry::Register("fill", fillSprite);
        engine::SpriteInfo mask;
        mask.size = {32, 64};
        engine::SpriteRegistry::Register("mask", mask);
        renderer.sprite = "body";
        fill = &body.AddComponent<vyr::AnimatedFillScript>();
    }
    ~FillFixture() override { engine::SpriteRegistry::Reset(); }

    // A vector that was never set reads as -1 in all four parts, so a missing property fails the
    // comparison instead of passing as zero.
    engine::Vector4 Vector(const char* name) const {
        engine::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        return block.GetVector(name).value_or(engine::Vector4{-1, -1, -1, -1});
    }
};

TEST_F(FillFixture, TheFillHeightFollowsTheLifeLeft) {
    fill->sprite = renderer;
    // The life share is mapped linearly onto this range: 0.2 + 0.5 x (0.8 - 0.2) = 0.5 at half
    // life, and 0.8 at full life.
    fill->ySize = vyr::MinMaxFloat(0.2f, 0.8f);
    fill->UpdateHealth(0.5f);
    EXPECT_EQ(Vector(vyr::AnimatedFillScript::AnimatedFillName), (engine::Vector4{0.07f, 0.5f, 1.0f, 1.0f}));
    fill->UpdateHealth(1.0f);
    EXPECT_FLOAT_EQ(Vector(vyr::AnimatedFillScript::AnimatedFillName).y, 0.8f);
}

// The same height is handed on again only when the renderer could hold something else: another block set
// on it, or a block the script rewrote without handing it on (no sprite at the time).
TEST_F(FillFixture, AnUnchangedHeightReachesARendererThatHoldsAnotherBlock) {
    const auto fillVector = [this] { return Vector(vyr::AnimatedFillScript::AnimatedFillName); };
    const engine::Vector4 half{0.07f, 0.5f, 1.0f, 1.0f};
    fill->sprite = renderer;
    fill->ySize = vyr::MinMaxFloat(0.2f, 0.8f);
    fill->UpdateHealth(0.5f);
    fill->UpdateHealth(0.5f);
    EXPECT_EQ(fillVector(), half);
    engine::MaterialPropertyBlock other;
    other.SetVector(vyr::AnimatedFillScript::AnimatedFillName, {9.0f, 9.0f, 9.0f, 9.0f});
    // The script is not told of this replacement. Its own height is still 0.5, so comparing
    // heights alone would leave the nines on the renderer.
    renderer.SetPropertyBlock(&other);
    fill->UpdateHealth(0.5f);
    EXPECT_EQ(fillVector(), half) << "another block was set on the renderer";
    fill->sprite = nullptr;
    fill->mask = "mask";
    // Setup puts the mask into the script's block while there is no renderer to receive it. The
    // next update brings the same 0.5 and must still hand the block on, or the mask would never
    // arrive.
    fill->Setup();
    fill->sprite = renderer;
    fill->UpdateHealth(0.5f);
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    ASSERT_NE(block.GetTexture(vyr::AnimatedFillScript::MaskTexName), nullptr)
        << "the block gained the mask while no sprite was set";
    EXPECT_EQ(fillVector(), half);
}

TEST_F(FillFixture, TheFillAndMaskAreMappedOntoTheMainSprite) {
    fill->sprite = renderer;
    fill->fill = "fill";
    fill->Set("body", "mask");
    // The rect is held in shares of the sheet: bottom edge 0 / 256 plus height 128 / 256 gives
    // 0.5.
    EXPECT_FLOAT_EQ(fill->mainRect.y, 0.5f) << "y moves to the top edge";
    const engine::Vector4 fillMap = Vector(vyr::AnimatedFillScript::FillTexScaleOffsetName);
    EXPECT_FLOAT_EQ(fillMap.x, 1.0f) << "the same sheet: the fill scale as given";
    EXPECT_FLOAT_EQ(fillMap.z, 0.25f) << "the fill lies a quarter of the sheet to the right";
    EXPECT_FLOAT_EQ(fillMap.w, 0.0f);
    const engine::Vector4 maskMap = Vector(vyr::AnimatedFillScript::MaskTexScaleOffsetName);
    // The mask is 32 wide against the 64 of the main sprite, which gives 0.5, and the sheet is 256
    // / 32 = 8 times as wide as the mask texture. The height works the same way: 64 / 128 = 0.5
    // and 256 / 64 = 4.
    EXPECT_FLOAT_EQ(maskMap.x, 0.5f * 8.0f) << "half the width, on a texture an eighth as wide";
    EXPECT_FLOAT_EQ(maskMap.y, 0.5f * 4.0f);
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    ASSERT_NE(block.GetTexture(vyr::AnimatedFillScript::FillTexName), nullptr);
    EXPECT_EQ(*block.GetTexture(vyr::AnimatedFillScript::FillTexName), "sheet");
    // The mask was registered without a texture name, and its sprite name is expected in that
    // place.
    EXPECT_EQ(*block.GetTexture(vyr::AnimatedFillScript::MaskTexName), "mask");
}

TEST_F(FillFixture, NoMainSpriteHidesTheFillAndALaterOneShowsItAtItsSize) {
    fill->sprite = renderer;
    fill->size = {2.0f, 3.0f};
    // Hiding switches off the whole body object, so the later call has to activate it again as
    // well as assign the sprite.
    fill->Set({}, {});
    EXPECT_FALSE(body.activeSelf());
    fill->Set("body", "mask");
    EXPECT_TRUE(body.activeSelf());
    // The size comes from the script's own field, not from the 64 x 128 of the sprite.
    EXPECT_EQ(renderer.size, engine::Vector2(2.0f, 3.0f));
    EXPECT_EQ(renderer.sprite, "body");
}

TEST_F(FillFixture, ResettingDropsTheBlockUntilTheNextUpdate) {
    fill->sprite = renderer;
    fill->UpdateHealth(0.3f);
    ASSERT_TRUE(renderer.HasPropertyBlock());
    fill->ResetPropBlock();
    EXPECT_FALSE(renderer.HasPropertyBlock());
    EXPECT_EQ(fill->PropertyBlock(), nullptr);
    // The life share is the same as before the reset. The update must build a new block all the
    // same, because neither side holds one any more.
    fill->UpdateHealth(0.3f);
    EXPECT_TRUE(renderer.HasPropertyBlock());
}

} // namespace
