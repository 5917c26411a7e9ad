#include "battle/PathListScript.h"
#include "battle/PathPointScript.h"
#include "battle/StageScript.h"
#include "towers/BulletSTCScript.h"
#include "towers/BulletSplashScript.h"
#include "towers/DOTAttacherScript.h"
#include "towers/TowerWorld.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// One frame of a stage: 30 creeps walking a long path past 20 towers that lock and fire, with about 100
// bullets in flight (half of them area hits) and the damage over time they leave.
void BM_TowerFrame(benchmark::State& state) {
    vyrtest::TowerWorld w;
    w.balance.speedTowerAttack = 0.1f;
    w.balance.lengthSlowEnemy = 1.0f;
    auto& path = w.app.world.CreateGameObject("Path").AddComponent<vyr::PathListScript>();
    auto& stage = w.app.world.CreateGameObject("Stage_1").AddComponent<vyr::StageScript>();
    stage.currentBalance.emplace();
    stage.currentBalance->speedEnemy = 1.0f;
    stage.gameController = w.game;
    w.game.stageActive = stage;
    for (const float x : {-10.0f, 1000.0f}) {
        auto& point =
            w.app.world.CreateGameObject("Point", &path.transform()).AddComponent<vyr::PathPointScript>();
        point.transform().SetPosition({x, 0.0f, 0.0f});
        path.PathList.emplace_back(point);
    }
    auto& dotTempl = w.EffectTemplate<vyr::DOTAttacherScript>(vyr::TowerType::DOT, 0.5f);
    std::vector<vyr::CreepScript*> creeps;
    for (int i = 0; i < 30; ++i) {
        vyr::CreepScript& creep =
            w.Creep({static_cast<float>(i % 10) * 0.6f - 3.0f, static_cast<float>(i / 10) - 1.0f, 0.0f}, 1e30,
                    static_cast<float>(i));
        creep.state.path = path;
        creeps.push_back(&creep);
    }
    // About 100 bullets stay in the air: 20 towers x 2 targets, a volley every 0.2 s (boosted),
    // about a quarter of a second in flight.
    vyr::BulletController& stc = w.UseBullets<vyr::BulletSTCScript>(14.0f);
    vyr::BulletController& splash = w.UseBullets<vyr::BulletSplashScript>(14.0f, vyr::TowerType::SPLASH);
    w.bullets.splashBullets = splash;
    w.bullets.stcBullets = stc;
    std::vector<vyr::TowerBase*> towers;
    for (int i = 0; i < 20; ++i) {
        const bool area = i % 2 == 0;
        auto card = w.Card(area ? vyr::TowerType::SPLASH : vyr::TowerType::STC, 1.0f, 4.0f);
        vyr::TowerSetup& setup = w.setups.back();
        setup.stats.range = vyr::MinMaxFloat(6.0f, 6.0f);
        setup.stats.targetCount = 2;
        setup.stats.splash = vyr::MinMaxFloat(area ? 1.0f : 0.0f, area ? 1.0f : 0.0f);
        setup.stats.slow = vyr::MinMaxFloat(0.3f, 0.3f);
        setup.attachers.push_back({dotTempl, nullptr, 0});
        setup.targetingBehaviour =
            i % 3 == 0 ? vyr::TargetingType::AttackWeakest : vyr::TargetingType::AttackFirst;
        const float angle = static_cast<float>(i) * 0.314f;
        vyr::TowerLocationScript& spot = w.Spot({4.0f * std::cos(angle), 4.0f * std::sin(angle), 0.0f});
        vyr::TowerBase& tower = w.Spawn(spot, card, 3, i + 1);
        for (vyr::CreepScript* creep : creeps) {
            tower.AddCandidate(*creep);
        }
        towers.push_back(&tower);
    }
    const auto frame = [&] {
        w.Frame(0.016f);
        for (vyr::CreepScript* creep : creeps) {
            creep->UpdateMovement();
            // They walk back and forth through the towers' ranges instead of leaving.
            if (creep->state.distanceTraveled > 18.0f) {
                creep->state.distanceTraveled -= 13.0f;
            }
        }
    };
    // Warm up until the pools hold what a steady frame needs.
    for (int i = 0; i < 300; ++i) {
        frame();
    }
    for (auto _ : state) {
        frame();
    }
    state.counters["bullets"] = static_cast<double>(stc.ActiveCount() + splash.ActiveCount());
}
BENCHMARK(BM_TowerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
