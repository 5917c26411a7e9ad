#pragma once

#include "engine/Color.h"
#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "lib/SetTextCore.h"
#include "platform/Localization.h"

#include <optional>
#include <string>
#include <string_view>

namespace vyr {

// A localized label: it shows its term's translation, and a text set on it is the translation's "value"
// parameter. Without a translation the label keeps what it showed.
class SetTextI2 : public SetTextCore {
public:
    static constexpr const char* I2_ValueToken1 = "value";

    // The label's localizer, set with the scene; it writes into textUI.
    platform::Localizer localize;
    engine::Ref<engine::Text> textUI;
    // The current value of the "value" parameter.
    std::string parameter1;
    engine::DesignerEvent<engine::Color> onColor;

    SetTextI2();

    // Only a term that has a translation and a name replaces the localizer's term.
    void SetTerm(const std::string& term);
    std::string FormatValue(const FormatArg& value) override;
    void SetTextNoFormat(const std::string& text) override;
    void ValidateStringFormat() override {}
    void SetColor(const engine::Color& color) override { onColor.Invoke(color); }
    // parameter1 for "value"; none for any other name.
    std::optional<std::string> GetParameterValue(std::string_view name) const;
};

} // namespace vyr
