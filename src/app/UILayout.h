#pragma once

#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Vector2.h"
#include "lib/EnumNames.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class Transform;
} // namespace engine

namespace vyr {

// The authored layout of an interface (content/layout/<scene>.json): for objects found by their path below
// the canvas, where their rectangle sits, what their image shows and how their text is set. Laid out for a
// reference screen; the canvas scales so that the reference fits the screen, and the anchors spread the
// rest, so other aspect ratios work.
class UILayout {
public:
    struct Placement {
        static constexpr const char* RecordName = "Placement";
        std::string path;
        std::optional<engine::Vector2> anchorMin;
        std::optional<engine::Vector2> anchorMax;
        std::optional<engine::Vector2> pivot;
        std::optional<engine::Vector2> sizeDelta;
        std::optional<engine::Vector2> anchoredPosition;
        template <class V>
        void Visit(V& v) {
            v("path", path);
            v("anchorMin", anchorMin);
            v("anchorMax", anchorMax);
            v("pivot", pivot);
            v("sizeDelta", sizeDelta);
            v("anchoredPosition", anchoredPosition);
        }
    };
    // An image of the object (added when it has none).
    struct ImageStyle {
        static constexpr const char* RecordName = "ImageStyle";
        std::string path;
        std::string sprite;
        engine::Color color = engine::Color::white();
        engine::Image::Type type = engine::Image::Type::Simple;
        bool raycastTarget = true;
        template <class V>
        void Visit(V& v) {
            v("path", path);
            v("sprite", sprite);
            v("color", color);
            v("type", type);
            v("raycastTarget", raycastTarget);
        }
    };
    // The object's text (added when it has none).
    struct TextStyle {
        static constexpr const char* RecordName = "TextStyle";
        std::string path;
        int fontSize = 40;
        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
        engine::Color color = engine::Color::white();
        std::optional<std::string> text;
        template <class V>
        void Visit(V& v) {
            v("path", path);
            v("fontSize", fontSize);
            v("alignment", alignment);
            v("color", color);
            v("text", text);
        }
    };
    struct Description {
        static constexpr const char* RecordName = "UILayout";
        engine::Vector2 referenceResolution{1080.0f, 1920.0f};
        std::vector<Placement> placements;
        std::vector<ImageStyle> images;
        std::vector<TextStyle> texts;
        template <class V>
        void Visit(V& v) {
            v("referenceResolution", referenceResolution);
            v("placements", placements);
            v("images", images);
            v("texts", texts);
        }
    };

    // Reads content/<relativePath>; throws SettingsLoadError naming the field for a reference without area or
    // a font size of 0 or less.
    static Description Read(const std::filesystem::path& contentFolder,
                            const std::filesystem::path& relativePath);
    // Throws SettingsLoadError naming the field for a path that names no interface object below `root`.
    static void Check(const Description& layout, const engine::Transform& root,
                      const std::filesystem::path& file);
    // Applies the layout below the canvas and scales the canvas to fit the reference into the screen.
    static void Apply(const Description& layout, engine::Canvas& canvas);
    // The canvas scale that fits the reference into the screen (1 for a reference without area).
    static float ScaleFor(engine::Vector2 referenceResolution, int screenWidth, int screenHeight);
};

} // namespace vyr

template <>
struct vyr::EnumNames<engine::TextAnchor> {
    static constexpr const char* TypeName = "TextAnchor";
    static constexpr EnumName<engine::TextAnchor> Names[] = {
        {engine::TextAnchor::UpperLeft, "UpperLeft"},       {engine::TextAnchor::UpperCenter, "UpperCenter"},
        {engine::TextAnchor::UpperRight, "UpperRight"},     {engine::TextAnchor::MiddleLeft, "MiddleLeft"},
        {engine::TextAnchor::MiddleCenter, "MiddleCenter"}, {engine::TextAnchor::MiddleRight, "MiddleRight"},
        {engine::TextAnchor::LowerLeft, "LowerLeft"},       {engine::TextAnchor::LowerCenter, "LowerCenter"},
        {engine::TextAnchor::LowerRight, "LowerRight"}};
};

template <>
struct vyr::EnumNames<engine::Image::Type> {
    static constexpr const char* TypeName = "ImageType";
    static constexpr EnumName<engine::Image::Type> Names[] = {{engine::Image::Type::Simple, "Simple"},
                                                              {engine::Image::Type::Sliced, "Sliced"},
                                                              {engine::Image::Type::Tiled, "Tiled"},
                                                              {engine::Image::Type::Filled, "Filled"}};
};
