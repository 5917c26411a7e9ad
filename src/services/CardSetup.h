#pragma once

#include "game/CardID.h"
#include "game/CardRarity.h"
#include "game/CardType.h"
#include "services/ItemType.h"

#include <string>

namespace vyr {

// The designers' definition of one card; tower, ally and item definitions derive from it.
class CardSetup {
public:
    static constexpr const char* RecordName = "CardSetup";

    CardSetup() = default;
    CardSetup(const CardSetup&) = default;
    CardSetup& operator=(const CardSetup&) = default;
    virtual ~CardSetup() = default;

    // The definition's own kind (NONE here); a card state's kind comes from its identity instead.
    virtual vyr::CardType CardType() const { return vyr::CardType::NONE; }

    // cardID / 100000 when that is 1..4, else Common.
    CardRarity Rarity() const;
    int ID() const { return static_cast<int>(cardID); }
    bool NotATower() const { return GetCardType(cardID) != vyr::CardType::TOWER; }

    // The name of overrideNameWith when set, else of cardID.
    std::string GetLocalizationKey() const;
    std::string nameKey() const { return GetLocalizationKey() + "Name"; }
    std::string infoKey() const { return GetLocalizationKey() + "Info"; }
    std::string LocalizedName() const;
    std::string LocalizedInfo() const;
    // The item card's kind; None for every other definition.
    vyr::ItemType GetItemType() const;

    template <class V>
    void Visit(V& v) {
        v("stageUnlock", stageUnlock);
        v("stageUnlockB", stageUnlockB);
        v("defaultHidden", defaultHidden);
        v("lootboxDropable", lootboxDropable);
        v("cardID", cardID);
        v("cardVisual", cardVisual);
        v("overrideNameWith", overrideNameWith);
    }

    int stageUnlock = 0;
    int stageUnlockB = 0;
    bool defaultHidden = false;
    bool lootboxDropable = true;
    CardID cardID = CardID::INVALID;
    std::string cardVisual; // sprite id
    CardID overrideNameWith = CardID::INVALID;
};

} // namespace vyr
