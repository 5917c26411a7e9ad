#pragma once

#include "engine/Ref.h"
#include "lib/SetTextCore.h"
#include "platform/RichText.h"

namespace vyr {

// A text setter that writes into a rich-text label.
class SetTextMeshPro : public SetTextCore {
public:
    engine::Ref<platform::RichText> textMesh;

    void SetTextNoFormat(const std::string& text) override;
    void SetColor(const engine::Color& color) override;
};

} // namespace vyr
