/*
 * Lays out text in two passes over one shared vector. Break records each line as an offset and
 * length into the text, then Place drops surplus lines and fills in their positions. No characters
 * are copied, so the lines only make sense together with the text they were laid from.
 */
#include "render/TextLayout.h"

#include <algorithm>

namespace render {

namespace {

// Column and Row rely on TextAnchor being numbered row by row, three to a row: value 5 gives
// column 2 (right) and row 1 (middle).
int Column(engine::TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}

int Row(engine::TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

void TextLayout::Lay(std::string_view text, const Box& box, const Style& style, const Measure& measure,
                     std::vector<Line>& lines) {
    lines.clear();
    Break(text, box, style, measure, lines);
    Place(text, box, style, measure, lines);
}

void TextLayout::Break(std::string_view text, const Box& box, const Style& style, const Measure& measure,
                       std::vector<Line>& lines) {
    const bool wrap = style.horizontal == engine::HorizontalWrapMode::Wrap;
    std::size_t start = 0;
    // The `<=` gives an empty text, or one ending in a newline, a last line of zero length.
    while (start <= text.size()) {
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        std::size_t lineStart = start;
        while (true) {
            std::size_t end = newline;
            if (wrap && measure(text.substr(lineStart, end - lineStart)) > box.width) {
                // The last space before the part that no longer fits; a single long word stays whole.
                std::size_t fit = lineStart;
                for (std::size_t i = lineStart; i < newline; ++i) {
                    if (IsSpace(text[i])) {
                        // At 10 pixels a character and width 50, "aaa bbb ccc" sets fit to 3 (30
                        // pixels) and stops at 7 (70 pixels). A first word that is too wide is
                        // still accepted, so the line ends right after it.
                        if (measure(text.substr(lineStart, i - lineStart)) > box.width && fit > lineStart) {
                            break;
                        }
                        fit = i;
                    }
                }
                if (fit > lineStart) {
                    end = fit;
                }
            }
            lines.push_back({lineStart, end - lineStart, 0.0f, 0.0f});
            if (end >= newline) {
                break;
            }
            lineStart = end;
            // Spaces at a wrap belong to neither line; those that open a paragraph stay.
            while (lineStart < newline && IsSpace(text[lineStart])) {
                ++lineStart;
            }
        }
        start = newline + 1;
    }
}

void TextLayout::Place(std::string_view text, const Box& box, const Style& style, const Measure& measure,
                       std::vector<Line>& lines) {
    const auto lineHeight = static_cast<float>(style.pixelSize);
    if (style.vertical == engine::VerticalWrapMode::Truncate) {
        // The small addition keeps a line that rounding would lose when the height is an exact
        // multiple.
        const auto fitting = static_cast<std::size_t>(std::max(1.0f, box.height / lineHeight + 1e-3f));
        if (lines.size() > fitting) {
            lines.resize(fitting);
        }
    }
    // Counted after the cut, so alignment uses only the kept lines.
    const float total = lineHeight * static_cast<float>(lines.size());
    const float top = Row(style.alignment) == 0   ? box.y
                      : Row(style.alignment) == 1 ? box.y + (box.height - total) * 0.5f
                                                  : box.y + box.height - total;
    float y = top;
    for (Line& line : lines) {
        const float width = measure(text.substr(line.begin, line.length));
        const int column = Column(style.alignment);
        line.x = column == 0   ? box.x
                 : column == 1 ? box.x + (box.width - width) * 0.5f
                               : box.x + box.width - width;
        line.y = y;
        y += lineHeight;
    }
}

} // namespace render
