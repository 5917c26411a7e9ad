#pragma once

#include "cards/CoreLootboxFunctions.h"
#include "cards/LootBoxType.h"

#include <string>
#include <vector>

namespace vyr {

// A named box: its fixed cards and rarity slots. Plain ones (from remote configuration) have no extra
// or rewarded part, cannot be rerolled and are never timed.
class BaseLootboxDefinition : public CoreLootboxFunctions {
public:
    static constexpr const char* RecordName = "BaseLootboxDefinition";

    virtual int PremiumCount() const { return 0; }
    virtual int RVCount() const { return 0; }
    virtual bool RerollAllowed() const { return false; }
    virtual bool IsRVAllowed() const { return false; }
    virtual LootBoxType BoxType() const { return boxType; }
    virtual bool IsTimed() const { return false; }
    // cardAmount with useCardDropAmount, else the amounts of every fixed card and rarity slot.
    virtual int Count() const;

    const std::string& ID() const { return name; }
    const std::string& Name() const { return name; }
    int BaseCount() const { return Count(); }
    int PremiumAndBaseCount() const { return Count() + PremiumCount(); }

    template <class V>
    void Visit(V& v) {
        CoreLootboxFunctions::Visit(v);
        v("boxType", boxType);
        v("name", name);
        v("addCards", addCards);
        v("addRarities", addRarities);
    }

    LootBoxType boxType = LootBoxType::Beginner;
    // The box's unique key in the catalogue and its entry in the player's queue.
    std::string name;
    std::vector<DropCard> addCards;
    std::vector<DropRarity> addRarities;

protected:
    static int SumAmounts(const std::vector<DropCard>& cards, const std::vector<DropRarity>& rarities);
};

} // namespace vyr
