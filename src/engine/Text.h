#pragma once

#include "engine/Graphic.h"

#include <string>
#include <string_view>

namespace engine {

// Where the lines of a text sit in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
// Wrap: lines break at spaces to fit the rectangle's width; Overflow: lines break only at line breaks.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
// Truncate: lines below the rectangle are not drawn; Overflow: they are.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A plain text label on a canvas. Rich-text tags (<b>, <color=...>) are part of the text when
// `supportRichText` is on; the plain text leaves them out.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    virtual void SetText(std::string text) { text_ = std::move(text); }
    // Pixels of the canvas from one line to the next.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool supportRichText = true;

    // The text without its rich-text tags (the text itself when they are off).
    std::string PlainText() const;

    void DescribeForSnapshot(std::string& line) const override;

    // Removes <...> tags; text without a closing '>' stays as it is.
    static std::string StripTags(std::string_view text);

private:
    std::string text_;
};

} // namespace engine
