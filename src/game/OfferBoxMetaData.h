#pragma once

#include "game/CardRarity.h"

namespace vyr {

// The extra fixed-rarity cards one box definition adds, by rarity; an offer's box drawing shows them.
// Defined with the offer buttons that fill it.
struct OfferBoxMetaData {
    int countC = 0;
    int countR = 0;
    int countE = 0;
    int countL = 0;

    void AddTo(CardRarity rarity, int amount);
    int CountOf(CardRarity rarity) const;
    CardRarity Highest() const;
};

// The two parts of an offer.
enum class OfferPartID : int { A = 0, B = 1 };

} // namespace vyr
