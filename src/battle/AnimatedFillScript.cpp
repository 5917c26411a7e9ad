/*
 * Keeps a material property block that tells the fill shader how high the health fill stands and
 * where the fill and mask textures lie on the main sprite. Setup writes all of it and hands it to
 * the renderer; UpdateHealth then rewrites just the fill vector and skips the hand-over when
 * nothing changed. Writing needs an existing block, so Awake, Setup and UpdateHealth make one
 * first when there is none.
 */
#include "battle/AnimatedFillScript.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteRegistry.h"
#include "engine/SpriteRenderer.h"

#include <bit>
#include <cstdint>

namespace vyr {

// A 32 by 32 sprite at (64, 0) in a 128 by 128 texture gives {0.5, 0.25, 0.25, 0.25}.
engine::Rect AnimatedFillScript::UVRect(const std::string& spriteId) {
    const engine::Rect rect = engine::SpriteRegistry::TextureRectOf(spriteId);
    const engine::Vector2 texture = engine::SpriteRegistry::TextureSizeOf(spriteId);
    return {rect.x / texture.x, (rect.y + rect.height) / texture.y, rect.width / texture.x,
            rect.height / texture.y};
}

void AnimatedFillScript::Awake() {
    block_.emplace();
    // Drawn as each creep body is made: off the shared stream, which a reload must not shift.
    animationOffset = engine::Random::Looks().Range(0.0f, 1.0f);
    Setup();
}

void AnimatedFillScript::Setup() {
    applied_.reset();
    if (!block_) {
        block_.emplace();
    }
    // The renderer's sprite replaces mainSprite, and mainRect has to follow it before the remaps,
    // which measure against both.
    if (sprite) {
        mainSprite = sprite->sprite;
    }
    WriteAnimatedFill(ySize.Lerp(life), animationOffset);
    mainRect = UVRect(mainSprite);
    if (!fill.empty()) {
        WriteRemap(fill, fillRemap, true, FillTexName, FillTexScaleOffsetName);
    }
    if (!mask.empty()) {
        WriteRemap(mask, maskRemap, false, MaskTexName, MaskTexScaleOffsetName);
    }
    Apply();
}

void AnimatedFillScript::WriteRemap(const std::string& spriteId, SpriteRemap& remap, bool isFill,
                                    const char* textureName, const char* scaleOffsetName) {
    const engine::Vector2 mainTexture = engine::SpriteRegistry::TextureSizeOf(mainSprite);
    const engine::Vector2 ownTexture = engine::SpriteRegistry::TextureSizeOf(spriteId);
    const engine::Rect mainPixels = engine::SpriteRegistry::TextureRectOf(mainSprite);
    const engine::Rect ownPixels = engine::SpriteRegistry::TextureRectOf(spriteId);
    remap.scaleBdivA = {mainTexture.x / ownTexture.x, mainTexture.y / ownTexture.y};
    remap.sourceMap = UVRect(spriteId);
    remap.spriteScale = {ownPixels.width / mainPixels.width, ownPixels.height / mainPixels.height};
    // The fill takes fillScale in place of the pixel ratio, and fillOffset counts in fractions of
    // the fill's own texture.
    if (isFill) {
        remap.sourceMap.x += fillOffset.x;
        remap.sourceMap.y += fillOffset.y;
        remap.spriteScale = fillScale;
    }
    // Pixel ratio times texture ratio gives the ratio of the UV sizes: 32 pixels in a 128 texture
    // over 64 pixels in a 256 texture is 0.5 * 2 = 1. With this sprite's corner at 0.25 and the
    // main one's at 0.5, the offset is 0.25 - 0.5 * 1 = -0.25.
    remap.spriteScale = {remap.spriteScale.x * remap.scaleBdivA.x, remap.spriteScale.y * remap.scaleBdivA.y};
    const engine::Vector2 scale = remap.skipScaling ? engine::Vector2{1.0f, 1.0f} : remap.spriteScale;
    block_->SetTexture(textureName, engine::SpriteRegistry::TextureOf(spriteId));
    block_->SetVector(scaleOffsetName, {scale.x, scale.y, remap.sourceMap.x - mainRect.x * scale.x,
                                        remap.sourceMap.y - mainRect.y * scale.y});
}

void AnimatedFillScript::Set(const std::string& main, const std::string& maskSprite) {
    if (sprite) {
        sprite->sprite = main;
    }
    mask = maskSprite;
    if (main.empty()) {
        gameObject().SetActive(false);
        return;
    }
    if (sprite) {
        sprite->size = size;
    }
    gameObject().SetActive(true);
    Setup();
}

void AnimatedFillScript::UpdateHealth(float percentage) {
    if (!block_) {
        Setup();
    }
    const float height = ySize.Lerp(percentage);
    const auto heightBits = std::bit_cast<std::uint32_t>(height);
    engine::SpriteRenderer* renderer = sprite.get();
    if (renderer != nullptr && applied_ && applied_->renderer.get() == renderer &&
        applied_->version == renderer->propertyBlockVersion() && applied_->heightBits == heightBits) {
        return;
    }
    WriteAnimatedFill(height, 1.0f);
    Apply();
    if (renderer != nullptr) {
        // The version is read after Apply so that it counts this hand-over; an earlier reading
        // would not match on the next call.
        applied_ = AppliedHealth{renderer, renderer->propertyBlockVersion(), heightBits};
    } else {
        applied_.reset();
    }
}

void AnimatedFillScript::ResetPropBlock() {
    applied_.reset();
    block_.reset();
    if (sprite) {
        sprite->SetPropertyBlock(nullptr);
    }
}

void AnimatedFillScript::WriteAnimatedFill(float height, float phase) {
    block_->SetVector(AnimatedFillName, {xSize, height, xSpeed, phase});
}

void AnimatedFillScript::Apply() {
    if (sprite) {
        sprite->SetPropertyBlock(&*block_);
    }
}

} // namespace vyr
