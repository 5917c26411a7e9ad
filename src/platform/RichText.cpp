/*
 * Splits marked-up text into plain runs and tag contents, from which it derives the visible text
 * and the names of inline sprites. Both use the same scanner and ignore the half they don't need.
 * With richText off the text is taken literally: tags stay in it and no sprites are reported. The
 * font material is handled separately and created on demand.
 */
#include "platform/RichText.h"

#include "engine/Material.h"

namespace platform {

namespace {

// Calls `tag` with the inside of every <...> and `text` with every run between tags.
template <class OnText, class OnTag>
void Scan(std::string_view input, OnText text, OnTag tag) {
    // For "a<b>c" the calls are text "a", tag "b", text "c". Runs may be empty, as between two
    // adjacent tags.
    std::size_t i = 0;
    while (i < input.size()) {
        const std::size_t open = input.find('<', i);
        if (open == std::string_view::npos) {
            text(input.substr(i));
            return;
        }
        const std::size_t close = input.find('>', open);
        // A "<" that is never closed is no tag: it and everything after it count as text.
        if (close == std::string_view::npos) {
            text(input.substr(i));
            return;
        }
        text(input.substr(i, open - i));
        tag(input.substr(open + 1, close - open - 1));
        i = close + 1;
    }
}

std::string_view Trim(std::string_view value) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '"')) {
        value.remove_prefix(1);
    }
    while (!value.empty() && (value.back() == ' ' || value.back() == '"')) {
        value.remove_suffix(1);
    }
    return value;
}

// "sprite name=\"gem\"" gives gem, "sprite=3" gives 3; other tags give nothing.
bool SpriteOf(std::string_view tag, std::string& sprite) {
    // Only the beginning is compared, so a closing "/sprite" is not taken for a sprite.
    if (tag.substr(0, 6) != "sprite") {
        return false;
    }
    const std::size_t name = tag.find("name=");
    // A name wins over a value directly after "sprite". The 5 skips "name="; a quoted name may
    // contain spaces, an unquoted one ends at the first.
    if (name != std::string_view::npos) {
        std::string_view rest = tag.substr(name + 5);
        if (!rest.empty() && rest.front() == '"') {
            rest.remove_prefix(1);
            rest = rest.substr(0, rest.find('"'));
        } else {
            rest = rest.substr(0, rest.find(' '));
        }
        sprite = std::string(rest);
        return true;
    }
    const std::size_t equals = tag.find('=');
    // A bare "sprite" tag yields an empty name but still counts, so it gets an entry in the list
    // of sprites.
    sprite = equals != std::string_view::npos ? std::string(Trim(tag.substr(equals + 1))) : std::string();
    return true;
}

} // namespace

std::string RichText::GetParsedText() const {
    if (!richText) {
        return text_;
    }
    std::string parsed;
    Scan(
        text_, [&](std::string_view run) { parsed += run; }, [](std::string_view) {});
    return parsed;
}

std::vector<std::string> RichText::InlineSprites() const {
    std::vector<std::string> sprites;
    if (!richText) {
        return sprites;
    }
    Scan(
        text_, [](std::string_view) {},
        [&](std::string_view tag) {
            std::string sprite;
            if (SpriteOf(tag, sprite)) {
                sprites.push_back(std::move(sprite));
            }
        });
    return sprites;
}

std::shared_ptr<engine::Material> RichText::fontMaterial() {
    // The instance is made once and then kept, so a later change of fontSharedMaterial does not
    // affect it. With neither material the result is null.
    if (!ownMaterial_ && fontSharedMaterial) {
        ownMaterial_ = engine::Material::InstanceOf(*fontSharedMaterial);
    }
    return ownMaterial_;
}

void RichText::SetFontMaterial(std::shared_ptr<engine::Material> own) {
    // Passing null drops the own material, and the next fontMaterial call makes a new instance
    // from the shared one if there is one.
    ownMaterial_ = std::move(own);
}

void RichText::DescribeForSnapshot(std::string& line) const {
    line += " text=";
    // Writes the raw text with its tags, not the parsed one.
    engine::HierarchySnapshot::AppendQuoted(line, text_);
    engine::Graphic::DescribeForSnapshot(line);
}

} // namespace platform
