#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/MediumCurrencyPackData.h"
#include "lib/BigValue.h"

#include <optional>

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace vyr {

class MediumCurrencyShopSection;
class SetTextCore;

// One medium-currency pack bought with gems: its gain, its gem price and its button.
class MediumCurrencyShopOption : public GameBehaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<SetTextCore> mediumCurrencyGainText;
    engine::Ref<SetTextCore> premiumCurrencyCostText;
    MediumCurrencyPackType packType = MediumCurrencyPackType::INVALID;
    engine::Ref<MediumCurrencyShopSection> shopSection;
    // The pack of its type from the settings, looked up at initialisation.
    std::optional<MediumCurrencyPackData> data;

    // The pack's gain; 0 without data.
    BigValue Amount() const;
    engine::Transform* ParticleSpawnOrigin() const;
    engine::Transform* ParticleTarget() const;
    // The button: the click sound, then the section buys this pack.
    void BuyMediumCurrency();

protected:
    void OnInitialize() override;

private:
    bool buttonHooked_ = false;
};

} // namespace vyr
