/*
 * Turns a list of drop requests into cards with a number of copies. DropCards sends each request
 * either to the fixed-card path or to the rarity path, and both finish in Result. The number of
 * copies comes from DropCount by rarity, so each path has to settle its card or rarity before
 * looking it up.
 */
#include "game/CardDropper.h"

#include "game/GameContext.h"
#include "game/LootDropTable.h"
#include "lib/DevLog.h"

namespace vyr {

int CardDropper::DropCount::GetDropCount(CardRarity rarity) const {
    switch (rarity) {
    case CardRarity::Common:
    case CardRarity::Common_New:
    case CardRarity::Common_Duplicate:
        return amountCommon;
    case CardRarity::Rare:
    case CardRarity::Rare_New:
    case CardRarity::Rare_Duplicate:
        return amountRare;
    case CardRarity::Epic:
    case CardRarity::Epic_New:
    case CardRarity::Epic_Duplicate:
        return amountEpic;
    case CardRarity::Legendary:
    case CardRarity::Legendary_New:
    case CardRarity::Legendary_Duplicate:
    case CardRarity::Legendary_NewOrDuplicate:
        return amountLegendary;
    // Table values and All end up here, so a table rarity should be resolved before asking for its
    // copies.
    default:
        DevLog::LogWarning(nullptr, "GetDropCount called with invalid rarity '" + EnumNameOrNumber(rarity) +
                                        "', returning common amount.");
        return amountCommon;
    }
}

std::vector<CardDropper::CardDropResult>
CardDropper::DropCards(GameContext& game, std::span<const DropData> dropData, const DropCount& dropCount,
                       const LootDropTable& dropTable, std::span<const vyr::CardID> ignoreIDs) {
    std::vector<CardDropResult> results;
    results.reserve(dropData.size());
    for (const DropData& data : dropData) {
        switch (data.dropType) {
        case DropData::Type::CardID:
            results.push_back(DropByCardID(game, data, dropCount, dropTable, ignoreIDs));
            break;
        case DropData::Type::Rarity:
            results.push_back(DropByRarity(game, data, dropCount, dropTable, ignoreIDs));
            break;
        default:
            DevLog::LogWarning(nullptr, "[CardDropper] Unknown DropData.Type");
            // The empty result, with an amount of 0, keeps later results at the same index as
            // their requests.
            results.emplace_back();
            break;
        }
    }
    return results;
}

CardDropper::CardDropResult CardDropper::DropByCardID(GameContext& game, const DropData& data,
                                                      const DropCount& dropCount,
                                                      const LootDropTable& dropTable,
                                                      std::span<const vyr::CardID> ignoreIDs) {
    // The card handed out may differ from the one requested, so everything below uses the returned
    // id.
    const vyr::CardID id = game.ReplaceIfMaxLevel(data.cardID, &dropTable, ignoreIDs, 3);
    // Copies follow the rarity of the final card: if a common card is swapped for a rare one,
    // amountRare applies.
    return Result(game, id, dropCount.GetDropCount(game.RarityOf(id)));
}

CardDropper::CardDropResult CardDropper::DropByRarity(GameContext& game, const DropData& data,
                                                      const DropCount& dropCount,
                                                      const LootDropTable& dropTable,
                                                      std::span<const vyr::CardID> ignoreIDs) {
    // Rolled once and kept, because the draw and the copies must agree on the rarity; a second
    // roll could give another.
    const CardRarity rarity = ResolveRarity(data.cardRarity, dropTable);
    // The card itself is drawn without a table: the rarity is settled.
    const vyr::CardID id = game.RandomCard(rarity, nullptr, ignoreIDs);
    // Uses the settled rarity instead of asking for the card's own, so a roll of Epic_Duplicate
    // gives amountEpic copies.
    return Result(game, id, dropCount.GetDropCount(rarity));
}

// Shared end of both paths, which pairs the card with its current CardValue; cardID keeps its
// default.
CardDropper::CardDropResult CardDropper::Result(GameContext& game, vyr::CardID id, int copies) {
    CardDropResult result;
    result.dropResult = DropResult(id, game.CardValue(id));
    result.amount = copies;
    return result;
}

CardRarity CardDropper::ResolveRarity(CardRarity rarity, const LootDropTable& table) {
    if (rarity == CardRarity::DropTable) {
        return table.GetRandomRarity();
    }
    if (rarity == CardRarity::DropTable_Tower_Duplicate) {
        // The table is rolled as usual and only the outcome is converted: a roll of Rare becomes
        // Rare_Duplicate, which still gives amountRare copies.
        return ToDuplicate(table.GetRandomRarity());
    }
    return rarity;
}

CardRarity CardDropper::ToDuplicate(CardRarity rarity) {
    switch (rarity) {
    case CardRarity::Common:
    case CardRarity::Common_New:
        return CardRarity::Common_Duplicate;
    case CardRarity::Rare:
    case CardRarity::Rare_New:
        return CardRarity::Rare_Duplicate;
    case CardRarity::Epic:
    case CardRarity::Epic_New:
        return CardRarity::Epic_Duplicate;
    case CardRarity::Legendary:
    case CardRarity::Legendary_New:
    case CardRarity::Legendary_NewOrDuplicate:
        return CardRarity::Legendary_Duplicate;
    // Values that are already duplicates land here as well, so passing Epic_Duplicate logs an
    // error and returns Common_Duplicate. Convert a rarity only once.
    default:
        DevLog::LogError(nullptr, "ToDuplicate failed for CardRarity: " + EnumNameOrNumber(rarity) +
                                      ", not a supported value.");
        return CardRarity::Common_Duplicate;
    }
}

} // namespace vyr
