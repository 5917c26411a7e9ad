/*
 * Builds the world the card tests run in: controllers, settings and currency wired together, with
 * level tables small enough to work out by hand. The constructor prepares everything except the
 * card controller's own start-up. A test then adds its definitions, calls Initialize, and writes
 * collection records with Own or sets the currency with GiveMediumCurrency.
 */
#include "cards/CardWorld.h"

#include "app/GameController.h"
#include "engine/Random.h"
#include "game/CardLevelUpRequirement.h"

namespace vyrtest {

namespace {

// The third value is 100 times the level, so the row {3, 3} becomes level 3, 3 copies and 300.
std::vector<vyr::CardLevelUpRequirement> Table(std::initializer_list<std::pair<int, std::uint32_t>> rows) {
    std::vector<vyr::CardLevelUpRequirement> table;
    for (const auto& [level, copies] : rows) {
        table.push_back({level, copies, vyr::BigValue(100.0 * level)});
    }
    return table;
}

} // namespace

// Members are built in the order the header declares them. The settings object is created under
// appController's transform, so appController has to stay ahead of settings, and app ahead of all
// the rest.
CardWorld::CardWorld()
    : appController(app.MakeAppController()),
      settings(app.world.CreateGameObject("GameSettings", &appController.transform())
                   .AddComponent<vyr::GameSettings>()),
      game(app.MakeGameController()),
      cards(app.world.CreateGameObject("Cards").AddComponent<vyr::CardController>()),
      currency(app.world.CreateGameObject("MediumCurrency").AddComponent<vyr::MediumCurrencyController>()) {
    // A fixed seed makes the random draws repeat from run to run. The flag below is static and
    // outlives a world, so it is cleared to keep one test from affecting the next.
    engine::Random::InitState(16);
    vyr::CardController::analyticsRecountRequested = false;
    settings.maxLevelCards = 10;
    settings.maxLevelLegendaryCards = 8;
    settings.maxLevelStash = 5;
    // Copies for the level reached: 2 at level 2, then one more per level.
    settings.cardsNeededCommon =
        Table({{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}});
    settings.cardsNeededRare = settings.cardsNeededCommon;
    settings.cardsNeededEpic = settings.cardsNeededCommon;
    settings.cardsNeededLegendary = settings.cardsNeededCommon;
    settings.cardsNeededStash = Table({{2, 1}, {3, 2}, {4, 3}, {5, 4}});
    settings.cardsNeededRoulette = Table({{2, 1}, {5, 2}});
    // Linked before the activation, so code that runs on it finds the settings in place.
    appController.gameSettings = settings;
    appController.gameObject().SetActive(true);
    game.gameState.emplace();
    game.cardController = cards;
    game.mediumCurrency = currency;
    currency.Initialize(game);
}

vyr::TowerSetup& CardWorld::AddTower(vyr::CardID id, int stageUnlock) {
    // The lists share one setup, so tuning it through the returned reference shows in both, and
    // they keep it alive after this method returns.
    auto setup = std::make_shared<vyr::TowerSetup>();
    setup->cardID = id;
    setup->stageUnlock = stageUnlock;
    setup->type = vyr::CardController::GetTowerType(id);
    cards.availableTowerCards.push_back(setup);
    cards.availableCards.push_back(setup);
    return *setup;
}

vyr::AllySetup& CardWorld::AddAlly(vyr::CardID id) {
    auto setup = std::make_shared<vyr::AllySetup>();
    setup->cardID = id;
    cards.availableAllies.push_back(setup);
    cards.availableCards.push_back(setup);
    cards.allyCards.cards.push_back(id);
    return *setup;
}

vyr::CardSetup& CardWorld::AddCardSetup(vyr::CardID id) {
    auto setup = std::make_shared<vyr::CardSetup>();
    setup->cardID = id;
    cards.availableCards.push_back(setup);
    return *setup;
}

void CardWorld::Initialize() {
    cards.Initialize(game);
}

void CardWorld::GiveMediumCurrency(double amount) {
    currency.SetMediumCurrency(vyr::BigValue(amount));
}

vyr::CardData& CardWorld::Own(vyr::CardID id, int level, std::uint32_t available) {
    // Creates the record or overwrites the fields of an existing one, so a test can call this
    // again to move a card to another level. The total is one above the spare copies, so even 0
    // spares give a total of 1.
    vyr::CardData& card = cards.collection[id];
    card.cardID = id;
    card.level = level;
    card.available = available;
    card.total = available + 1;
    card.type = vyr::CardController::GetCardType(id) == vyr::CardType::ALLY ? vyr::CardType::ALLY
                                                                            : vyr::CardType::NONE;
    return card;
}

} // namespace vyrtest
