#pragma once

#include "engine/Graphic.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
}

namespace platform {

// A label of the rich-text renderer, on a canvas or standing in the world. Its text may carry tags
// (<b>, <color=#FF0000>, <size=40>, ...) and inline sprites (<sprite name="gem">, <sprite=3>) from its
// sprite asset. Nothing is drawn here; the parsed text is what a reader would see.
class RichText : public engine::Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize = 36.0f;
    bool richText = true;
    // The sprite asset inline sprites come from.
    std::string spriteAsset;

    // The text without its tags (inline sprites leave nothing); the text itself when tags are off.
    std::string GetParsedText() const;
    // The inline sprites in order: their names, or their indices as text for <sprite=n>.
    std::vector<std::string> InlineSprites() const;

    // The font's material as shared by every label that uses it.
    std::shared_ptr<engine::Material> fontSharedMaterial;
    // The label's own copy of the font's material, made on first use; changes to it touch this label only.
    std::shared_ptr<engine::Material> fontMaterial();
    void SetFontMaterial(std::shared_ptr<engine::Material> own);

    void DescribeForSnapshot(std::string& line) const override;

private:
    std::string text_;
    std::shared_ptr<engine::Material> ownMaterial_;
};

} // namespace platform
