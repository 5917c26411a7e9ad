#pragma once

#include "app/InfoPopup.h"
#include "economy/CurrencyType.h"

#include <cstdint>

namespace vyr {

// The shop page (resident): lootboxes, medium currency and gems.
class UI_Shop : public InfoPopup {
public:
    enum class FocusOn : std::int32_t { None = 0, Lootboxes = 1, MediumCurrency = 2, Gems = 3 };

    // Seconds before the gem counter shows a gain.
    float delayPremiumCurrencyGain = 0.6f;
    FocusOn focus = FocusOn::None;
    // The section the content was last moved to.
    FocusOn scrolledTo = FocusOn::None;

    // The queued opening without a focus.
    void RequestPage() override;
    // The shop opens stacked only with a focus.
    void ShowModal(bool /*hideUI*/) override {}
    virtual void ShowModal(bool hideUI, FocusOn focusMode);
    // Moves the content to the gems section for Hard, the medium-currency section for Medium.
    virtual void CantAfford(CurrencyType currencyType);
};

} // namespace vyr
