#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"

namespace engine {
class Button;
}

namespace vyr {

// The popup that introduces the medium currency during the card-upgrade tutorial (lazily loaded).
class UI_MediumCurrency : public InfoPopup {
public:
    static constexpr float HandDelay = 0.5f;

    engine::Ref<engine::Button> continueButton;

    UI_MediumCurrency();
    bool BlockForTutorial() const override;
    void OpenPage() override;
    // The continue button.
    void Close() override;
    void PointAtContinue();
};

} // namespace vyr
