#include "game/LootboxDefinition.h"

#include "services/RemoteController.h"

namespace vyr {

void LootboxDefinition::HandleCardDrops(const LootDropTable& defaultTable, LootBoxResult& result,
                                        GameController& gameController) const {
    BaseLootboxDefinition::HandleCardDrops(defaultTable, result, gameController);
    for (const auto& [part, cards, rarities] :
         {std::tuple{&result.resultPremium, &addCardsPremium, &addRaritiesPremium},
          std::tuple{&result.resultRV, &addCardsRV, &addRaritiesRV}}) {
        *part = DropCards(gameController, *cards, nullptr);
        const std::vector<DropResult> drawn = DropRarities(gameController, *rarities, defaultTable);
        part->insert(part->end(), drawn.begin(), drawn.end());
    }
}

BigValue LootboxDefinition::CalculateRerollPrice(const RemoteController* remote, bool includePremium) const {
    const int cards = includePremium ? BaseCount() + PremiumCount() : BaseCount();
    return BigValue(static_cast<double>(RerollCostPerCard(remote)) * cards);
}

int LootboxDefinition::RerollCostPerCard(const RemoteController* remote) {
    // The remote data's own default is -1: no remote value, never a negative price.
    if (remote == nullptr || remote->RerollCost() < 0) {
        return DefaultRerollCostPerCard;
    }
    return remote->RerollCost();
}

} // namespace vyr
