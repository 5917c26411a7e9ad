#pragma once

#include "app/AppController.h"
#include "app/AppTestSupport.h"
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

    BattleWorld();

    void MakeStage();

    template <class Pool>
    Pool& AddPool(engine::GameObject& holder, const char* name, engine::Prefab prefab) {
        auto& pool = app.world.CreateGameObject(name).template AddComponent<Pool>();
        engine::GameObject& copy = app.world.Instantiate(prefab, &holder.transform());
        pool.prefab = copy.GetComponent<std::remove_reference_t<decltype(*pool.prefab)>>();
        return pool;
    }

    void MakeLevelManager();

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
