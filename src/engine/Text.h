#pragma once

#include "engine/Graphic.h"

#include <string>
#include <string_view>

namespace engine {

// A plain text label on a canvas. Rich-text tags (<b>, <color=...>) are part of the text when
// `supportRichText` is on; the plain text leaves them out.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    virtual void SetText(std::string text) { text_ = std::move(text); }
    int fontSize = 14;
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
