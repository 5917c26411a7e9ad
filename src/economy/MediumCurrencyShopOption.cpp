/*
 * Shows one gem-priced medium-currency pack and passes its purchase on. The pack's data is looked
 * up by type at initialisation; a click plays the button sound and hands this option to the shop
 * section, which carries out the purchase.
 */
#include "economy/MediumCurrencyShopOption.h"

#include "economy/IHandleIAP_Pack.h"
#include "economy/MediumCurrencyShopSection.h"
#include "engine/Button.h"
#include "game/GameSettings.h"
#include "lib/SetTextCore.h"
#include "services/AudioController.h"

namespace vyr {

void MediumCurrencyShopOption::OnInitialize() {
    const MediumCurrencyPackData* pack = GameSettings().MediumCurrency().TryGetPackData(packType);
    // Holds its own copy of the pack. A type without pack data leaves it empty: the texts keep
    // their content and Amount gives the default BigValue.
    data = pack != nullptr ? std::optional<MediumCurrencyPackData>(*pack) : std::nullopt;
    if (data) {
        if (mediumCurrencyGainText) {
            mediumCurrencyGainText->SetText(data->mediumCurrencyGain.ToString());
        }
        if (premiumCurrencyCostText) {
            premiumCurrencyCostText->SetText(data->hardCurrencyPrice.ToString());
        }
    }
    // The flag keeps a repeated initialisation from adding a second listener, which would start
    // two purchases per click.
    if (button && !buttonHooked_) {
        button->onClick.AddListener(this, &MediumCurrencyShopOption::BuyMediumCurrency);
        buttonHooked_ = true;
    }
}

BigValue MediumCurrencyShopOption::Amount() const {
    return data ? data->mediumCurrencyGain : BigValue();
}

engine::Transform* MediumCurrencyShopOption::ParticleSpawnOrigin() const {
    return premiumCurrencyCostText ? &premiumCurrencyCostText->transform() : nullptr;
}

engine::Transform* MediumCurrencyShopOption::ParticleTarget() const {
    // The target belongs to the screen hosting the section, so without a section or host there is
    // none.
    const IHandleIAP_Pack* host = shopSection ? shopSection->ShopController() : nullptr;
    return host != nullptr ? host->TargetMediumCurrency() : nullptr;
}

void MediumCurrencyShopOption::BuyMediumCurrency() {
    if (const vyr::AudioController* audio = audioController()) {
        audio->PlayButtonSound();
    }
    if (shopSection) {
        shopSection->BuyMediumCurrency(*this);
    }
}

} // namespace vyr
