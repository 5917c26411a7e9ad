/*
 * Lays out short strings with a fixed-width measure, so that wrapping, alignment and truncation
 * can be checked by simple sums. Lay fills a caller's list with lines, each a range of the text
 * and a position, and LinesOf turns the ranges back into strings.
 */
#include "render/TextLayout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::TextAnchor;
using render::TextLayout;

// Every character is 10 pixels wide.
float Monospace(std::string_view text) {
    return 10.0f * static_cast<float>(text.size());
}

// The lines hold offsets, not characters, so the text must be the one that was laid out.
std::vector<std::string> LinesOf(std::string_view text, const std::vector<TextLayout::Line>& lines) {
    std::vector<std::string> result;
    for (const TextLayout::Line& line : lines) {
        result.emplace_back(text.substr(line.begin, line.length));
    }
    return result;
}

TEST(TextLayout, WrapsAtSpacesKeepsLongWordsWholeAndBreaksAtLineBreaks) {
    struct Case {
        const char* text;
        engine::HorizontalWrapMode mode;
        std::vector<std::string> lines;
    };
    // The width of 95 holds nine characters: "b c d e f" takes 90 and fits, while adding " g"
    // would take 110. An empty text still gives one empty line.
    const Case cases[] = {
        {"one two three", engine::HorizontalWrapMode::Wrap, {"one two", "three"}},
        {"abcdefghijkl xy", engine::HorizontalWrapMode::Wrap, {"abcdefghijkl", "xy"}},
        {"one two three", engine::HorizontalWrapMode::Overflow, {"one two three"}},
        {"a\nb c d e f g h", engine::HorizontalWrapMode::Wrap, {"a", "b c d e f", "g h"}},
        {"", engine::HorizontalWrapMode::Wrap, {""}},
    };
    for (const Case& c : cases) {
        std::vector<TextLayout::Line> lines;
        TextLayout::Style style;
        style.horizontal = c.mode;
        style.vertical = engine::VerticalWrapMode::Overflow;
        TextLayout::Lay(c.text, {0, 0, 95, 1000}, style, Monospace, lines);
        EXPECT_EQ(LinesOf(c.text, lines), c.lines) << c.text;
    }
}

TEST(TextLayout, PlacesLinesByTheAlignment) {
    struct Case {
        TextAnchor anchor;
        float x;
        float y;
    };
    // A 40-pixel line of size 20 in a 100 x 60 box at (10, 5).
    const Case cases[] = {
        {TextAnchor::UpperLeft, 10, 5},     {TextAnchor::UpperCenter, 40, 5},
        {TextAnchor::UpperRight, 70, 5},    {TextAnchor::MiddleLeft, 10, 25},
        {TextAnchor::MiddleCenter, 40, 25}, {TextAnchor::MiddleRight, 70, 25},
        {TextAnchor::LowerLeft, 10, 45},    {TextAnchor::LowerCenter, 40, 45},
        {TextAnchor::LowerRight, 70, 45},
    };
    for (const Case& c : cases) {
        std::vector<TextLayout::Line> lines;
        TextLayout::Lay("abcd", {10, 5, 100, 60}, {20, c.anchor}, Monospace, lines);
        ASSERT_EQ(lines.size(), 1u);
        // Centred is 10 + (100 - 40) / 2 = 40 and right is 10 + 60 = 70; vertically, middle is 5 +
        // (60 - 20) / 2 = 25 and lower is 5 + 40 = 45.
        EXPECT_FLOAT_EQ(lines[0].x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(lines[0].y, c.y) << static_cast<int>(c.anchor);
    }
}

TEST(TextLayout, TruncatingKeepsTheLinesThatFitAndAlwaysTheFirst) {
    std::vector<TextLayout::Line> lines;
    TextLayout::Style style{20, TextAnchor::UpperLeft, engine::HorizontalWrapMode::Overflow,
                            engine::VerticalWrapMode::Truncate};
    // Two lines of 20 fit into 45; a third would need 60.
    TextLayout::Lay("a\nb\nc", {0, 0, 100, 45}, style, Monospace, lines);
    EXPECT_EQ(LinesOf("a\nb\nc", lines), (std::vector<std::string>{"a", "b"}));
    // The same list is passed again, so Lay has to replace its old lines for the counts to hold.
    TextLayout::Lay("a\nb\nc", {0, 0, 100, 5}, style, Monospace, lines);
    EXPECT_EQ(lines.size(), 1u);
    style.vertical = engine::VerticalWrapMode::Overflow;
    TextLayout::Lay("a\nb\nc", {0, 0, 100, 5}, style, Monospace, lines);
    EXPECT_EQ(lines.size(), 3u);
    // The third line starts at 2 x 20, far below the box of height 5.
    EXPECT_FLOAT_EQ(lines[2].y, 40.0f);
}

} // namespace
