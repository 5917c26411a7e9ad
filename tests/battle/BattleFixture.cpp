/*
 * Builds a battle that is ready to run: settings and balance first, then a started game, then a
 * stage with its path, and last the level manager with its pools. Each step uses what the earlier
 * ones made, so the order of the constructor matters. The parts are linked by hand through their
 * public fields, and the level manager is initialised only when its pools are in place.
 */
#include "battle/BattleFixture.h"

#include "app/GameController.h"

namespace vyrtest {

BattleWorld::BattleWorld() {
    appController.gameObject().SetActive(true);
    auto& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
    // The control balance has to exist before Init is called for the control cohort.
    settings.gameBalanceControl.emplace();
    settings.Init(vyr::CohortType::Control);
    appController.gameSettings = settings;
    game = &app.MakeGameController();
    game->gameState.emplace();
    game->gameState->isStarted = true;
    game->artSettings = app.world.CreateGameObject("Art").AddComponent<vyr::ArtSettings>();
    game->towerStateController =
        app.world.CreateGameObject("TowerStates").AddComponent<vyr::TowerStateController>();
    game->towerStateController->towerStates.resize(1);
    game->towerStateController->towerStates[0].Unlock();
    MakeStage();
    MakeLevelManager();
}

void BattleWorld::MakeStage() {
    engine::GameObject& pathObject = app.world.CreateGameObject("Path");
    path = &pathObject.AddComponent<vyr::PathListScript>();
    // The points stand 10 units apart and are listed in walking order. At the enemy speed of 10
    // set below, a creep needs one second for a segment, which is ten frames of the default 0.1 s.
    for (float x : {0.0f, 10.0f, 20.0f}) {
        engine::GameObject& point = engine::GameObject::Create("Point", &pathObject.transform());
        point.transform().SetPosition({x, 0.0f, 0.0f});
        path->PathList.emplace_back(point.AddComponent<vyr::PathPointScript>());
    }
    stage = &app.world.CreateGameObject("Stage_3").AddComponent<TestStage>();
    stage->currentBalance.emplace();
    stage->currentBalance->speedEnemy = 10.0f;
    // Half the creep speed, so a boss needs two seconds for a segment.
    stage->currentBalance->speedBoss = 5.0f;
    stage->currentBalance->timeWaveInterval = 1.0f;
    stage->currentBalance->timeEnemyInterval = 0.5f;
    stage->pathList.emplace_back(*path);
    // Stage and game refer to each other, and both links are set here.
    stage->gameController = game;
    game->stageActive = *stage;
}

void BattleWorld::MakeLevelManager() {
    engine::GameObject& holder = app.world.CreateGameObject("Templates");
    // The holder is inactive, so the template copies placed under it stay inactive in the
    // hierarchy and do not act as creeps or numbers themselves. The pools keep them as prefabs.
    holder.SetActive(false);
    levelManager = &app.world.CreateGameObject("LevelManager").AddComponent<vyr::LevelManagerScript>();
    enemies = &app.world.CreateGameObject("Enemies").AddComponent<vyr::EnemyController>();
    enemies->grunts = AddPool<vyr::EnemyPool>(holder, "Grunts", vyr::CreepTemplates::Creep("Grunt"));
    enemies->flying = AddPool<vyr::EnemyPool>(holder, "Flying", vyr::CreepTemplates::Creep("Flying"));
    enemies->bosses = AddPool<vyr::EnemyPool>(holder, "Bosses", vyr::CreepTemplates::Creep("Boss"));
    levelManager->enemies = *enemies;
    levelManager->damageVisuals =
        AddPool<vyr::DamageController>(holder, "Hits", vyr::CreepTemplates::DamageNumber("Hit"));
    levelManager->resistanceVisuals =
        AddPool<vyr::DamageController>(holder, "Resisted", vyr::CreepTemplates::DamageNumber("Resisted"));
    levelManager->rewardVisuals =
        AddPool<vyr::DamageController>(holder, "Rewards", vyr::CreepTemplates::DamageNumber("Reward"));
    auto& splashes = app.world.CreateGameObject("Splashes").AddComponent<vyr::EnemySplashManager>();
    splashes.smallSplashes =
        AddPool<vyr::EnemySplashController>(holder, "Small", vyr::CreepTemplates::Splash("Small"));
    splashes.bigSplashes =
        AddPool<vyr::EnemySplashController>(holder, "Big", vyr::CreepTemplates::Splash("Big"));
    levelManager->enemySplashes = splashes;
    // Initialisation comes after all the pools and the splash manager are assigned. Only then is
    // the manager handed to the game.
    levelManager->Initialize(*game);
    game->levelManager = *levelManager;
}

} // namespace vyrtest
