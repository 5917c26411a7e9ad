#pragma once

#include "cards/CardID.h"
#include "cards/CardRarity.h"
#include "cards/LootDropTable.h"
#include "lib/MinMaxInt.h"

namespace vyr {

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
};

} // namespace vyr
