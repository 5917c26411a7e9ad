#pragma once

#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "battle/CreepTemplates.h"
#include "battle/DamageController.h"
#include "battle/EnemyController.h"
#include "battle/EnemyPool.h"
#include "battle/EnemySplashController.h"
#include "battle/EnemySplashManager.h"
#include "battle/LevelManagerScript.h"
#include "battle/PathListScript.h"
#include "battle/StageScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/ArtSettings.h"
#include "game/GameBalance.h"
#include "game/GameSettings.h"
#include "game/PathPointScript.h"
#include "towers/TowerStateController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vyrtest {

// A stage whose wave and health answers the test sets, counting the wave operations the level manager
// calls.
class TestStage : public vyr::StageScript {
public:
    bool boss = false;
    vyr::BigValue health{10.0};
    vyr::BigValue bossHealth{100.0};
    std::vector<vyr::Wave> types;
    int cleared = 0;
    int failed = 0;

    bool IsBossWave(int) const override { return boss; }
    vyr::BigValue GetEnemyHealth(vyr::TowerType, bool) const override { return health; }
    vyr::BigValue GetEnemyHealth() const override { return boss ? bossHealth : health; }
    vyr::BigValue GetBossHealth(const vyr::BigValue&, int) const override { return bossHealth; }
    std::vector<vyr::Wave> EnemyTypes() const override { return types; }
    void ClearWave() override { ++cleared; }
    void FailWave() override { ++failed; }
};

// A started game on a stage with one straight path of three points (two segments of 10 units), a level
// manager with its creep, number and splash pools, and the game balance in force. Frames go through the
// game controller's own loop.
struct BattleWorld {
    AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameController* game = nullptr;
    TestStage* stage = nullptr;
    vyr::PathListScript* path = nullptr;
    vyr::LevelManagerScript* levelManager = nullptr;
    vyr::EnemyController* enemies = nullptr;

    BattleWorld() {
        appController.gameObject().SetActive(true);
        auto& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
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

    void MakeStage() {
        engine::GameObject& pathObject = app.world.CreateGameObject("Path");
        path = &pathObject.AddComponent<vyr::PathListScript>();
        for (float x : {0.0f, 10.0f, 20.0f}) {
            engine::GameObject& point = engine::GameObject::Create("Point", &pathObject.transform());
            point.transform().SetPosition({x, 0.0f, 0.0f});
            path->PathList.emplace_back(point.AddComponent<vyr::PathPointScript>());
        }
        stage = &app.world.CreateGameObject("Stage_3").AddComponent<TestStage>();
        stage->currentBalance.emplace();
        stage->currentBalance->speedEnemy = 10.0f;
        stage->currentBalance->speedBoss = 5.0f;
        stage->currentBalance->timeWaveInterval = 1.0f;
        stage->currentBalance->timeEnemyInterval = 0.5f;
        stage->pathList.emplace_back(*path);
        stage->gameController = game;
        game->stageActive = *stage;
    }

    template <class Pool>
    Pool& AddPool(engine::GameObject& holder, const char* name, engine::Prefab prefab) {
        auto& pool = app.world.CreateGameObject(name).template AddComponent<Pool>();
        engine::GameObject& copy = app.world.Instantiate(prefab, &holder.transform());
        pool.prefab = copy.GetComponent<std::remove_reference_t<decltype(*pool.prefab)>>();
        return pool;
    }

    void MakeLevelManager() {
        engine::GameObject& holder = app.world.CreateGameObject("Templates");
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
        levelManager->Initialize(*game);
        game->levelManager = *levelManager;
    }

    void Frames(int count, float frameTime = 0.1f) {
        for (int i = 0; i < count; ++i) {
            app.world.Step(frameTime);
        }
    }
    // A plain creep of that life on the path, already placed on its first segment.
    vyr::CreepScript& Creep(double life, vyr::TowerType resistance = vyr::TowerType::NONE) {
        vyr::Wave kind;
        kind.resistance = resistance;
        vyr::CreepScript* creep = levelManager->SpawnEnemy(kind, vyr::BigValue(life), vyr::BigValue(life));
        EXPECT_NE(creep, nullptr);
        creep->HandleUpdateCreep();
        return *creep;
    }
    const vyr::StageBalance& Balance() const { return *stage->currentBalance; }
};

struct BattleFixture : ::testing::Test, BattleWorld {};

} // namespace vyrtest
