#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

#include <string>
#include <string_view>

namespace engine {

// What the model knows of a sprite id: its size in pixels, the borders a sliced image keeps unscaled,
// the pivot (a fraction of its size) and how many pixels make one world unit. There is no art: `color`
// is what a sprite is drawn in, multiplied by its renderer's or image's colour.
struct SpriteInfo {
    Vector2 size{100.0f, 100.0f};
    // Left, bottom, right, top, in pixels.
    float borderLeft = 0.0f;
    float borderBottom = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Color color = Color::white();
    // The texture the sprite is cut from (its own id when empty), its rectangle there in pixels (the
    // whole sprite when it has no width) and the texture's size (the sprite's when it has no width).
    std::string texture;
    Rect textureRect;
    Vector2 textureSize{0.0f, 0.0f};

    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

// The project's sprites by id. An id that was never registered reads as the default sprite (100 x 100
// pixels, no borders, centred pivot, white).
class SpriteRegistry {
public:
    // Replaces what an id had.
    static void Register(std::string id, const SpriteInfo& info);
    static bool Contains(std::string_view id);
    static const SpriteInfo& Get(std::string_view id);
    // The size in world units (pixels over pixels per unit).
    static Vector2 WorldSize(std::string_view id);
    // The texture an id is cut from, its rectangle there and that texture's size in pixels.
    static std::string_view TextureOf(std::string_view id);
    static Rect TextureRectOf(std::string_view id);
    static Vector2 TextureSizeOf(std::string_view id);
    // Forgets every sprite (tests).
    static void Reset();
};

} // namespace engine
