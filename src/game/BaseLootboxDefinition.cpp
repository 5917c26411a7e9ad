/*
 * Rolls a box's contents and answers questions about its size. Fixed cards are dropped first and
 * the rarity slots after them, and with useCardDropAmount the slots fill whatever the fixed cards
 * left of cardAmount. Count follows the same switch.
 */
#include "game/BaseLootboxDefinition.h"

#include <algorithm>

namespace vyr {

void BaseLootboxDefinition::HandleCardDrops(const LootDropTable& defaultTable, LootBoxResult& result,
                                            GameContext& game) const {
    result.resultRegular = RollRegular(defaultTable, game);
}

std::vector<DropResult> BaseLootboxDefinition::RollRegular(const LootDropTable& defaultTable,
                                                           GameContext& game) const {
    std::vector<DropResult> drops = DropCards(game, addCards, &defaultTable);
    // Must follow the fixed drops, whose number is subtracted: a cardAmount of 10 with 3 drops
    // already made leaves 7 for the sets. Without the switch, cardAmount plays no part.
    const std::vector<DropResult> rarities =
        useCardDropAmount
            ? DropRaritySets(game, addRarities, defaultTable, cardAmount - static_cast<int>(drops.size()))
            : DropRarities(game, addRarities, defaultTable);
    drops.insert(drops.end(), rarities.begin(), rarities.end());
    return drops;
}

int BaseLootboxDefinition::Count() const {
    return useCardDropAmount ? cardAmount : SumAmounts(addCards, addRarities);
}

// Both arguments are ignored, so the price is the same constant for every call.
BigValue BaseLootboxDefinition::CalculateRerollPrice(const IRemoteSettings* /*remote*/,
                                                     bool /*includePremium*/) const {
    return BigValue(NoRerollPrice);
}

int BaseLootboxDefinition::CountFixedRarityCards() const {
    int count = 0;
    for (const DropRarity& slot : addRarities) {
        if (CountsAsFixedRarity(slot.rarity)) {
            count += slot.amount;
        }
    }
    // Negative amounts cannot push the result below zero: slots of 2 and -3 give 0.
    return std::max(count, 0);
}

bool BaseLootboxDefinition::CountsAsFixedRarity(CardRarity rarity) {
    switch (rarity) {
    case CardRarity::Common:
    case CardRarity::Common_New:
    case CardRarity::Common_Duplicate:
    case CardRarity::DropTable_Tower_Duplicate:
    case CardRarity::All:
    case CardRarity::DropTable:
        return false;
    // Any rarity not listed above counts as fixed, so a new common-like value has to be added to
    // the list.
    default:
        return true;
    }
}

int BaseLootboxDefinition::SumAmounts(const std::vector<DropCard>& cards,
                                      const std::vector<DropRarity>& rarities) {
    int sum = 0;
    for (const DropCard& card : cards) {
        sum += card.amount;
    }
    for (const DropRarity& rarity : rarities) {
        sum += rarity.amount;
    }
    return sum;
}

} // namespace vyr
