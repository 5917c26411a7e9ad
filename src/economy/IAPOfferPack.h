#pragma once

#include "economy/IAP_Pack.h"
#include "economy/TimelineIAPState.h"
#include "engine/DesignerEvent.h"
#include "game/CardRarity.h"
#include "game/OfferBoxMetaData.h"

#include <optional>
#include <string>

namespace vyr {

class IOfferPackSection;

// The buy button of a timed offer: the parts' values, the price, the remaining time and the purchase
// state of the offer its section shows.
class IAPOfferPack : public IAP_Pack {
public:
    using BoxMetaData = OfferBoxMetaData;

    engine::DesignerEvent<std::string> setTitle;
    engine::DesignerEvent<bool> setIsAvailable;
    engine::DesignerEvent<bool> setIsPurchased;
    engine::DesignerEvent<std::string> onChangePackTimer;
    engine::DesignerEvent<int> onSetGemValue;
    engine::DesignerEvent<int> onSetValueMultiplier;
    engine::DesignerEvent<int> onSetCardsInChestAmount;

    // Whether the button keeps its available look once bought.
    bool availableIfPurchased = true;
    // The catalogue id text of the selling product.
    std::string offer;
    PackOfferAvailability availability = PackOfferAvailability::NotYet;
    int valueMultiplier = 1;
    int cardsInChestA = 0;
    int cardsInChestB = 0;
    int specialCardAmountB = 0;
    std::optional<BoxMetaData> boxMetaDataA;
    std::optional<BoxMetaData> boxMetaDataB;
    int gemValue = 0;
    IOfferPackSection* parentSection = nullptr;
    PendingPurchasePtr remoteOffer;
    std::optional<IAPOfferPackData> iapPackData;

    virtual void Initialize(IOfferPackSection& parent, OnIAPPackAction onBuyClick, OnIAPPackAction callback);
    using IAP_Pack::Initialize;

    // Per frame while running: the store availability, then the offer's state.
    void HandleUpdate() override;
    int GemValue() const override;
    std::string GetCost(Purchaser& store) const override;
    void OnSuccesfullPurchase() override;

    // Shows the shared entry's state; true when it changed.
    virtual bool UpdateState();
    virtual void UpdateTimer();
    virtual void HandleAvailability();
    // Reads the section's offer and fires the value events.
    virtual void Setup();
    virtual void CalculateLootboxValue(const IAPOfferPackData& data);
    // Stores the state and fires the two flag events; true when it differs from the previous one.
    bool SetState(PackOfferAvailability state);
    void UpdateGemCount() { UpdateGemValue(GemValue()); }

private:
    void ResetValues();
};

} // namespace vyr
