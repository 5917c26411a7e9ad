/*
 * Fires pooled bullets at creeps in a small tower world and checks flight, hits, area damage,
 * slows, stuns and bounces. Each test makes a bullet pool with a speed, sets creeps at chosen
 * distances, fires, and then steps frames of fixed length, so that distance over speed tells in
 * which frame the hit falls. Results are read from the creeps' life and from the pool's count of
 * active bullets. Creeps start with 100 life, which makes a hit of 10 easy to see.
 */
#include "app/GameController.h"
#include "battle/EnemyController.h"
#include "battle/EnemyPool.h"
#include "battle/PathListScript.h"
#include "engine/CircleCollider2D.h"
#include "engine/Time.h"
#include "game/PathPointScript.h"
#include "towers/BulletSTCScript.h"
#include "towers/BulletSplashScript.h"
#include "towers/TowerWorld.h"

#include <gtest/gtest.h>

namespace {

struct BulletFixture : ::testing::Test {
    vyrtest::TowerWorld w;
    vyr::TowerSetup definition;

    // Spawns a bullet, gives it the shot's data and then hands it to its pool with Initialize, in
    // that order. B must be the type the pool was made for with UseBullets, because the cast is
    // unchecked. The shot starts at the origin at full scale with no bounces; tests that need
    // another scale or a bounce call the bullet's own Fire.
    template <class B>
    B& Fire(vyr::BulletController& pool, vyr::CreepScript& target, double damage, float splash = 0.0f,
            float stun = 0.0f, float slow = 0.0f) {
        auto* bullet = static_cast<B*>(pool.Spawn());
        bullet->Fire(&definition, 1, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, target, vyr::BigValue(damage),
                     splash, vyr::BigValue(), 0, 0.0f, stun, slow, 0, 1);
        bullet->Initialize(pool);
        return *bullet;
    }
    static double Life(const vyr::CreepScript& creep) { return creep.state.lifeCurrent.ToDouble(); }
};

// The distance is taken when the shot is fired: 2.5 units at speed 5 make 0.5 seconds. The creep
// then walks 0.5 units after each of four frames and stands at 4.5, yet the hit still falls in the
// fifth frame.
TEST_F(BulletFixture, ABulletArrivesAfterDistanceOverSpeedWhereverItsTargetWalked) {
    vyr::BulletController& pool = w.UseBullets<vyr::BulletSTCScript>(5.0f);
    vyr::CreepScript& creep = w.Creep({2.5f, 0.0f, 0.0f});
    Fire<vyr::BulletSTCScript>(pool, creep, 10.0);
    for (int i = 0; i < 4; ++i) {
        w.Frame(0.1f);
        creep.SetPosition(creep.Position() + engine::Vector3{0.5f, 0.0f, 0.0f});
    }
    EXPECT_EQ(Life(creep), 100.0) << "0.4 seconds in";
    w.Frame(0.1f);
    EXPECT_EQ(Life(creep), 90.0) << "hit at 0.5 seconds";
    EXPECT_EQ(pool.ActiveCount(), 0);
}

// Position and scale follow the same share of the flight. After 0.1 seconds it is 0.1 * 5 / 2.5 =
// 0.2, so the scale is 0.5 + 0.2 * 0.5 = 0.6; after 0.2 seconds it is 0.4, which gives a scale of
// 0.7 and the point (1, 1) on the line to the moved target.
TEST_F(BulletFixture, InFlightABulletSitsOnTheLineToItsTargetAndGrowsToFullSizeAndAHoldFreezesIt) {
    vyr::BulletController& pool = w.UseBullets<vyr::BulletSTCScript>(5.0f);
    vyr::CreepScript& creep = w.Creep({2.5f, 0.0f, 0.0f});
    auto* bullet = static_cast<vyr::BulletSTCScript*>(pool.Spawn());
    bullet->Fire(&definition, 1, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, creep, vyr::BigValue(10.0), 0.0f,
                 vyr::BigValue(), 0, 0.0f, 0.0f, 0.0f, 0, 1);
    bullet->Initialize(pool);
    const engine::Transform& placement = bullet->transform();
    // A tenth of a second covers a fifth of the 2.5 units.
    w.Frame(0.1f);
    EXPECT_NEAR(placement.position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(placement.localScale().x, 0.6f, 1e-4f);
    // The target moved: the bullet follows the line to where it is now.
    creep.SetPosition({2.5f, 2.5f, 0.0f});
    w.Frame(0.1f);
    EXPECT_NEAR(placement.position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(placement.position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(placement.localScale().y, 0.7f, 1e-4f);
    const engine::Vector3 held = placement.position();
    w.game.isInfoView = true;
    // The target moves back to y = 0 during the hold, so a bullet that still followed its line
    // would drop from y = 1 to 0 and fail the check.
    creep.SetPosition({2.5f, 0.0f, 0.0f});
    w.Frame(0.1f);
    EXPECT_EQ(placement.position().y, held.y) << "a bullet stays put while the game is on hold";
    w.game.isInfoView = false;
}

// Fired at a scale of one, a bullet is set to exactly one on its first move, whatever scale its object
// was left with, and sits exactly where the lerp from its start puts it.
TEST_F(BulletFixture, ABulletFiredAtFullSizeIsExactlyFullSizeInFlightAndOnItsLine) {
    vyr::BulletController& pool = w.UseBullets<vyr::BulletSTCScript>(5.0f);
    vyr::CreepScript& creep = w.Creep({2.5f, 1.5f, 0.0f});
    auto& bullet = Fire<vyr::BulletSTCScript>(pool, creep, 10.0);
    // An odd scale is set after the shot, so the checks below pass only if the flight writes the
    // scale itself.
    bullet.transform().SetLocalScale({0.25f, 3.0f, 0.5f});
    const engine::Transform& placement = bullet.transform();
    for (int frame = 0; frame < 3; ++frame) {
        w.Frame(0.1f);
        // The comparisons below are exact, so this works out the share of the flight in float,
        // from the bullet's own start time and distance. Another order of operations could round
        // differently and fail without any change in behaviour.
        const float t =
            (static_cast<float>(engine::Time::time()) - bullet.startTime) * 5.0f / bullet.distance;
        const engine::Vector3 line = engine::Vector3::LerpUnclamped({0.0f, 0.0f, 0.0f}, creep.Position(), t);
        EXPECT_EQ(placement.position().x, line.x) << frame;
        EXPECT_EQ(placement.position().y, line.y) << frame;
        EXPECT_EQ(placement.localScale().x, 1.0f) << frame;
        EXPECT_EQ(placement.localScale().y, 1.0f) << frame;
        EXPECT_EQ(placement.localScale().z, 1.0f) << frame;
    }
}

TEST_F(BulletFixture, ABulletWhoseTargetLeftPlayVanishesWithoutAHit) {
    vyr::BulletController& pool = w.UseBullets<vyr::BulletSTCScript>(5.0f);
    vyr::CreepScript& creep = w.Creep({2.5f, 0.0f, 0.0f});
    Fire<vyr::BulletSTCScript>(pool, creep, 10.0);
    creep.gameObject().SetActive(false);
    // One frame covers only a fifth of the 0.5 second flight, so the bullet leaves the pool
    // because its target is gone and not because it arrived.
    w.Frame(0.1f);
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(Life(creep), 100.0);
}

// The circle of 1.5 units lies around the target at (1, 0): two creeps stand 1 unit from it and
// are struck, the last stands 3 units away and is not. At speed 100 the flight takes 0.01 seconds,
// so one frame is enough. A resistance of 50 percent leaves 5 of the 10 damage.
TEST_F(BulletFixture, AnAreaHitStrikesEveryCreepInItsCircleAndArmourTakesItsShareUnlessPierced) {
    w.balance.enemies.armored.resistance = vyr::Percentage(50);
    vyr::BulletController& pool = w.UseBullets<vyr::BulletSplashScript>(100.0f);
    vyr::CreepScript& target = w.Creep({1.0f, 0.0f, 0.0f});
    vyr::CreepScript& near = w.Creep({1.0f, 1.0f, 0.0f});
    vyr::CreepScript& armoured = w.Creep({2.0f, 0.0f, 0.0f});
    vyr::CreepScript& far = w.Creep({4.0f, 0.0f, 0.0f});
    armoured.state.hasArmor = true;
    Fire<vyr::BulletSplashScript>(pool, target, 10.0, 1.5f);
    w.Frame(0.1f);
    EXPECT_EQ(Life(target), 90.0);
    EXPECT_EQ(Life(near), 90.0);
    EXPECT_EQ(Life(armoured), 95.0) << "armour halves the hit";
    EXPECT_EQ(Life(far), 100.0) << "outside the circle";
    // The bullets get the address of this setup, so the change holds for the next shot. The
    // armoured creep then takes the full 10, from 95 down to 85.
    definition.armorPiercing = true;
    Fire<vyr::BulletSplashScript>(pool, target, 10.0, 1.5f);
    w.Frame(0.1f);
    EXPECT_EQ(Life(armoured), 85.0) << "the armour was stripped before the hit";
    EXPECT_FALSE(armoured.state.hasArmor);
}

// A stun lasts as long as the shot says, here 1 second, while the length of a slow comes from the
// balance, here 1.5 seconds. The third creep is made with the same tower type as the pool, which
// is what lets it resist both.
TEST_F(BulletFixture, ASlowAndAStunLandUnlessResistedAndEndOnTime) {
    w.balance.lengthSlowEnemy = 1.5f;
    vyr::BulletController& pool = w.UseBullets<vyr::BulletSTCScript>(100.0f, vyr::TowerType::STC);
    auto& path = w.app.world.CreateGameObject("Path").AddComponent<vyr::PathListScript>();
    for (const float x : {0.0f, 50.0f}) {
        auto& point =
            w.app.world.CreateGameObject("Point", &path.transform()).AddComponent<vyr::PathPointScript>();
        point.transform().SetPosition({x, 0.0f, 0.0f});
        path.PathList.emplace_back(point);
    }
    vyr::CreepScript& slowed = w.Creep({1.0f, 0.0f, 0.0f});
    vyr::CreepScript& stunned = w.Creep({1.0f, 0.5f, 0.0f});
    vyr::CreepScript& resisting = w.Creep({1.0f, -0.5f, 0.0f}, 100.0, 0.0f, vyr::TowerType::STC);
    // Only these two creeps are moved by hand later, so only they need a path.
    for (vyr::CreepScript* creep : {&slowed, &stunned}) {
        creep->state.path = path;
        creep->state.pointCurrent = -1;
        creep->UpdateMovement();
    }
    Fire<vyr::BulletSTCScript>(pool, slowed, 1.0, 0.0f, 0.0f, 0.5f);
    Fire<vyr::BulletSTCScript>(pool, stunned, 1.0, 0.0f, 1.0f, 0.0f);
    Fire<vyr::BulletSTCScript>(pool, resisting, 1.0, 0.0f, 1.0f, 0.5f);
    w.Frame(0.05f);
    EXPECT_TRUE(slowed.IsSlowed());
    EXPECT_TRUE(stunned.IsStunned());
    EXPECT_FALSE(resisting.IsSlowed()) << "a resisted hit applies neither";
    EXPECT_FALSE(resisting.IsStunned());
    float elapsed = 0.0f;
    // The hit landed in the frame before, so this loop ends about 1.4 seconds after it: past the 1
    // second stun but inside the 1.5 second slow. The three frames after it reach about 1.7
    // seconds, past the slow as well.
    while (elapsed < 1.4f) {
        w.Frame(0.1f);
        elapsed += 0.1f;
        slowed.UpdateMovement();
        stunned.UpdateMovement();
    }
    EXPECT_FALSE(stunned.IsStunned()) << "a 1 second stun";
    EXPECT_TRUE(slowed.IsSlowed());
    for (int i = 0; i < 3; ++i) {
        w.Frame(0.1f);
        slowed.UpdateMovement();
    }
    EXPECT_FALSE(slowed.IsSlowed()) << "the balance's 1.5 seconds";
}

} // namespace

namespace {

// The nearest creep after the first is marked dead, so a bounce chosen by place or progress alone
// would go to it. The bullet has to pass it over for the one at x = 3. Here the creeps come from
// an enemy pool, wired to the level manager, where the other tests use the world's own helper.
TEST_F(BulletFixture, ABounceFliesOnToTheNextLivingCreepAheadAndNeverToADyingOne) {
    auto& enemies = w.app.world.CreateGameObject("Enemies").AddComponent<vyr::EnemyController>();
    auto& grunts = w.app.world.CreateGameObject("Grunts").AddComponent<vyr::EnemyPool>();
    engine::GameObject& templ =
        w.app.world.Instantiate(engine::Prefab{"Grunt", [](engine::GameObject& root) {
                                                   root.SetLayer(vyr::GameController::layerEnemies);
                                                   root.AddComponent<engine::CircleCollider2D>().radius =
                                                       0.2f;
                                                   root.AddComponent<vyr::CreepScript>();
                                                   root.AddComponent<vyr::PathPointScript>();
                                               }});
    templ.SetActive(false);
    // The prefab and the pool are set before the controller is initialized, and the template is
    // switched off so that it takes no part in play itself.
    grunts.prefab = templ.GetComponent<vyr::CreepScript>();
    enemies.grunts = grunts;
    w.levelManager.enemies = enemies;
    enemies.Initialize(w.levelManager);
    // Clearing the state comes first, since it would wipe the values set after it. Each grunt
    // takes the next ID from the world's count and uses its own path point component, because this
    // test builds no path.
    auto grunt = [&](float x, float progress) -> vyr::CreepScript& {
        vyr::CreepScript& creep = *grunts.Spawn();
        creep.gameObject().SetActive(true);
        creep.gameController = w.game;
        creep.state = {};
        creep.state.ID = ++w.creepsMade;
        creep.state.lifeCurrent = vyr::BigValue(100.0);
        creep.state.lifeMaximum = vyr::BigValue(100.0);
        creep.state.pointCurrent = 0;
        creep.state.distanceTraveled = progress;
        creep.state.pathPoint = creep.GetComponent<vyr::PathPointScript>();
        creep.SetPosition({x, 0.0f, 0.0f});
        return creep;
    };
    vyr::CreepScript& first = grunt(1.0f, 10.0f);
    vyr::CreepScript& dying = grunt(1.5f, 20.0f);
    vyr::CreepScript& next = grunt(3.0f, 30.0f);
    dying.state.isDead = true;
    vyr::BulletController& pool = w.UseBullets<vyr::BulletSTCScript>(100.0f);
    auto* bullet = pool.Spawn();
    bullet->Fire(&definition, 1, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, first, vyr::BigValue(10.0), 0.0f,
                 vyr::BigValue(), 0, 0.0f, 0.0f, 0.0f, 1, 1);
    bullet->Initialize(pool);
    // The first flight is 1 unit and takes 0.01 seconds; the bounce is 2 units and takes 0.02.
    // Each fits in one frame of 0.05 seconds, and the checks between the frames expect the bounce
    // to be still in flight.
    w.Frame(0.05f);
    EXPECT_EQ(Life(first), 90.0);
    ASSERT_EQ(pool.ActiveCount(), 1) << "one bounce";
    EXPECT_EQ(pool.ActiveItems().front()->target.get(), &next);
    w.Frame(0.05f);
    EXPECT_EQ(Life(next), 90.0);
    EXPECT_EQ(pool.ActiveCount(), 0) << "bounce 1 strikes two creeps";
}

} // namespace
