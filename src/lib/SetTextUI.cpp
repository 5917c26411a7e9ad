/*
 * Writes text and colour to a plain label after the base step has had its chance to activate the
 * object. Without a label, a colour is dropped silently.
 */
#include "lib/SetTextUI.h"

#include "lib/DevLog.h"

namespace vyr {

void SetTextUI::SetTextNoFormat(const std::string& text) {
    SetTextCore::SetTextNoFormat(text);
    if (engine::Text* label = textUI.get()) {
        label->SetText(text);
    } else {
        DevLog::LogError(this, "[SetText] " + Name() + " has no label to write to.");
    }
}

void SetTextUI::SetColor(const engine::Color& color) {
    if (engine::Text* label = textUI.get()) {
        label->SetColor(color);
    }
}

} // namespace vyr
