#pragma once

#include "game/CardRarity.h"
#include "lib/Percentage.h"

namespace vyr {

// The chances of each rarity when a box rolls a random card.
struct LootDropTable {
    static constexpr const char* RecordName = "LootDropTable";

    Percentage common = Percentage(60);
    Percentage rare = Percentage(30);
    Percentage epic = Percentage(10);
    Percentage legendary = Percentage(0);

    // True unless the four whole percents sum to exactly 100.
    bool IsInvalid() const {
        return common.Percent() + rare.Percent() + epic.Percent() + legendary.Percent() != 100;
    }

    // Common, Rare, Epic or Legendary: a roll of 0..99 falls into Legendary's, Epic's, then Rare's
    // share in that order; Common takes what remains.
    CardRarity GetRandomRarity() const;

    template <class V>
    void Visit(V& v) {
        v("common", common);
        v("rare", rare);
        v("epic", epic);
        v("legendary", legendary);
    }
};

} // namespace vyr
