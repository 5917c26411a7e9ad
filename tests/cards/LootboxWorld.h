#pragma once

#include "cards/CardWorld.h"
#include "game/LootboxDefinition.h"

namespace vyr {
class InfoPagesScript;
class PlayerController;
class PremiumCurrencyController;
} // namespace vyr

namespace vyrtest {

// A card world for rolling boxes: towers of each rarity in the card sets, a gem card worth 7 and a
// medium-currency card drawing 10 to 20; boxes are the test's own.
struct LootboxWorld : CardWorld {
    LootboxWorld();

    // A box with fixed cards and rarity slots.
    static vyr::LootboxDefinition Box(std::vector<vyr::CoreLootboxFunctions::DropCard> cards,
                                      std::vector<vyr::CoreLootboxFunctions::DropRarity> rarities);
    // Every drop's rarity by number.
    static std::vector<vyr::CardRarity> Rarities(const std::vector<vyr::DropResult>& drops);
    vyr::LootBoxResult Roll(const vyr::BaseLootboxDefinition& box);
    // The in-game menu with the information view and its pages holder, for the pages a test adds.
    vyr::InfoPagesScript& AddInfoView();
    // The player's progress and the gems, given to the game controller, initialised and loaded.
    struct Economy {
        vyr::PlayerController& player;
        vyr::PremiumCurrencyController& premium;
    };
    Economy AddPlayerAndGems();

    vyr::LootDropTable table;
};

} // namespace vyrtest
