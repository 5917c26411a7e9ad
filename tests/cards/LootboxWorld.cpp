/*
 * Builds the small game world that the loot box tests share. The constructor fills a catalogue of
 * five towers, a gem card and a brush card, sorts the towers into rarity sets and then initialises
 * the world. The info view and the player with gems are added only when a test asks for them, and
 * both are wired into the same game object.
 */
#include "cards/LootboxWorld.h"

#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "app/UIController.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/RectTransform.h"
#include "meta/PlayerController.h"
#include "services/ItemRandomMinMaxCardSetup.h"
#include "services/ItemValueCardSetup.h"

namespace vyrtest {

using vyr::CardID;

LootboxWorld::LootboxWorld() {
    // The order matters: the rarity sets below pick towers by position, 0 and 1 common, 2 rare, 3
    // epic, 4 legendary.
    for (const CardID id : {CardID::C_TowerSTC, CardID::C_TowerPoison, CardID::R_TowerSTC, CardID::E_TowerSTC,
                            CardID::L_TowerAntiAir}) {
        AddTower(id);
    }
    auto gems = std::make_shared<vyr::ItemValueCardSetup>();
    gems->cardID = CardID::C_Gems;
    gems->value = vyr::BigValue(7.0);
    cards.availableCards.push_back(gems);
    auto brushes = std::make_shared<vyr::ItemRandomMinMaxCardSetup>();
    brushes->cardID = CardID::C_MediumCurrency;
    brushes->min = 10;
    brushes->max = 20;
    cards.availableCards.push_back(brushes);
    const auto& towers = cards.availableTowerCards;
    // The sets take raw pointers from get(), so the cards must stay in availableTowerCards as long
    // as the sets are used.
    cards.commonCards = vyr::CardController::CardSet({towers[0].get(), towers[1].get()});
    cards.rareCards = vyr::CardController::CardSet({towers[2].get()});
    cards.epicCards = vyr::CardController::CardSet({towers[3].get()});
    cards.legendaryCards = vyr::CardController::CardSet({towers[4].get()});
    // Comes last, when the cards and the sets are complete.
    Initialize();
}

vyr::LootboxDefinition LootboxWorld::Box(std::vector<vyr::CoreLootboxFunctions::DropCard> fixed,
                                         std::vector<vyr::CoreLootboxFunctions::DropRarity> rarities) {
    vyr::LootboxDefinition box;
    box.name = "TestBox";
    box.addCards = std::move(fixed);
    box.addRarities = std::move(rarities);
    return box;
}

// Gives one rarity per drop in the order of the drops, with repeats kept; no drops give an empty
// list.
std::vector<vyr::CardRarity> LootboxWorld::Rarities(const std::vector<vyr::DropResult>& drops) {
    std::vector<vyr::CardRarity> rarities;
    for (const vyr::DropResult& drop : drops) {
        rarities.push_back(vyr::CardController::GetRarity(drop.id));
    }
    return rarities;
}

vyr::InfoPagesScript& LootboxWorld::AddInfoView() {
    auto& ui = engine::RectTransform::Create("UI").AddComponent<vyr::UIController>();
    auto& menu = engine::RectTransform::Create("InGameMenu", &ui.transform()).AddComponent<vyr::InGameMenu>();
    auto& info = engine::RectTransform::Create("Info", &menu.transform()).AddComponent<vyr::InfoScript>();
    auto& pages =
        engine::RectTransform::Create("Pages", &menu.transform()).AddComponent<vyr::InfoPagesScript>();
    // The game reaches the pages only through its UI controller and the menu, so these links are
    // needed besides the parent transforms.
    menu.info = info;
    menu.infoPages = pages;
    ui.inGameMenu = menu;
    game.uiController = ui;
    game.infoBox = info;
    info.gameController = game;
    return pages;
}

LootboxWorld::Economy LootboxWorld::AddPlayerAndGems() {
    auto& player = app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
    auto& premium = app.world.CreateGameObject("Gems").AddComponent<vyr::PremiumCurrencyController>();
    // Both controllers are registered before either is initialised, and the gems are loaded last.
    game.playerController = player;
    game.premium = premium;
    player.Initialize(game);
    premium.Initialize(game);
    premium.Load();
    return {player, premium};
}

vyr::LootBoxResult LootboxWorld::Roll(const vyr::BaseLootboxDefinition& box) {
    return box.OpenUsing(game, table);
}

} // namespace vyrtest
