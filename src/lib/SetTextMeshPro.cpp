/*
 * Writes text and colour to a rich-text label. The base step runs first, so the object may be
 * activated even without a label; only a text write logs that absence.
 */
#include "lib/SetTextMeshPro.h"

#include "lib/DevLog.h"

namespace vyr {

void SetTextMeshPro::SetTextNoFormat(const std::string& text) {
    SetTextCore::SetTextNoFormat(text);
    if (platform::RichText* label = textMesh.get()) {
        label->SetText(text);
    } else {
        DevLog::LogError(this, "[SetText] " + Name() + " has no label to write to.");
    }
}

void SetTextMeshPro::SetColor(const engine::Color& color) {
    if (platform::RichText* label = textMesh.get()) {
        label->SetColor(color);
    }
}

} // namespace vyr
