#pragma once

#include "game/CoreLootboxFunctions.h"
#include "game/ILootbox.h"
#include "game/LootBoxType.h"
#include "lib/MinMaxInt.h"

#include <string>
#include <vector>

namespace vyr {

// A named box: its fixed cards and rarity slots. Plain ones (from remote configuration) have no extra
// or rewarded part, cannot be rerolled and are never timed.
class IGameController;

class BaseLootboxDefinition : public CoreLootboxFunctions, public ILootbox {
public:
    static constexpr const char* RecordName = "BaseLootboxDefinition";

    void HandleCardDrops(const LootDropTable& defaultTable, LootBoxResult& result,
                         GameContext& game) const override;
    int PremiumCount() const override { return 0; }
    int RVCount() const override { return 0; }
    bool RerollAllowed() const override { return false; }
    bool IsRVAllowed() const override { return false; }
    LootBoxType BoxType() const override { return boxType; }
    bool IsTimed() const override { return false; }
    // cardAmount with useCardDropAmount, else the amounts of every fixed card and rarity slot.
    virtual int Count() const;
    BigValue CalculateRerollPrice(const IRemoteSettings* remote, bool includePremium) const override;

    const std::string& ID() const override { return name; }
    const std::string& Name() const override { return name; }
    int BaseCount() const override { return Count(); }
    int PremiumAndBaseCount() const { return Count() + PremiumCount(); }
    // The rarity slots that promise more than a common card, never below 0.
    int CountFixedRarityCards() const;
    static bool CountsAsFixedRarity(CardRarity rarity);
    // The summed ranges of the medium-currency fixed cards (their amounts not applied). Defined with the
    // card setups (cards/LootboxMediumCurrencyRange.cpp).
    MinMaxInt GetPotentialMediumCurrencyDrop(const IGameController& gameController) const;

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
    // Fixed cards, then the rarity part (sets of like cards with useCardDropAmount).
    std::vector<DropResult> RollRegular(const LootDropTable& defaultTable, GameContext& game) const;
};

} // namespace vyr
