/*
 * Builds a small running battle for tower tests: the app and game controllers, settings, level
 * manager, tower pool, bullet and attacher managers, wired to each other in the constructor. Tests
 * then make a card and a spot, spawn a tower from the pool onto the spot, add creeps by hand and
 * move time on with Frame. Cards are given pointers to setups and data kept in this object, so it
 * has to outlive them.
 */
#include "towers/TowerWorld.h"

#include "app/GameController.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/SortingLayer.h"
#include "game/PathPointScript.h"

namespace vyrtest {

// Members are initialised in the order the header declares them, so app exists before the objects
// made in its world.
TowerWorld::TowerWorld()
    : appController(app.MakeAppController()),
      settings(app.world.CreateGameObject("GameSettings", &appController.transform())
                   .AddComponent<vyr::GameSettings>()),
      art(app.world.CreateGameObject("ArtSettings").AddComponent<vyr::ArtSettings>()),
      game(app.MakeGameController()),
      levelManager(app.world.CreateGameObject("LevelManager").AddComponent<vyr::LevelManagerScript>()),
      towers(app.world.CreateGameObject("Towers").AddComponent<vyr::TowerController>()),
      bullets(app.world.CreateGameObject("Bullets").AddComponent<vyr::BulletManager>()),
      attachers(app.world.CreateGameObject("Attachers").AddComponent<vyr::AttacherManager>()) {
    engine::SortingLayer::SetLayers({"Default", "Towers", "Grabbed", "TowerUpgrade"});
    settings.gameBalanceUsed = &balance;
    appController.gameSettings = settings;
    appController.gameObject().SetActive(true);
    game.gameState.emplace();
    game.gameState->isStarted = true;
    game.artSettings = art;
    game.levelManager = levelManager;
    levelManager.towers = towers;
    levelManager.bullets = bullets;
    levelManager.attachers = attachers;
    engine::GameObject& templ = app.world.Instantiate(
        engine::Prefab{"Tower", [](engine::GameObject& root) { root.AddComponent<vyr::TowerBase>(); }});
    templ.SetName("Tower");
    // The template lives in the same world as the real towers, so it is switched off to keep it
    // from acting as one.
    templ.SetActive(false);
    towers.prefab = templ.GetComponent<vyr::TowerBase>();
    levelManager.Initialize(game);
}

vyr::CreepScript& TowerWorld::Creep(engine::Vector3 position, double life, float progress,
                                    vyr::TowerType resistance) {
    engine::GameObject& object = app.world.CreateGameObject("Creep");
    object.SetLayer(vyr::GameController::layerEnemies);
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    collider.radius = 0.2f;
    auto& creep = object.AddComponent<vyr::CreepScript>();
    creep.gameController = game;
    creep.collider = collider;
    // IDs start at 1 and go up by one per creep, so the creeps of one world can be told apart.
    creep.state.ID = ++creepsMade;
    creep.state.lifeCurrent = vyr::BigValue(life);
    creep.state.lifeMaximum = vyr::BigValue(life);
    creep.state.distanceTraveled = progress;
    creep.state.pointCurrent = 0;
    creep.state.resistance = resistance;
    creep.state.pathPoint = object.AddComponent<vyr::PathPointScript>();
    creep.SetPosition(position);
    return creep;
}

std::shared_ptr<vyr::TowerCardState> TowerWorld::Card(vyr::TowerType type, float damage, float speed) {
    // A deque keeps references to its earlier elements valid when it grows at the end, which the
    // pointers handed to earlier cards depend on.
    vyr::TowerSetup& setup = setups.emplace_back();
    setup.type = type;
    // The size already counts the new setup, so the first card is 100001 and later ones get their
    // own IDs.
    setup.cardID = static_cast<vyr::CardID>(100000 + static_cast<int>(setups.size()));
    setup.stats.damage.damageType = vyr::DamageStatistic::DamageCalculationType::Multiplied;
    setup.stats.damage.damageBase = damage;
    setup.stats.dotDamage.damageType = vyr::DamageStatistic::DamageCalculationType::Multiplied;
    setup.stats.speed = vyr::MinMaxFloat(speed, speed);
    setup.stats.range = vyr::MinMaxFloat(3.0f, 3.0f);
    vyr::CardData& data = cardData.emplace_back();
    data.cardID = setup.cardID;
    data.type = vyr::CardType::TOWER;
    return std::make_shared<vyr::TowerCardState>(type, &data, &setup, 10);
}

vyr::TowerLocationScript& TowerWorld::Spot(engine::Vector3 position, bool stash) {
    auto& spot = app.world.CreateGameObject("Spot").AddComponent<vyr::TowerLocationScript>();
    spot.SetPosition(position);
    spot.isStash = stash;
    spot.allowedToShoot = !stash;
    return spot;
}

vyr::TowerBase& TowerWorld::Spawn(vyr::TowerLocationScript& spot,
                                  const std::shared_ptr<vyr::TowerCardState>& card, int level, int id) {
    vyr::TowerBase* tower = towers.Spawn(spot, card, level, id, false);
    // A null from the pool becomes an exception, so tests can use the returned reference without
    // checking it.
    if (tower == nullptr) {
        throw std::logic_error("the tower pool made no tower");
    }
    return *tower;
}

void TowerWorld::Frame(float seconds) {
    // Game time moves before the step, so code run by the step reads the new time. On hold or in a
    // tutorial the clock stands but the world still steps.
    if (!game.GameOnHoldOrTutorial()) {
        game.SetGameTime(game.GameTime() + seconds);
    }
    app.world.Step(seconds);
}

} // namespace vyrtest
