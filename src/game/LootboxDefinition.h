#pragma once

#include "game/BaseLootboxDefinition.h"

namespace vyr {

// A box set up with the settings, with its extra part and its rewarded-video part.
class LootboxDefinition : public BaseLootboxDefinition {
public:
    static constexpr const char* RecordName = "LootboxDefinition";
    static constexpr const char* TimedBoxSuffix = "_Timed";

    int PremiumCount() const override { return SumAmounts(addCardsPremium, addRaritiesPremium); }
    int RVCount() const override { return SumAmounts(addCardsRV, addRaritiesRV); }
    bool RerollAllowed() const override { return rerollAllowed; }
    bool IsRVAllowed() const override { return RVAllowed; }
    bool IsTimed() const override { return isTimed; }
    // Regular part as the base; extra and rewarded fixed cards without the maximum-level swap, their
    // rarity slots one by one.
    void HandleCardDrops(const LootDropTable& defaultTable, LootBoxResult& result,
                         GameContext& game) const override;
    // The per-card price times the regular (and with includePremium the extra) cards.
    BigValue CalculateRerollPrice(const IRemoteSettings* remote, bool includePremium) const override;
    // The remote "RerollCost" when remote settings hold one that is not negative, else this.
    static constexpr int DefaultRerollCostPerCard = 5;
    static int RerollCostPerCard(const IRemoteSettings* remote);

    template <class V>
    void Visit(V& v) {
        BaseLootboxDefinition::Visit(v);
        v("rerollAllowed", rerollAllowed);
        v("RVAllowed", RVAllowed);
        v("addCardsPremium", addCardsPremium);
        v("addRaritiesPremium", addRaritiesPremium);
        v("addCardsRV", addCardsRV);
        v("addRaritiesRV", addRaritiesRV);
        v("isTimed", isTimed);
    }

    bool rerollAllowed = false;
    bool RVAllowed = false;
    std::vector<DropCard> addCardsPremium;
    std::vector<DropRarity> addRaritiesPremium;
    std::vector<DropCard> addCardsRV;
    std::vector<DropRarity> addRaritiesRV;
    bool isTimed = false;
};

} // namespace vyr
