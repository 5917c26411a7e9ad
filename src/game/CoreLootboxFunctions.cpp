#include "game/CoreLootboxFunctions.h"

#include "app/GameController.h"
#include "cards/CardController.h"
#include "game/CardDropper.h"
#include "game/GameSettings.h"

#include <algorithm>

namespace vyr {

namespace {

CardController& Cards(GameController& gameController) {
    return *gameController.cardController;
}

DropResult Drop(GameController& gameController, CardID id) {
    return DropResult(id, Cards(gameController).GetCardValue(gameController, id));
}

} // namespace

LootBoxResult CoreLootboxFunctions::OpenUsing(GameController& gameController,
                                              const LootDropTable& defaultTable) const {
    LootBoxResult result;
    const LootBoxData& data = gameController.GameSettings().lootboxes;
    Cards(gameController)
        .SetFallbackCards(CardID::C_Gems, data.fallbackNewTower, data.fallbackDuplicateTower);
    HandleCardDrops(defaultTable, result, gameController);
    result.HandleCohort(gameController);
    return result;
}

std::vector<DropResult> CoreLootboxFunctions::DropCards(GameController& gameController,
                                                        std::span<const DropCard> cards,
                                                        const LootDropTable* defaultTable) {
    std::vector<DropResult> drops;
    for (const DropCard& card : cards) {
        for (int i = 0; i < card.amount; ++i) {
            const CardID id = defaultTable != nullptr
                                  ? Cards(gameController).ReplaceIfMaxLevel(card.card, defaultTable, {}, 3)
                                  : card.card;
            drops.push_back(Drop(gameController, id));
        }
    }
    return drops;
}

std::vector<DropResult> CoreLootboxFunctions::DropRarities(GameController& gameController,
                                                           std::span<const DropRarity> addRarities,
                                                           const LootDropTable& defaultTable) const {
    const LootDropTable& table = TableFor(defaultTable);
    std::vector<DropResult> drops;
    for (const DropRarity& slot : addRarities) {
        for (int i = 0; i < slot.amount; ++i) {
            const CardRarity rarity = CardDropper::ResolveRarity(slot.rarity, table);
            drops.push_back(Drop(gameController, GetRandomCard(gameController, rarity, table)));
        }
    }
    return drops;
}

std::vector<DropResult> CoreLootboxFunctions::DropRaritySets(GameController& gameController,
                                                             std::span<const DropRarity> addRarities,
                                                             const LootDropTable& defaultTable,
                                                             int cardsNeeded) const {
    const LootDropTable& table = TableFor(defaultTable);
    int rareLeft = GetCardsNeededForRarity(addRarities, CardRarity::Rare);
    int epicLeft = GetCardsNeededForRarity(addRarities, CardRarity::Epic);
    std::vector<DropResult> drops;
    while (cardsNeeded > 0) {
        const bool epicStep = epicLeft > 0;
        const bool rareStep = !epicStep && rareLeft > 0;
        const CardRarity rarity =
            epicStep ? CardRarity::Epic : (rareStep ? CardRarity::Rare : table.GetRandomRarity());
        const DropResult drop = Drop(gameController, GetRandomCard(gameController, rarity, table));
        // A range that allows no card still adds one, so the roll always ends.
        const int count = std::clamp(dropRange.GetRandom(), 1, cardsNeeded);
        drops.insert(drops.end(), static_cast<std::size_t>(count), drop);
        if (epicStep) {
            epicLeft -= count;
        } else if (rareStep) {
            rareLeft -= count;
        }
        cardsNeeded -= count;
    }
    return drops;
}

int CoreLootboxFunctions::GetCardsNeededForRarity(std::span<const DropRarity> addRarities,
                                                  CardRarity rarity) {
    const auto slot = std::find_if(addRarities.begin(), addRarities.end(),
                                   [rarity](const DropRarity& r) { return r.rarity == rarity; });
    return slot != addRarities.end() ? slot->amount : 0;
}

CardID CoreLootboxFunctions::GetRandomCard(GameController& gameController, CardRarity rarity,
                                           const LootDropTable& table) {
    return Cards(gameController).GetRandomCard(rarity, &table, {});
}

} // namespace vyr
