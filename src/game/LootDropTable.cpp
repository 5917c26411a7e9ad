/*
 * Picks a card rarity from one random roll by taking the shares off it in turn.
 */
#include "game/LootDropTable.h"

#include "engine/Random.h"

namespace vyr {

CardRarity LootDropTable::GetRandomRarity() const {
    int roll = engine::Random::Range(0, 100);
    for (const auto& [share, rarity] :
         {std::pair{&legendary, CardRarity::Legendary}, std::pair{&epic, CardRarity::Epic},
          std::pair{&rare, CardRarity::Rare}}) {
        // With shares of 0, 10 and 30, a roll of 25 goes to 25, 15, then -15: Rare.
        roll -= share->Percent();
        if (roll < 0) {
            return rarity;
        }
    }
    return CardRarity::Common;
}

} // namespace vyr
