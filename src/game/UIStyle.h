#pragma once

#include "engine/Color.h"

#include <filesystem>

namespace vyr {

// The look all pages share while the game has no art (content/layout/Style.json): one palette of flat
// colours and one type scale of font sizes in reference pixels (1080 x 1920), so every page looks like the
// same game and no text is smaller than a phone can show.
class UIStyle {
public:
    static constexpr const char* File = "layout/Style.json";

    struct Palette {
        static constexpr const char* RecordName = "Palette";
        engine::Color page{0.93f, 0.9f, 0.82f, 1.0f};    // a page's opaque ground
        engine::Color panel{0.84f, 0.8f, 0.7f, 1.0f};    // a box, tile or section on a page
        engine::Color ink{0.12f, 0.13f, 0.2f, 1.0f};     // text on the page and its panels
        engine::Color lightInk{1.0f, 1.0f, 1.0f, 1.0f};  // text on buttons and dark shapes
        engine::Color button{0.16f, 0.33f, 0.62f, 1.0f}; // a plain action
        engine::Color accept{0.1f, 0.42f, 0.2f, 1.0f};   // buying, claiming, playing
        engine::Color decline{0.6f, 0.14f, 0.14f, 1.0f}; // closing, declining
        engine::Color disabled{0.4f, 0.4f, 0.44f, 1.0f}; // an action not possible now
        engine::Color dim{0.0f, 0.0f, 0.0f, 0.6f};       // over what lies behind a page
        template <class V>
        void Visit(V& v) {
            v("page", page);
            v("panel", panel);
            v("ink", ink);
            v("lightInk", lightInk);
            v("button", button);
            v("accept", accept);
            v("decline", decline);
            v("disabled", disabled);
            v("dim", dim);
        }
    };
    struct TypeScale {
        static constexpr const char* RecordName = "TypeScale";
        int title = 60;   // what a page shows
        int heading = 48; // a section's name, a big amount
        int body = 40;    // labels and buttons
        int small = 32;   // secondary figures
        int minimum = 28; // nothing is smaller
        template <class V>
        void Visit(V& v) {
            v("title", title);
            v("heading", heading);
            v("body", body);
            v("small", small);
            v("minimum", minimum);
        }
    };
    struct Description {
        static constexpr const char* RecordName = "UIStyle";
        Palette palette;
        TypeScale typeScale;
        template <class V>
        void Visit(V& v) {
            v("palette", palette);
            v("typeScale", typeScale);
        }
    };

    // Reads content/layout/Style.json; throws SettingsLoadError naming the field for a size below the
    // minimum or a minimum of 0 or less.
    static Description Read(const std::filesystem::path& contentFolder);
    // The style the scenes being built use (the defaults above until one is set).
    static const Description& Current();
    static void Use(const Description& style);
    // A font size at least the scale's minimum.
    static int AtLeastMinimum(int fontSize);
};

} // namespace vyr
