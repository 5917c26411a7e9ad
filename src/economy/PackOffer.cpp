/*
 * Fills the buy button of a timed offer and its two parts with data and art. ShowOffer is the way
 * in: it switches the object on and runs Setup when the offer id changes. Setup runs the base
 * set-up first and works on from the inherited iapPackData, remoteOffer and valueMultiplier,
 * giving up early when the data or the art is absent. A standard exception thrown on the way is
 * logged and goes no further.
 */
#include "economy/PackOffer.h"

#include "economy/UI_OfferPart.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/ArtSettings.h"
#include "lib/DevLog.h"
#include "lib/SetTextCore.h"

#include <exception>

namespace vyr {

void PackOffer::OnInitialize() {
    IAPOfferPack::OnInitialize();
    for (const engine::Ref<UI_OfferPart>& part : {partA, partB}) {
        if (part) {
            part->Initialize(static_cast<GameBehaviour&>(*this));
        }
    }
}

void PackOffer::ShowOffer(const std::string& activeOffer) {
    if (activeOffer.empty()) {
        return;
    }
    gameObject().SetActive(true);
    // Showing the current id again only switches the object back on. The new id is stored before
    // Setup, which takes no argument and names it in its error line.
    if (activeOffer != offer) {
        offer = activeOffer;
        Setup();
    }
}

void PackOffer::Setup() {
    try {
        offerArt = gameController ? &ArtSettings().offers : nullptr;
        IAPOfferPack::Setup();
        if (!iapPackData || offerArt == nullptr) {
            return;
        }
        if (setValueMultiplier) {
            setValueMultiplier->gameObject().SetActive(valueMultiplier > 1);
            if (valueMultiplier > 1) {
                setValueMultiplier->SetText(valueMultiplier);
            }
        }
        // Without a remote offer there is no theme to read, so the Starter look is used, and
        // further down the parts get the card amounts instead of box data.
        const OfferSettings* visuals = remoteOffer ? offerArt->GetVisuals(remoteOffer->theme)
                                                   : offerArt->GetVisuals(OfferThemes::Starter);
        if (visuals == nullptr) {
            DevLog::LogWarning(this, "Offer Visuals is null ");
            return;
        }
        if (remoteOffer) {
            if (partA) {
                partA->Setup(*iapPackData, *visuals, boxMetaDataA, UI_OfferPart::OfferPartID::A);
            }
            if (partB) {
                partB->Setup(*iapPackData, *visuals, boxMetaDataB, UI_OfferPart::OfferPartID::B);
            }
        } else {
            if (partA) {
                partA->SetupA(*iapPackData, *visuals, UI_OfferPart::OfferVisualType::Normal,
                              specialCardAmount);
            }
            if (partB) {
                partB->SetupB(*iapPackData, *visuals, UI_OfferPart::OfferVisualType::Normal,
                              specialCardAmountB);
            }
        }
        if (buttonImage && !visuals->buttonSprite.empty()) {
            OverrideNormalButtonSprite(visuals->buttonSprite);
            UpdatePurchasingAvailableVisuals();
        }
    } catch (const std::exception& failure) {
        DevLog::LogError(this, "PackOffer has error: " + offer + "\n" + failure.what());
    }
}

} // namespace vyr
