#pragma once

#include "lib/SetTextCore.h"
#include "lib/TypedEvents.h"

namespace vyr {

// A text setter that hands the text (and colours) to designer events.
class SetTextEvent : public SetTextCore {
public:
    StringEvent onTextChange;
    ColorEvent onColorChange;

    void SetTextNoFormat(const std::string& text) override;
    void SetColor(const engine::Color& color) override;
};

} // namespace vyr
