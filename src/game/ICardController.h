#pragma once

#include "game/CardID.h"
#include "game/CardRarity.h"
#include "game/CardType.h"
#include "game/GameBehaviour.h"
#include "game/TowerType.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace vyr {

class BigValue;
class CardState;
struct AddCardCurrencyResult;
struct DropResult;
class TowerCardState;
struct MaxStats;

// The card collection as the towers and the tutorial see it: the active tower slots, the decoding of
// identities, and the questions they ask of the owned cards. The card controller of cards/ fills it.
class ICardController : public GameBehaviour {
public:
    using TowerCardStatePtr = std::shared_ptr<TowerCardState>;

    static constexpr std::size_t SlotCount = 4;

    // Filled slots are contiguous from slot 0, hold owned tower cards, never two of one family.
    std::array<TowerCardStatePtr, SlotCount> activeSlots;

    // Decoding identities.
    static CardType GetCardType(CardID id);
    static bool IsTowerCard(CardID id) { return GetCardType(id) == CardType::TOWER; }
    // The family digit of a tower card; NONE for every other identity.
    static TowerType GetTowerType(CardID id);
    // By number; an identity outside 100000..499999 is logged as an error and read as Common.
    static CardRarity GetRarity(CardID id);
    // By the first letter of the identity's text.
    static CardRarity GetCardRarity(CardID id);

    virtual bool HasCard(CardID id) const = 0;
    // Always a state for an identity that is not a tower card (without a saved record when not owned).
    virtual std::shared_ptr<CardState> GetCardState(CardID id) = 0;
    virtual void AddCard(CardID id) = 0;
    virtual AddCardCurrencyResult AddCards(std::span<const DropResult> drops) = 0;
    virtual void SetFallbackCards(CardID random, CardID newCard, CardID duplicate) = 0;
    virtual void SetCollectionDirty() = 0;
    // The shown level: 1 without the roulette card.
    virtual int GetRouletteLevel() const = 0;
    virtual const MaxStats& GetMaxStats(TowerType type) const = 0;
    virtual float multiplierStatisticCard() const = 0;

    // Active slots.
    bool HasActiveCard(TowerType type) const { return GetActiveIndexFor(type) >= 0; }
    virtual int GetActiveIndexFor(TowerType type) const = 0;
    virtual TowerCardStatePtr GetActiveSlot(TowerType type) const = 0;
    // A placed tower's card: the slot at its index when it has one, else the slot of its legacy family,
    // else slot 0.
    virtual TowerCardStatePtr GetActiveSlot(int typeIndex, TowerType typeOld) const = 0;

    // The medium currency card upgrades are paid with: false without the currency controller.
    virtual bool CanAffordUpgrade(const BigValue& amount) const = 0;
    // Spends it for an upgrade of a card of that rarity.
    virtual void SpendOnUpgrade(const BigValue& amount, const std::string& rarity) = 0;
};

} // namespace vyr
