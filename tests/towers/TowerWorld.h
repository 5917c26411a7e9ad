#pragma once

#include "app/AppTestSupport.h"
#include "battle/CreepScript.h"
#include "battle/LevelManagerScript.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "game/ArtSettings.h"
#include "game/CardData.h"
#include "game/GameBalance.h"
#include "game/GameSettings.h"
#include "towers/AttacherManager.h"
#include "towers/BulletController.h"
#include "towers/BulletManager.h"
#include "towers/CardState.h"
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
    // A hand-placed creep on the enemy layer with a collider the area queries find.
    vyr::CreepScript& Creep(engine::Vector3 position, double life = 100.0, float progress = 0.0f,
                            vyr::TowerType resistance = vyr::TowerType::NONE);
    // A bullet pool of that class, set as every kind's pool of the bullet manager.
    template <class B>
    vyr::BulletController& UseBullets(float speed = 5.0f, vyr::TowerType damageKind = vyr::TowerType::STC);
    // An effect template of that class.
    template <class A>
    A& EffectTemplate(vyr::TowerType type, float life = 0.5f);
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
    vyr::BulletManager& bullets;
    vyr::AttacherManager& attachers;
    int creepsMade = 0;
};

template <class B>
vyr::BulletController& TowerWorld::UseBullets(float speed, vyr::TowerType damageKind) {
    engine::GameObject& templ =
        app.world.Instantiate(engine::Prefab{"Bullet", [speed, damageKind](engine::GameObject& root) {
                                                 auto& bullet = root.AddComponent<B>();
                                                 bullet.MovementSpeed = speed;
                                                 bullet.Type = damageKind;
                                             }});
    templ.SetActive(false);
    auto& pool = app.world.CreateGameObject("Bullets").AddComponent<vyr::BulletController>();
    pool.prefab = templ.GetComponent<B>();
    pool.Initialize(bullets);
    for (engine::Ref<vyr::BulletController>* kind :
         {&bullets.stcBullets, &bullets.dotBullets, &bullets.slowBullets, &bullets.splashBullets,
          &bullets.barageBullets, &bullets.dotPoolBullets, &bullets.dotInfestationBullets,
          &bullets.splashMortarBullets, &bullets.slowDotBullets, &bullets.abBullets, &bullets.abSplashBullet,
          &bullets.aaBullets, &bullets.aaLightning}) {
        *kind = pool;
    }
    return pool;
}

template <class A>
A& TowerWorld::EffectTemplate(vyr::TowerType type, float life) {
    engine::GameObject& templ =
        app.world.Instantiate(engine::Prefab{"Effect", [type, life](engine::GameObject& root) {
                                                 auto& effect = root.AddComponent<A>();
                                                 effect.type = type;
                                                 effect.timeLife = life;
                                             }});
    templ.SetActive(false);
    return *templ.GetComponent<A>();
}

} // namespace vyrtest
