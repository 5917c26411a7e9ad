#pragma once

#include "engine/Text.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace render {

// Breaks a text into lines that fit a box and places them by the text's alignment.
class TextLayout {
public:
    struct Box {
        float x = 0.0f; // left, in pixels
        float y = 0.0f; // top, in pixels (y grows downwards)
        float width = 0.0f;
        float height = 0.0f;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t length = 0;
        float x = 0.0f; // top-left corner of the line
        float y = 0.0f;
    };
    struct Style {
        int pixelSize = 14;
        engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
        engine::HorizontalWrapMode horizontal = engine::HorizontalWrapMode::Wrap;
        engine::VerticalWrapMode vertical = engine::VerticalWrapMode::Truncate;
    };
    // The width of a piece of the text in pixels.
    using Measure = std::function<float(std::string_view)>;

    // Lines follow each other one pixel size apart; `lines` is cleared first. Words longer than the box
    // stand on a line of their own. A truncating text keeps only the lines whose bottom fits the box
    // (always at least the first).
    static void Lay(std::string_view text, const Box& box, const Style& style, const Measure& measure,
                    std::vector<Line>& lines);

private:
    static void Break(std::string_view text, const Box& box, const Style& style, const Measure& measure,
                      std::vector<Line>& lines);
    static void Place(std::string_view text, const Box& box, const Style& style, const Measure& measure,
                      std::vector<Line>& lines);
};

} // namespace render
