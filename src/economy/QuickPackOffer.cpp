#include "economy/QuickPackOffer.h"

#include "app/AppController.h"
#include "economy/OfferPackSection.h"
#include "economy/Purchaser.h"
#include "economy/TimelineIAP.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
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
    const AppController* app = BaseAppController::Instance();
    return app != nullptr ? app->timelineIAP.get() : nullptr;
}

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
    if (!offerPackSection || offerPackSection->InvalidOffer()) {
        ForceClose();
        return;
    }
    InfoPopup::OpenPage();
    offerPackSection->gameObject().SetActive(true);
    if (offerPackSection->IsInPurchasedMode()) {
        // Shown until granted: the popup runs the grant, the section only shows it.
        ShowExit(false);
        StartCoroutine(OfferPackSection::PurchasedSequence(*offerPackSection, offerPackSection->Offer(),
                                                           offerController(),
                                                           offerPackSection->purchasedAnimationTime));
    } else {
        ShowExit(true);
    }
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
    while (gameObject().activeInHierarchy()) {
        co_await engine::WaitForSeconds(1.0f);
        if (!offerPackSection || !offerPackSection->CheckOfferVisibility()) {
            Close();
            co_return;
        }
        if (offerPackSection->IsInPurchasedMode()) {
            ShowExit(false);
            continue;
        }
        if (isRequested) {
            ShowExit(true);
        }
        const TimelineIAP* timeline = offerController();
        if (timeline == nullptr || (!timeline->IsOfferActive() && !timeline->HasPurchase())) {
            Close();
            co_return;
        }
        offerPackSection->HandleUpdate();
    }
}

} // namespace vyr
