#pragma once

#include "app/AppTestSupport.h"
#include "cards/AllySetup.h"
#include "cards/CardController.h"
#include "economy/MediumCurrencyController.h"
#include "game/GameSettings.h"
#include "towers/TowerSetup.h"

#include <memory>

namespace vyrtest {

// A game controller with a card collection, the medium currency and the game settings on memory
// stores; the card definitions and tables are the test's own.
struct CardWorld {
    CardWorld();

    // Adds a tower definition (also to every definition) and returns it for tuning.
    vyr::TowerSetup& AddTower(vyr::CardID id, int stageUnlock = 0);
    vyr::AllySetup& AddAlly(vyr::CardID id);
    // A plain definition (stash, roulette).
    vyr::CardSetup& AddCardSetup(vyr::CardID id);
    // Definitions, then the component's start-up.
    void Initialize();
    void GiveMediumCurrency(double amount);
    // Owns the card at that saved level with that many spare copies.
    vyr::CardData& Own(vyr::CardID id, int level, std::uint32_t available);

    AppWorld app;
    vyr::AppController& appController;
    vyr::GameSettings& settings;
    vyr::GameController& game;
    vyr::CardController& cards;
    vyr::MediumCurrencyController& currency;
};

} // namespace vyrtest
