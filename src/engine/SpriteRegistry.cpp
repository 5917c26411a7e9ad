/*
 * Holds sprite data in one process-wide map by id. The size and texture queries read through Get,
 * which falls back to default data, so an unregistered id still gives usable numbers, and texture
 * fields left unset are filled from the sprite's own id or size.
 */
#include "engine/SpriteRegistry.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, SpriteInfo, std::less<>>& Sprites() {
    static std::map<std::string, SpriteInfo, std::less<>> sprites;
    return sprites;
}

} // namespace

void SpriteRegistry::Register(std::string id, const SpriteInfo& info) {
    Sprites().insert_or_assign(std::move(id), info);
}

bool SpriteRegistry::Contains(std::string_view id) {
    return Sprites().find(id) != Sprites().end();
}

const SpriteInfo& SpriteRegistry::Get(std::string_view id) {
    static const SpriteInfo fallback;
    const auto found = Sprites().find(id);
    return found != Sprites().end() ? found->second : fallback;
}

Vector2 SpriteRegistry::WorldSize(std::string_view id) {
    const SpriteInfo& info = Get(id);
    // Guards the division: with 0 pixels per unit, a 200 x 50 sprite measures 2 x 0.5 units.
    const float ppu = info.pixelsPerUnit > 0.0f ? info.pixelsPerUnit : 100.0f;
    return {info.size.x / ppu, info.size.y / ppu};
}

void SpriteRegistry::Reset() {
    Sprites().clear();
}

std::string_view SpriteRegistry::TextureOf(std::string_view id) {
    const SpriteInfo& info = Get(id);
    // The view refers to the caller's id or the registered string, so it must not outlive either.
    return info.texture.empty() ? id : std::string_view(info.texture);
}

Rect SpriteRegistry::TextureRectOf(std::string_view id) {
    const SpriteInfo& info = Get(id);
    return info.textureRect.width > 0.0f ? info.textureRect : Rect({0.0f, 0.0f}, info.size);
}

Vector2 SpriteRegistry::TextureSizeOf(std::string_view id) {
    const SpriteInfo& info = Get(id);
    return info.textureSize.x > 0.0f ? info.textureSize : info.size;
}

} // namespace engine
