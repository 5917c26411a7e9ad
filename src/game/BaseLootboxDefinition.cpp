#include "game/BaseLootboxDefinition.h"

#include "app/GameController.h"
#include "cards/CardController.h"
#include "cards/ItemRandomMinMaxCardSetup.h"

#include <algorithm>

namespace vyr {

void BaseLootboxDefinition::HandleCardDrops(const LootDropTable& defaultTable, LootBoxResult& result,
                                            GameController& gameController) const {
    result.resultRegular = RollRegular(defaultTable, gameController);
}

std::vector<DropResult> BaseLootboxDefinition::RollRegular(const LootDropTable& defaultTable,
                                                           GameController& gameController) const {
    std::vector<DropResult> drops = DropCards(gameController, addCards, &defaultTable);
    const std::vector<DropResult> rarities = useCardDropAmount
                                                 ? DropRaritySets(gameController, addRarities, defaultTable,
                                                                  cardAmount - static_cast<int>(drops.size()))
                                                 : DropRarities(gameController, addRarities, defaultTable);
    drops.insert(drops.end(), rarities.begin(), rarities.end());
    return drops;
}

int BaseLootboxDefinition::Count() const {
    return useCardDropAmount ? cardAmount : SumAmounts(addCards, addRarities);
}

BigValue BaseLootboxDefinition::CalculateRerollPrice(const RemoteController* /*remote*/,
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
    default:
        return true;
    }
}

MinMaxInt BaseLootboxDefinition::GetPotentialMediumCurrencyDrop(const GameController& gameController) const {
    MinMaxInt range(0, 0);
    const CardController* cards = gameController.cardController.get();
    if (cards == nullptr) {
        return range;
    }
    for (const DropCard& entry : addCards) {
        if (entry.card != CardID::C_MediumCurrency && entry.card != CardID::R_MediumCurrency &&
            entry.card != CardID::E_MediumCurrency && entry.card != CardID::L_MediumCurrency) {
            continue;
        }
        const auto setup =
            std::find_if(cards->availableCards.begin(), cards->availableCards.end(),
                         [&entry](const auto& card) { return card && card->cardID == entry.card; });
        if (setup == cards->availableCards.end()) {
            continue;
        }
        if (const auto* item = dynamic_cast<const ItemRandomMinMaxCardSetup*>(setup->get())) {
            range.min += item->min;
            range.max += item->max;
        }
    }
    return range;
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
