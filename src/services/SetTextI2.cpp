#include "services/SetTextI2.h"

namespace vyr {

SetTextI2::SetTextI2() {
    localize.parameters = [this](std::string_view name) { return GetParameterValue(name); };
    localize.target = [this](const std::string& text) {
        if (engine::Text* label = textUI.get()) {
            label->SetText(text);
        }
    };
}

void SetTextI2::SetTerm(const std::string& term) {
    if (!term.empty() && platform::Localization::GetTranslation(term)) {
        localize.SetTerm(term);
        // Shown at once, as the label's localizer does when its term changes: a term set without a value
        // (a unit, a name) is never left unwritten.
        localize.OnLocalize();
    }
}

std::string SetTextI2::FormatValue(const FormatArg& value) {
    return value.Format({}, TextFormat::Display());
}

void SetTextI2::SetTextNoFormat(const std::string& text) {
    SetTextCore::SetTextNoFormat(text);
    parameter1 = text;
    localize.OnLocalize();
}

std::optional<std::string> SetTextI2::GetParameterValue(std::string_view name) const {
    if (name == I2_ValueToken1) {
        return parameter1;
    }
    return std::nullopt;
}

} // namespace vyr
