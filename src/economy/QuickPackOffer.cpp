/*
 * Shows one timed offer, or a bought one that still waits for its grant, as a popup. Opening
 * refreshes the offer section first, gives up if there is nothing valid to show, and starts the
 * grant when the section is in purchased mode. A routine then looks at the section and the
 * timeline once a second and closes the page when the offer has run out.
 */
#include "economy/QuickPackOffer.h"

#include "economy/OfferPackSection.h"
#include "economy/Purchaser.h"
#include "economy/TimelineIAP.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "game/AppContext.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "services/AudioController.h"

namespace vyr {

void QuickPackOffer::OnInitialize() {
    InfoPopup::OnInitialize();
    if (hugePackParticle) {
        hugePackParticle->gameObject().SetActive(false);
    }
    if (offerPackSection) {
        offerPackSection->Initialize(static_cast<IHandleIAP_Pack&>(*this));
    }
}

TimelineIAP* QuickPackOffer::offerController() const {
    const AppContext* app = AppContext::Current();
    return app != nullptr ? app->timelineIAP.get() : nullptr;
}

// True means the popup must keep waiting. A missing game controller or info UI counts as no reason
// to wait.
bool QuickPackOffer::WaitForConditions() const {
    if (InfoPopup::WaitForConditions()) {
        return true;
    }
    if (gameController && gameController->HasLootboxToOpen()) {
        return true;
    }
    const IInfoScript* info = InfoUI();
    return info != nullptr && info->ShouldHoldLevelUp();
}

void QuickPackOffer::ShowExit(bool shown) {
    if (buttonExit && buttonExit->gameObject().activeSelf() != shown) {
        buttonExit->gameObject().SetActive(shown);
    }
}

void QuickPackOffer::OpenPage() {
    Purchaser::lastOpenedFrom = "PopUP";
    if (offerPackSection) {
        offerPackSection->Setup();
    }
    // Asked after Setup has refreshed the section. Past this check offerPackSection is known to be
    // set, so the code below uses it without testing.
    if (!offerPackSection || offerPackSection->InvalidOffer()) {
        ForceClose();
        return;
    }
    InfoPopup::OpenPage();
    offerPackSection->gameObject().SetActive(true);
    if (offerPackSection->IsInPurchasedMode()) {
        // The grant runs on the game controller, as for an offer bought on this page: a player may
        // close the page while it shows what was bought, and the grant still comes once.
        engine::Routine grant =
            OfferPackSection::PurchasedSequence(*offerPackSection, offerPackSection->Offer(),
                                                offerController(), offerPackSection->purchasedAnimationTime);
        if (gameController) {
            gameController->StartCoroutine(std::move(grant));
        } else {
            StartCoroutine(std::move(grant));
        }
    }
    ShowExit(true);
    StartCoroutine(_Countdown());
    AudioController::PlayPopupSound(AudioController::PopUpSoundType::Offer);
}

void QuickPackOffer::ShowModal(bool /*required*/, bool showBackground) {
    if (background) {
        background->SetActive(showBackground);
    }
    InfoPopup::ShowModal(false);
}

engine::Routine QuickPackOffer::_Countdown() {
    // The first check comes a second after opening, and the loop ends by itself once the popup is
    // no longer active in the hierarchy.
    while (gameObject().activeInHierarchy()) {
        co_await engine::WaitForSeconds(1.0f);
        if (!offerPackSection || !offerPackSection->CheckOfferVisibility()) {
            Close();
            co_return;
        }
        // Until its grant the bought offer stays shown, with the way out.
        if (isRequested || offerPackSection->IsInPurchasedMode()) {
            ShowExit(true);
        }
        // A bought offer skips the timeline check below, so its page stays open even if no offer
        // is running any more.
        if (offerPackSection->IsInPurchasedMode()) {
            continue;
        }
        const TimelineIAP* timeline = offerController();
        // An expired offer alone does not close the page: a purchase still held in the bought list
        // keeps it open.
        if (timeline == nullptr || (!timeline->IsOfferActive() && !timeline->HasPurchase())) {
            Close();
            co_return;
        }
        offerPackSection->HandleUpdate();
    }
}

} // namespace vyr
