#pragma once

#include "engine/MaterialPropertyBlock.h"
#include "engine/MonoBehaviour.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "lib/MinMaxFloat.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class SpriteRenderer;
}

namespace vyr {

// A creep's body with its animated health fill: the fill shader reads "_AnimatedFill" (wave size, fill
// height, wave speed, phase) and the fill and mask textures mapped onto the main sprite.
class AnimatedFillScript : public engine::MonoBehaviour {
public:
    // Where one sprite lies on the main sprite's texture space.
    struct SpriteRemap {
        engine::Rect sourceMap;
        engine::Vector2 scaleBdivA{1.0f, 1.0f};
        engine::Vector2 spriteScale{1.0f, 1.0f};
        bool skipScaling = false;

        // A remap that writes the scale (1, 1).
        static SpriteRemap WithoutScaling() {
            SpriteRemap remap;
            remap.skipScaling = true;
            return remap;
        }
    };

    static constexpr const char* AnimatedFillName = "_AnimatedFill";
    static constexpr const char* FillTexName = "_FillTex";
    static constexpr const char* FillTexScaleOffsetName = "_FillTex_ST";
    static constexpr const char* MaskTexName = "_MaskTex";
    static constexpr const char* MaskTexScaleOffsetName = "_MaskTex_ST";

    engine::Ref<engine::SpriteRenderer> sprite;
    std::string mainSprite;
    std::string mask;
    std::string fill;
    float xSize = 0.07f;
    float xSpeed = 1.0f;
    engine::Vector2 fillOffset{0.0f, 0.0f};
    engine::Vector2 fillScale{1.0f, 1.0f};
    MinMaxFloat ySize = MinMaxFloat(0.0f, 0.0f);
    float life = 0.0f;
    // Drawn at creation, 0 to 1.
    float animationOffset = 0.0f;
    // The renderer's size whenever a sprite is set.
    engine::Vector2 size{1.0f, 1.0f};
    engine::Rect mainRect;
    SpriteRemap fillRemap;
    SpriteRemap maskRemap;

    // Writes the fill vector at `life` and both texture maps, then applies the block.
    void Setup();
    // An empty main sprite hides the fill; another shows it at `size`.
    void Set(const std::string& main, const std::string& maskSprite);
    // The share of life left sets the fill's height.
    void UpdateHealth(float percentage);
    void ResetPropBlock();
    // None until Setup ran (or after ResetPropBlock).
    const engine::MaterialPropertyBlock* PropertyBlock() const { return block_ ? &*block_ : nullptr; }
    // A sprite's rectangle in its texture as fractions, its y at the top edge.
    static engine::Rect UVRect(const std::string& spriteId);

protected:
    void Awake() override;

private:
    void WriteAnimatedFill(float height, float phase);
    void WriteRemap(const std::string& spriteId, SpriteRemap& remap, bool isFill, const char* textureName,
                    const char* scaleOffsetName);
    void Apply();

    std::optional<engine::MaterialPropertyBlock> block_;
    // What the last UpdateHealth handed its renderer: the block then held this height at phase 1. While
    // the renderer is the same live one and has been given no block since, and nothing else wrote the
    // block (Setup and ResetPropBlock forget this), handing it the same height again changes nothing.
    struct AppliedHealth {
        engine::Ref<engine::SpriteRenderer> renderer;
        std::uint64_t version = 0;
        std::uint32_t heightBits = 0;
    };
    std::optional<AppliedHealth> applied_;
};

} // namespace vyr
