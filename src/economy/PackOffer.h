#pragma once

#include "economy/IAPOfferPack.h"
#include "engine/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace vyr {

class SetTextCore;
class UI_OfferPart;
struct OfferArtSettingsObject;

// The buy button of the timed offer with its two parts, themed by the offer art.
class PackOffer : public IAPOfferPack {
public:
    const OfferArtSettingsObject* offerArt = nullptr;
    engine::Ref<UI_OfferPart> partA;
    engine::Ref<UI_OfferPart> partB;
    engine::Ref<engine::Text> textEndsIn;
    engine::Ref<engine::Text> textBuyButton;
    engine::Ref<SetTextCore> setValueMultiplier;

    // Shown for an id, set up again when it differs from the current one.
    void ShowOffer(const std::string& activeOffer);
    // The base set-up, the value multiplier, the two parts and the button's look.
    void Setup() override;

protected:
    // The two parts read the art through the game as the pack does.
    void OnInitialize() override;
};

} // namespace vyr
