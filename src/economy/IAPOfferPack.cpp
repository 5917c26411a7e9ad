/*
 * Presents one timed offer on a pack button and tracks how that offer stands. Setup copies the
 * section's offer and works out its multiplier, card counts and gems, which it sends out through
 * designer events. From then on HandleUpdate reads the status of the shared entry on each running
 * frame, turns it into the available and purchased flags, and either refreshes the countdown or
 * reports a purchase that was confirmed meanwhile. The box tallies at the top count extra cards by
 * rarity.
 */
#include "economy/IAPOfferPack.h"

#include "economy/IOfferPackSection.h"
#include "economy/Purchaser.h"
#include "economy/TimelineIAP.h"
#include "engine/GameObject.h"
#include "game/GameSettings.h"
#include "game/IAP_Catalog.h"
#include "game/IGameController.h"
#include "lib/DevLog.h"

namespace vyr {

namespace {

// The counter a rarity code counts on; none for the codes AddTo passes over.
int* CounterOf(OfferBoxMetaData& data, CardRarity rarity) {
    // The new and duplicate forms of a rarity share its counter: Common_New and Common_Duplicate
    // both land in countC, for instance.
    switch (rarity) {
    case CardRarity::Common:
    case CardRarity::Common_New:
    case CardRarity::Common_Duplicate:
        return &data.countC;
    case CardRarity::Rare:
    case CardRarity::Rare_New:
    case CardRarity::Rare_Duplicate:
        return &data.countR;
    case CardRarity::Epic:
    case CardRarity::Epic_New:
    case CardRarity::Epic_Duplicate:
        return &data.countE;
    case CardRarity::Legendary:
    case CardRarity::Legendary_New:
    case CardRarity::Legendary_Duplicate:
    case CardRarity::Legendary_NewOrDuplicate:
        return &data.countL;
    default:
        return nullptr;
    }
}

} // namespace

// ---- BoxMetaData

void OfferBoxMetaData::AddTo(CardRarity rarity, int amount) {
    // These two codes are dropped without a warning, whereas an unknown code further down is
    // warned about and still counted as common.
    if (rarity == CardRarity::DropTable_Tower_Duplicate || rarity == CardRarity::DropTable) {
        return;
    }
    int* counter = CounterOf(*this, rarity);
    if (counter == nullptr) {
        DevLog::LogWarning(nullptr, "BoxMetaData AddTo called with invalid rarity '" +
                                        EnumNameOrNumber(rarity) + "', returning common amount.");
        counter = &countC;
    }
    *counter += amount;
}

int OfferBoxMetaData::CountOf(CardRarity rarity) const {
    // The cast lets this const method share CounterOf; nothing is written through the pointer.
    // Drop table codes are not filtered here, so asking for one logs the warning and gives the
    // common count.
    const int* counter = CounterOf(const_cast<OfferBoxMetaData&>(*this), rarity);
    if (counter == nullptr) {
        DevLog::LogWarning(nullptr, "BoxMetaData CountOf called with invalid rarity '" +
                                        EnumNameOrNumber(rarity) + "', returning common amount.");
        return countC;
    }
    return *counter;
}

CardRarity OfferBoxMetaData::Highest() const {
    // Checked from the top down: countR 3 with countE 1 gives Epic, and an empty tally gives
    // Common.
    if (countL > 0) {
        return CardRarity::Legendary;
    }
    if (countE > 0) {
        return CardRarity::Epic;
    }
    if (countR > 0) {
        return CardRarity::Rare;
    }
    return CardRarity::Common;
}

// ---- set-up

void IAPOfferPack::Initialize(IOfferPackSection& parent, OnIAPPackAction onBuyClick,
                              OnIAPPackAction callback) {
    availability = PackOfferAvailability::NotYet;
    parentSection = &parent;
    // The pack id is INVALID because price and gems come from the offer. The base has to be
    // initialised before Setup, which needs the game controller to look up the boxes and
    // parentSection to find the offer.
    IAP_Pack::Initialize(parent.SectionBehaviour(), std::move(onBuyClick), std::move(callback),
                         IAP_GemPackID::INVALID);
    Setup();
}

void IAPOfferPack::ResetValues() {
    valueMultiplier = 1;
    cardsInChestA = 0;
    cardsInChestB = 0;
    specialCardAmount = 0;
    specialCardAmountB = 0;
    boxMetaDataA.reset();
    boxMetaDataB.reset();
    gemValue = 0;
    remoteOffer = nullptr;
    iapPackData.reset();
}

void IAPOfferPack::Setup() {
    // Clearing first matters because CalculateLootboxValue leaves the fields of a skipped part
    // alone, so a previous offer's counts would remain. Without an offer the values stay at their
    // defaults and no value event fires.
    ResetValues();
    remoteOffer = parentSection != nullptr ? parentSection->SectionOffer() : nullptr;
    if (!remoteOffer) {
        return;
    }
    iapPackData = remoteOffer->offer;
    if (offer.empty()) {
        offer = remoteOffer->storeID;
    }
    valueMultiplier = iapPackData->valueMultiplier;
    CalculateLootboxValue(*iapPackData);
    gemValue = iapPackData->GetGemValue();
    onSetValueMultiplier.Invoke(valueMultiplier);
    onSetSpecialCardAmount.Invoke(specialCardAmount);
    onSetCardsInChestAmount.Invoke(cardsInChestA + cardsInChestB);
    onSetGemValue.Invoke(gemValue);
}

void IAPOfferPack::CalculateLootboxValue(const IAPOfferPackData& data) {
    if (!gameController) {
        return;
    }
    const LootBoxData& boxes = GameSettings().lootboxes;
    // Pairs a part's box data with references to the members it fills, so one loop body serves
    // both A and B.
    struct Part {
        bool isLootbox;
        const std::string& box;
        int amount;
        int& cards;
        int& special;
        std::optional<BoxMetaData>& meta;
    };
    for (const Part& part : {Part{data.useLootbox(), data.lootboxA.lootbox, data.amountA, cardsInChestA,
                                  specialCardAmount, boxMetaDataA},
                             Part{data.useAnotherLootbox(), data.lootboxB.lootbox, data.amountB,
                                  cardsInChestB, specialCardAmountB, boxMetaDataB}}) {
        const BaseLootboxDefinition* definition = part.isLootbox ? boxes.FindBox(part.box) : nullptr;
        if (definition == nullptr) {
            continue;
        }
        // Counts cover the whole amount: a box with 10 base cards and 1 of fixed rarity, with an
        // amount of 3, gives 30 cards and 3 special ones.
        part.cards = definition->BaseCount() * part.amount;
        part.special = definition->CountFixedRarityCards() * part.amount;
        // One box's extras: the drawing shows a single box.
        part.meta.emplace();
        for (const auto& extra : definition->addRarities) {
            part.meta->AddTo(extra.rarity, extra.amount);
        }
    }
}

// ---- per frame

void IAPOfferPack::HandleUpdate() {
    IAP_Pack::HandleUpdate();
    if (IsRunning()) {
        UpdateState();
    }
}

bool IAPOfferPack::UpdateState() {
    if (!remoteOffer) {
        return false;
    }
    const bool changed = SetState(remoteOffer->status);
    HandleAvailability();
    return changed;
}

bool IAPOfferPack::SetState(PackOfferAvailability state) {
    // Compared before storing, or the result would be false on every call. The flag events below
    // fire whether or not the state changed.
    const bool changed = state != availability;
    availability = state;
    switch (state) {
    case PackOfferAvailability::Available:
    case PackOfferAvailability::BonusTime:
        setIsAvailable.Invoke(true);
        setIsPurchased.Invoke(false);
        break;
    case PackOfferAvailability::Purchased:
        setIsAvailable.Invoke(availableIfPurchased);
        setIsPurchased.Invoke(true);
        break;
    default:
        setIsAvailable.Invoke(false);
        setIsPurchased.Invoke(false);
        break;
    }
    return changed;
}

void IAPOfferPack::HandleAvailability() {
    if (availability == PackOfferAvailability::Available ||
        availability == PackOfferAvailability::BonusTime) {
        UpdateTimer();
        return;
    }
    // A confirmation that arrived while the offer is on screen: the shared entry is marked bought.
    if (availability == PackOfferAvailability::Purchased && parentSection != nullptr &&
        !parentSection->IsInPurchasedMode() && parentSection->SectionOffer()) {
        // Runs again on each update until the section reports purchased mode, so the section has
        // to enter that mode or the purchase callback repeats.
        OnSuccesfullPurchase();
    }
}

void IAPOfferPack::UpdateTimer() {
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);
    }
    const TimelineIAP* timeline = gameController ? gameController->TimelineIAP() : nullptr;
    onChangePackTimer.Invoke(timeline != nullptr ? timeline->GetRemainingOfferTime() : std::string());
}

void IAPOfferPack::OnSuccesfullPurchase() {
    // Set before the base call, so the purchase callback already finds the pack marked as
    // purchased.
    SetState(PackOfferAvailability::Purchased);
    IAP_Pack::OnSuccesfullPurchase();
}

// ---- values

std::string IAPOfferPack::GetCost(Purchaser& store) const {
    return store.GetLocalizedPrice(IAP_Catalog::GetStoreID(offer));
}

int IAPOfferPack::GemValue() const {
    // Without an offer the base value applies, which is 0 while the pack id is INVALID.
    if (!offer.empty() && iapPackData) {
        return iapPackData->GetGemValue();
    }
    return IAP_Pack::GemValue();
}

} // namespace vyr
