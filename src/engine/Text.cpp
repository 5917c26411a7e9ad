/*
 * Strips tags for plain reading, while the snapshot line quotes the raw text, tags included.
 */
#include "engine/Text.h"

namespace engine {

std::string Text::PlainText() const {
    return supportRichText ? StripTags(text_) : text_;
}

void Text::DescribeForSnapshot(std::string& line) const {
    line += " text=";
    HierarchySnapshot::AppendQuoted(line, text_);
    Graphic::DescribeForSnapshot(line);
}

std::string Text::StripTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            // Any bracketed run goes, known tag or not: x<y>z gives xz, while 2 < 3 has no closing
            // bracket and stays whole.
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        plain += text[i++];
    }
    return plain;
}

} // namespace engine
