#pragma once

#include "economy/IOfferPackSection.h"
#include "economy/TimelineIAPState.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/GameBehaviour.h"
#include "lib/TypedEvents.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vyr {

class IAP_Pack;
class IHandleIAP_Pack;
class PackOffer;
class SetTextI2;
class TimelineIAP;
struct OfferSettings;

// The timed offer's section, at the top of the shop and in the offer popup. A bought offer is shown for a
// few seconds (purchased mode) and then handed to the timeline to be granted.
class OfferPackSection : public GameBehaviour, public IOfferPackSection {
public:
    engine::Ref<PackOffer> packOffer;
    engine::Ref<engine::Image> offerBanner;
    engine::Ref<SetTextI2> setOfferTitle;
    engine::Ref<engine::Text> textTitle;
    // The offer shown.
    PendingPurchasePtr currentOffer;
    bool isInPurchasedMode = false;
    // Seconds of real time a bought offer shows before it is granted.
    float purchasedAnimationTime = 3.0f;
    ColorEvent setBanner;
    ColorEvent setBannerHighlight;
    ColorEvent setOfferEnds;
    ColorEvent setShade1;
    ColorEvent setShade2;
    ColorEvent setShade3;
    ColorEvent setShade4;

    IHandleIAP_Pack* ShopController() const { return shopController_; }
    void Initialize(IHandleIAP_Pack& host);
    // Refused: the section needs its host.
    void Initialize(GameBehaviour& parent) override;
    // The timeline's waiting bought entry (purchased mode), else its current offer; themed and handed to
    // the pack.
    void Setup();
    // When visible: set up again if the pack does not run, then the pack's work.
    void HandleUpdate() override;
    // When visible: the pack shows the offer and its shop data.
    void UpdateShopData();
    // Purchased mode counts as visible; otherwise an offer that has not timed out. The host hears of a
    // change and the section shows or hides.
    bool CheckOfferVisibility();
    // No offer or one without a store id.
    bool InvalidOffer() const { return !currentOffer || currentOffer->storeID.empty(); }
    const PendingPurchasePtr& Offer() const { return currentOffer; }
    TimelineIAP* OfferController() const;
    // The pack's purchase callback: purchased mode with its grant sequence, and the parts' particles.
    void OnPurchase(IAP_Pack& pack);
    // The pack's buy button: the purchase controller buys the offer.
    void OnBuy(IAP_Pack& pack);

    GameBehaviour& SectionBehaviour() override { return *this; }
    PendingPurchasePtr SectionOffer() const override { return currentOffer; }
    bool IsInPurchasedMode() const override { return isInPurchasedMode; }

    // After the wait: consumed and granted once, then the section forgets the offer; runs on the game
    // controller, so it ends also when the section is gone.
    static engine::Routine PurchasedSequence(engine::Ref<OfferPackSection> section, PendingPurchasePtr offer,
                                             engine::Ref<TimelineIAP> timeline, float wait);

protected:
    void OnInitialize() override {}

private:
    void ApplyTheme();
    void ForgetOffer();
    IHandleIAP_Pack* shopController_ = nullptr;
};

} // namespace vyr
