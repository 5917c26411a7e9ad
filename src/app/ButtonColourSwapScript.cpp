/*
 * Each frame, colours a button's base image and its listed children by whether the button is
 * interactable, using the components that Awake finds on its own object.
 */
#include "app/ButtonColourSwapScript.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "platform/RichText.h"

namespace vyr {

void ButtonColourSwapScript::Awake() {
    button = gameObject().GetComponent<engine::Button>();
    imageBase = gameObject().GetComponent<engine::Image>();
}

void ButtonColourSwapScript::Apply() {
    if (!button) {
        return;
    }
    const bool active = button->interactable();
    if (imageBase) {
        imageBase->SetColor(active ? ActiveBaseColour : InactiveBaseColour);
    }
    const engine::Color content = active ? ActiveContentColour : InactiveContentColour;
    for (const auto& child : children) {
        if (!child) {
            continue;
        }
        // Text wins: a child with both components has only its text coloured, and one with neither
        // is skipped.
        if (auto* label = child->GetComponent<platform::RichText>()) {
            label->SetColor(content);
        } else if (auto* image = child->GetComponent<engine::Image>()) {
            image->SetColor(content);
        }
    }
}

} // namespace vyr
