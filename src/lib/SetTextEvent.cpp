/*
 * Runs the base step, which may activate the object, before listeners receive the text.
 */
#include "lib/SetTextEvent.h"

namespace vyr {

void SetTextEvent::SetTextNoFormat(const std::string& text) {
    SetTextCore::SetTextNoFormat(text);
    onTextChange.Invoke(text);
}

void SetTextEvent::SetColor(const engine::Color& color) {
    onColorChange.Invoke(color);
}

} // namespace vyr
