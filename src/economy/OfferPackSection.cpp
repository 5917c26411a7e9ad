/*
 * Shows one timed offer and carries it through its purchase. Setup asks the timeline for an offer
 * and whether it is already bought, applies the theme and starts the pack; the update repeats this
 * when the pack is not running. A buy goes from the pack to the purchaser, and the purchase
 * callback switches on purchased mode and starts a delayed sequence that consumes the entry, has
 * the timeline process it and clears the section. The current offer and the purchased flag are
 * shared by these steps and decide whether the section is visible.
 */
#include "economy/OfferPackSection.h"

#include "economy/IHandleIAP_Pack.h"
#include "economy/PackOffer.h"
#include "economy/Purchaser.h"
#include "economy/TimelineIAP.h"
#include "economy/UI_OfferPart.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/AppContext.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "game/UI_TargetedParticles.h"
#include "lib/DevLog.h"
#include "services/LocalizationChange.h"
#include "services/SetTextI2.h"

#include <exception>
#include <stdexcept>

namespace vyr {

void OfferPackSection::Initialize(IHandleIAP_Pack& host) {
    shopController_ = &host;
    if (vyr::IGameController* gc = host.GameController()) {
        GameBehaviour::Initialize(*gc);
    }
}

void OfferPackSection::Initialize(GameBehaviour& /*parent*/) {
    throw std::logic_error("Use Initialize(IOfferPacks parent) instead");
}

TimelineIAP* OfferPackSection::OfferController() const {
    // Null when there is no app context or it has no timeline, so callers test the result.
    const AppContext* app = AppContext::Current();
    return app != nullptr ? app->timelineIAP.get() : nullptr;
}

void OfferPackSection::Setup() {
    TimelineIAP* timeline = OfferController();
    if (timeline == nullptr) {
        return;
    }
    bool purchased = false;
    PendingPurchasePtr offer;
    timeline->GetOffer(purchased, offer);
    // Both fields are replaced before the validity check, so an invalid offer also displaces the
    // one shown before.
    isInPurchasedMode = purchased;
    currentOffer = offer;
    if (InvalidOffer() || !packOffer) {
        return;
    }
    // The store id is set and the theme applied before the pack is initialised with its callbacks.
    packOffer->offer = currentOffer->storeID;
    ApplyTheme();
    packOffer->Initialize(
        static_cast<IOfferPackSection&>(*this), [this](IAP_Pack& pack) { OnBuy(pack); },
        [this](IAP_Pack& pack) { OnPurchase(pack); });
    // An entry that was bought earlier goes straight to the success state instead of being put on
    // sale again.
    if (isInPurchasedMode) {
        packOffer->OnSuccesfullPurchase();
    }
}

void OfferPackSection::ApplyTheme() {
    // Copied outside the try block so that the error message can still name the offer.
    const std::string storeID = currentOffer ? currentOffer->storeID : std::string();
    try {
        const OfferSettings* visuals = ArtSettings().offers.GetVisuals(currentOffer->theme);
        if (visuals == nullptr) {
            DevLog::LogError(this, "offer is missing visuals: " + storeID);
            return;
        }
        if (setOfferTitle) {
            setOfferTitle->SetTerm("specialOffer");
        }
        if (offerBanner) {
            offerBanner->sprite = visuals->bannerSprite;
        }
        setBanner.Invoke(visuals->banner);
        setBannerHighlight.Invoke(visuals->bannerHighlight);
        setOfferEnds.Invoke(visuals->offerEnds);
        setShade1.Invoke(visuals->shade1);
        setShade2.Invoke(visuals->shade2);
        setShade3.Invoke(visuals->shade3);
        setShade4.Invoke(visuals->shade4);
    } catch (const std::exception& failure) {
        DevLog::LogError(this, "offer has error: " + storeID + "\n" + failure.what());
    }
}

bool OfferPackSection::CheckOfferVisibility() {
    // Purchased mode returns before the status is read, so a bought offer stays up even if its
    // time runs out during the wait.
    if (isInPurchasedMode) {
        return true;
    }
    const bool visible = currentOffer && currentOffer->status != PackOfferAvailability::TimedOut;
    // Compared with the object's own active flag, so the host is told about a change and not about
    // every update.
    if (visible != gameObject().activeSelf()) {
        if (shopController_ != nullptr) {
            shopController_->OnSectionVisibilityChanged(visible);
        }
        gameObject().SetActive(visible);
    }
    return visible;
}

void OfferPackSection::HandleUpdate() {
    if (!CheckOfferVisibility() || !packOffer) {
        return;
    }
    // A pack that has stopped is set up again here, and its own update then follows in the same
    // step.
    if (!packOffer->IsRunning()) {
        Setup();
    }
    packOffer->HandleUpdate();
}

void OfferPackSection::UpdateShopData() {
    if (!CheckOfferVisibility() || !packOffer || !currentOffer) {
        return;
    }
    packOffer->ShowOffer(currentOffer->storeID);
    packOffer->UpdateShopdata();
}

void OfferPackSection::OnBuy(IAP_Pack& pack) {
    // The callback is matched by address, so a pack other than this section's own buys nothing.
    if (&pack != packOffer.get() || !gameController) {
        return;
    }
    if (Purchaser* purchaser = gameController->PurchaserIAP()) {
        purchaser->Buy(pack);
    }
}

void OfferPackSection::OnPurchase(IAP_Pack& /*pack*/) {
    // The flag is set before the sequence starts, so a repeated callback in purchased mode does
    // not start a second one. The particles below are not covered by this guard.
    if (!isInPurchasedMode) {
        isInPurchasedMode = true;
        if (gameController) {
            gameController->StartCoroutine(
                PurchasedSequence(*this, currentOffer, OfferController(), purchasedAnimationTime));
        }
    }
    if (shopController_ == nullptr || !packOffer || !currentOffer) {
        return;
    }
    using PackType = IAPOfferPackData::PackType;
    const IAPOfferPackData& data = currentOffer->offer;
    // Only the two currencies have a particle system and a target. For other reward types both
    // pointers stay null and nothing is fired. The amount doubles as the particle count, so a part
    // with 50 gems passes 50.
    const auto fly = [this](const UI_OfferPart* part, PackType type, int amount) {
        UI_TargetedParticles* particles = nullptr;
        engine::Transform* target = nullptr;
        if (type == PackType::MediumCurrency) {
            particles = shopController_->ParticlesMediumCurrency();
            target = shopController_->TargetMediumCurrency();
        } else if (type == PackType::Gems) {
            particles = shopController_->ParticlesHardCurrency();
            target = shopController_->TargetHardCurrency();
        }
        if (particles != nullptr && part != nullptr && amount > 0) {
            particles->Fire(part->transform().position(), target, amount);
        }
    };
    fly(packOffer->partA.get(), data.valueTypeA, data.amountA);
    fly(packOffer->partB.get(), data.valueTypeB, data.amountB);
}

engine::Routine OfferPackSection::PurchasedSequence(engine::Ref<OfferPackSection> section,
                                                    PendingPurchasePtr offer,
                                                    engine::Ref<TimelineIAP> timeline, float wait) {
    // Real time, so a paused or slowed game does not hold back the grant.
    co_await engine::WaitForSecondsRealtime(wait);
    // Consumed before granted: a second sequence over the same entry finds it gone.
    if (timeline && offer && timeline->ConsumeBought(offer)) {
        timeline->ProcessPurchased(*offer);
    }
    // Tested after the wait because the section may have gone by then; the grant above does not
    // depend on it.
    if (section) {
        section->ForgetOffer();
    }
}

void OfferPackSection::ForgetOffer() {
    // The offer and the flag are cleared together. With the flag left on, CheckOfferVisibility
    // would go on reporting a section that has nothing to show.
    currentOffer = nullptr;
    isInPurchasedMode = false;
    gameObject().SetActive(false);
}

} // namespace vyr
