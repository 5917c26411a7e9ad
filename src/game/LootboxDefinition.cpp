/*
 * Adds the premium and rewarded-video drops to those of the base class, and prices a reroll by the
 * number of cards.
 */
#include "game/LootboxDefinition.h"

#include "game/GameContext.h"
#include "game/IRemoteSettings.h"

namespace vyr {

void LootboxDefinition::HandleCardDrops(const LootDropTable& defaultTable, LootBoxResult& result,
                                        GameContext& game) const {
    BaseLootboxDefinition::HandleCardDrops(defaultTable, result, game);
    // Each part is assigned first, which discards drops from an earlier roll; the rarity draws are
    // then appended after the fixed cards.
    for (const auto& [part, cards, rarities] :
         {std::tuple{&result.resultPremium, &addCardsPremium, &addRaritiesPremium},
          std::tuple{&result.resultRV, &addCardsRV, &addRaritiesRV}}) {
        *part = DropCards(game, *cards, nullptr);
        const std::vector<DropResult> drawn = DropRarities(game, *rarities, defaultTable);
        part->insert(part->end(), drawn.begin(), drawn.end());
    }
}

BigValue LootboxDefinition::CalculateRerollPrice(const IRemoteSettings* remote, bool includePremium) const {
    const int cards = includePremium ? BaseCount() + PremiumCount() : BaseCount();
    // The cast makes this a double product, so it cannot overflow int. With 8 regular and 2
    // premium cards at 5 each, the price is 50.
    return BigValue(static_cast<double>(RerollCostPerCard(remote)) * cards);
}

int LootboxDefinition::RerollCostPerCard(const IRemoteSettings* remote) {
    // The remote data's own default is -1: no remote value, never a negative price.
    if (remote == nullptr || remote->RerollCost() < 0) {
        // A remote cost of 0 does not come here: it is used as given and makes the price 0.
        return DefaultRerollCostPerCard;
    }
    return remote->RerollCost();
}

} // namespace vyr
