#pragma once

#include "game/CardID.h"
#include "game/CardRarity.h"
#include "game/DropResult.h"
#include "game/LootBoxResult.h"
#include "game/LootDropTable.h"
#include "lib/MinMaxInt.h"

#include <span>
#include <vector>

namespace vyr {

class GameContext;

// The rolling part of every box definition.
class CoreLootboxFunctions {
public:
    static constexpr const char* RecordName = "CoreLootboxFunctions";

    // A fixed card dropped `amount` times.
    struct DropCard {
        static constexpr const char* RecordName = "DropCard";
        CardID card = CardID::C_Money;
        int amount = 1;

        template <class V>
        void Visit(V& v) {
            v("card", card);
            v("amount", amount);
        }
    };

    // `amount` random cards of a rarity or pseudo-rarity.
    struct DropRarity {
        static constexpr const char* RecordName = "DropRarity";
        CardRarity rarity = CardRarity::DropTable;
        int amount = 2;

        template <class V>
        void Visit(V& v) {
            v("rarity", rarity);
            v("amount", amount);
        }
    };

    CoreLootboxFunctions() = default;
    CoreLootboxFunctions(const CoreLootboxFunctions&) = default;
    CoreLootboxFunctions& operator=(const CoreLootboxFunctions&) = default;
    virtual ~CoreLootboxFunctions() = default;

    // A new roll of the box: rarity slots on defaultTable (or the box's own table), the cohort's
    // replacements applied. Sets the collection's fallback cards for the draws.
    LootBoxResult OpenUsing(GameContext& game, const LootDropTable& defaultTable) const;
    virtual void HandleCardDrops(const LootDropTable& defaultTable, LootBoxResult& result,
                                 GameContext& game) const = 0;

    // `amount` drops of each card; with a table each first passes the maximum-level swap.
    static std::vector<DropResult> DropCards(GameContext& game, std::span<const DropCard> cards,
                                             const LootDropTable* defaultTable);
    // One random card per slot amount.
    std::vector<DropResult> DropRarities(GameContext& game, std::span<const DropRarity> addRarities,
                                         const LootDropTable& defaultTable) const;
    // Stacks of like cards until exactly cardsNeeded drops exist, the Epic then the Rare guarantee first.
    std::vector<DropResult> DropRaritySets(GameContext& game, std::span<const DropRarity> addRarities,
                                           const LootDropTable& defaultTable, int cardsNeeded) const;
    // The amount of the first slot of exactly that rarity, else 0.
    static int GetCardsNeededForRarity(std::span<const DropRarity> addRarities, CardRarity rarity);
    static CardID GetRandomCard(GameContext& game, CardRarity rarity, const LootDropTable& table);

    template <class V>
    void Visit(V& v) {
        v("useCardDropAmount", useCardDropAmount);
        v("cardAmount", cardAmount);
        v("dropRange", dropRange);
        v("useDefaultDropTable", useDefaultDropTable);
        v("dropTable", dropTable);
    }

    bool useCardDropAmount = false;
    int cardAmount = 0;
    // Size of one set of like cards, the maximum excluded.
    MinMaxInt dropRange = MinMaxInt(2, 5);
    bool useDefaultDropTable = true;
    LootDropTable dropTable;

private:
    const LootDropTable& TableFor(const LootDropTable& defaultTable) const {
        return useDefaultDropTable ? defaultTable : dropTable;
    }
};

} // namespace vyr
