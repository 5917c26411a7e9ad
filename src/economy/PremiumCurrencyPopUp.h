#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/InfoPopup.h"

namespace engine {
class Button;
}

namespace vyr {

class particleAttractorMove;

// The first stage's popup that unlocks gems and grants the first free ones, once per player.
class PremiumCurrencyPopUp : public InfoPopup {
public:
    static constexpr const char* GainSource = "Tutorial";

    float delayClose = 0.5f;
    engine::Ref<particleAttractorMove> particleAttractor;
    engine::Ref<engine::Button> okButton;
    engine::DesignerEvent<int> onChangePremiumCurrency;
    engine::DesignerEvent<> onVisualizePremiumCurrency;

    PremiumCurrencyPopUp();

    void OpenPage() override;
    bool HandleBackButton() override;
    // The OK button: the flag and the gems are saved together, so no kill can keep one without the other.
    void ReceivePremiumUnlock();
    void CloseAndStartTutorial();
    void StartLootboxTutorial();

protected:
    void OnInitialize() override;
    engine::Routine _ShowInfoPopup() override;
};

} // namespace vyr
