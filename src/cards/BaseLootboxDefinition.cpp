/*
 * Works out a box's card count, either fixed or summed from its lists.
 */
#include "cards/BaseLootboxDefinition.h"

namespace vyr {

int BaseLootboxDefinition::Count() const {
    return useCardDropAmount ? cardAmount : SumAmounts(addCards, addRarities);
}

// Cards of 2 and 3 plus a slot of 4 give 9; empty lists give 0.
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
