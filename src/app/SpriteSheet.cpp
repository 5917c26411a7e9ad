/*
 * Loads the sprite descriptions and hands them to the engine in two separate steps. Read parses
 * the file and stops at the first sprite FaultOf objects to, so a sheet it returns has passed the
 * checks. Register copies the fields one for one and checks nothing itself, so it should be given
 * a sheet that came from Read.
 */
#include "app/SpriteSheet.h"

#include "engine/SpriteRegistry.h"
#include "game/SettingsFile.h"
#include "game/SettingsLoadError.h"

namespace vyr {

namespace {

// The fault of a sprite, or empty.
std::string FaultOf(const SpriteSheet::Sprite& sprite) {
    if (sprite.id.empty()) {
        return "id': expected a sprite id";
    }
    // Written as !(x > 0) so that a NaN is refused too.
    if (!(sprite.size.x > 0.0f) || !(sprite.size.y > 0.0f)) {
        return "size': expected a width and a height above 0";
    }
    if (!(sprite.pixelsPerUnit > 0.0f)) {
        return "pixelsPerUnit': expected a number above 0";
    }
    // Opposite borders may add up to the size but not exceed it: with a width of 100, borders of
    // 60 and 40 fit, 60 and 41 do not.
    const bool bordersFit = sprite.borderLeft >= 0.0f && sprite.borderRight >= 0.0f &&
                            sprite.borderBottom >= 0.0f && sprite.borderTop >= 0.0f &&
                            sprite.borderLeft + sprite.borderRight <= sprite.size.x &&
                            sprite.borderBottom + sprite.borderTop <= sprite.size.y;
    if (!bordersFit) {
        return "borderLeft': expected borders (left, bottom, right, top) of 0 or more that fit the sprite's "
               "size";
    }
    return {};
}

} // namespace

SpriteSheet::Description SpriteSheet::Read(const std::filesystem::path& contentFolder) {
    Description sheet = SettingsFile::Read<Description>(contentFolder, File);
    for (std::size_t i = 0; i < sheet.sprites.size(); ++i) {
        const std::string fault = FaultOf(sheet.sprites[i]);
        if (!fault.empty()) {
            // FaultOf's text starts inside the quote opened here: an empty id at index 2 gives
            // "field 'sprites[2].id': expected a sprite id".
            throw SettingsLoadError(File, "field 'sprites[" + std::to_string(i) + "]." + fault);
        }
    }
    return sheet;
}

void SpriteSheet::Register(const Description& sheet) {
    for (const Sprite& sprite : sheet.sprites) {
        engine::SpriteInfo info;
        info.size = sprite.size;
        info.borderLeft = sprite.borderLeft;
        info.borderBottom = sprite.borderBottom;
        info.borderRight = sprite.borderRight;
        info.borderTop = sprite.borderTop;
        info.pivot = sprite.pivot;
        info.pixelsPerUnit = sprite.pixelsPerUnit;
        info.color = sprite.color;
        engine::SpriteRegistry::Register(sprite.id, info);
    }
}

} // namespace vyr
