#pragma once

#include "engine/Ref.h"
#include "engine/Text.h"
#include "lib/SetTextCore.h"

namespace vyr {

// A text setter that writes into a plain UI label.
class SetTextUI : public SetTextCore {
public:
    engine::Ref<engine::Text> textUI;

    void SetTextNoFormat(const std::string& text) override;
    void SetColor(const engine::Color& color) override;
};

} // namespace vyr
