#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vyr {

// The game's sprites (content/settings/Sprites.json): per id its size in pixels, the borders a sliced image
// keeps, its pivot, pixels per world unit and the colour it is drawn in while there is no art. Registered
// with the engine's sprite registry when the game scene is built.
class SpriteSheet {
public:
    static constexpr const char* File = "settings/Sprites.json";

    struct Sprite {
        static constexpr const char* RecordName = "Sprite";
        std::string id;
        engine::Vector2 size{100.0f, 100.0f};
        float borderLeft = 0.0f;
        float borderBottom = 0.0f;
        float borderRight = 0.0f;
        float borderTop = 0.0f;
        engine::Vector2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100.0f;
        engine::Color color = engine::Color::white();
        template <class V>
        void Visit(V& v) {
            v("id", id);
            v("size", size);
            v("borderLeft", borderLeft);
            v("borderBottom", borderBottom);
            v("borderRight", borderRight);
            v("borderTop", borderTop);
            v("pivot", pivot);
            v("pixelsPerUnit", pixelsPerUnit);
            v("color", color);
        }
    };
    struct Description {
        static constexpr const char* RecordName = "SpriteSheet";
        std::vector<Sprite> sprites;
        template <class V>
        void Visit(V& v) {
            v("sprites", sprites);
        }
    };

    // Throws SettingsLoadError for a missing file, an empty id, a size or pixels per unit of 0 or less, or
    // borders wider than the sprite.
    static Description Read(const std::filesystem::path& contentFolder);
    static void Register(const Description& sheet);
};

} // namespace vyr
