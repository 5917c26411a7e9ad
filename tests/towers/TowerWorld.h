#pragma once

#include "app/AppTestSupport.h"
#include "app/ArtSettings.h"
#include "app/GameSettings.h"
#include "battle/GameBalance.h"
#include "battle/LevelManagerScript.h"
#include "cards/CardData.h"
#include "cards/CardState.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSetup.h"

#include <deque>
#include <memory>

namespace vyrtest {

// A running game controller with the settings, a level manager and its tower pool; cards and spots are
// the test's own. Game time moves only through Frame.
struct TowerWorld {
    TowerWorld();

    // A tower card of that kind: damage base and speed as given, owned at card level 0.
    std::shared_ptr<vyr::TowerCardState> Card(vyr::TowerType type, float damage = 10.0f, float speed = 8.0f);
    vyr::TowerLocationScript& Spot(engine::Vector3 position, bool stash = false);
    vyr::TowerBase& Spawn(vyr::TowerLocationScript& spot, const std::shared_ptr<vyr::TowerCardState>& card,
                          int level, int id = 1);
    // One engine frame; the game time follows unless the game is on hold.
    void Frame(float seconds);

    // Before the world, so they outlive the towers that point at them.
    std::deque<vyr::TowerSetup> setups;
    std::deque<vyr::CardData> cardData;
    AppWorld app;
    vyr::GameBalance balance;
    vyr::AppController& appController;
    vyr::GameSettings& settings;
    vyr::ArtSettings& art;
    vyr::GameController& game;
    vyr::LevelManagerScript& levelManager;
    vyr::TowerController& towers;
};

} // namespace vyrtest
