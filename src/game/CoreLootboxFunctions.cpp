/*
 * Rolls the contents of a loot box. OpenUsing prepares the fallback cards, lets the concrete box
 * fill the result through HandleCardDrops, and then applies the cohort step. The other methods
 * build lists of drops for such a box: fixed cards, one draw per slot amount, or stacks up to a
 * total. Each drop takes its value from the game when it is rolled.
 */
#include "game/CoreLootboxFunctions.h"

#include "game/CardDropper.h"
#include "game/GameContext.h"
#include "game/GameSettings.h"

#include <algorithm>

namespace vyr {

namespace {

DropResult Drop(GameContext& game, CardID id) {
    return DropResult(id, game.CardValue(id));
}

} // namespace

LootBoxResult CoreLootboxFunctions::OpenUsing(GameContext& game, const LootDropTable& defaultTable) const {
    LootBoxResult result;
    const LootBoxData& data = game.GameSettings().lootboxes;
    // Has to come before HandleCardDrops, because the draws made there rely on these fallbacks.
    game.SetCardFallbacks(CardID::C_Gems, data.fallbackNewTower, data.fallbackDuplicateTower);
    HandleCardDrops(defaultTable, result, game);
    // Comes last, since it works on the drops that are already in the result.
    result.HandleCohort(game);
    return result;
}

std::vector<DropResult> CoreLootboxFunctions::DropCards(GameContext& game, std::span<const DropCard> cards,
                                                        const LootDropTable* defaultTable) {
    std::vector<DropResult> drops;
    for (const DropCard& card : cards) {
        for (int i = 0; i < card.amount; ++i) {
            // The swap is requested anew for each copy, so copies of one entry can end up as
            // different cards. Without a table the card is dropped unchanged.
            const CardID id =
                defaultTable != nullptr ? game.ReplaceIfMaxLevel(card.card, defaultTable, {}, 3) : card.card;
            drops.push_back(Drop(game, id));
        }
    }
    return drops;
}

std::vector<DropResult> CoreLootboxFunctions::DropRarities(GameContext& game,
                                                           std::span<const DropRarity> addRarities,
                                                           const LootDropTable& defaultTable) const {
    const LootDropTable& table = TableFor(defaultTable);
    std::vector<DropResult> drops;
    for (const DropRarity& slot : addRarities) {
        for (int i = 0; i < slot.amount; ++i) {
            // Resolved once per copy, so a pseudo-rarity slot with amount 2 can yield two
            // different rarities.
            const CardRarity rarity = CardDropper::ResolveRarity(slot.rarity, table);
            drops.push_back(Drop(game, GetRandomCard(game, rarity, table)));
        }
    }
    return drops;
}

// Suppose cardsNeeded is 6, the slots ask for one Epic and two Rare, and dropRange gives 3, 2 and
// 4. Three Epic copies leave 3 to go, two Rare copies leave 1, and the last stack, of a rarity
// from the table, is cut from 4 to 1. The total takes precedence: if cardsNeeded runs out early,
// the remaining guarantees are dropped.
std::vector<DropResult> CoreLootboxFunctions::DropRaritySets(GameContext& game,
                                                             std::span<const DropRarity> addRarities,
                                                             const LootDropTable& defaultTable,
                                                             int cardsNeeded) const {
    const LootDropTable& table = TableFor(defaultTable);
    int rareLeft = GetCardsNeededForRarity(addRarities, CardRarity::Rare);
    int epicLeft = GetCardsNeededForRarity(addRarities, CardRarity::Epic);
    std::vector<DropResult> drops;
    while (cardsNeeded > 0) {
        // A stack may overshoot its guarantee and leave the counter negative, which counts as met.
        const bool epicStep = epicLeft > 0;
        const bool rareStep = !epicStep && rareLeft > 0;
        const CardRarity rarity =
            epicStep ? CardRarity::Epic : (rareStep ? CardRarity::Rare : table.GetRandomRarity());
        const DropResult drop = Drop(game, GetRandomCard(game, rarity, table));
        // A range that allows no card still adds one, so the roll always ends.
        const int count = std::clamp(dropRange.GetRandom(), 1, cardsNeeded);
        drops.insert(drops.end(), static_cast<std::size_t>(count), drop);
        if (epicStep) {
            epicLeft -= count;
        } else if (rareStep) {
            rareLeft -= count;
        }
        // The count never exceeds cardsNeeded, so this lands on exactly 0.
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

CardID CoreLootboxFunctions::GetRandomCard(GameContext& game, CardRarity rarity, const LootDropTable& table) {
    return game.RandomCard(rarity, &table, {});
}

} // namespace vyr
