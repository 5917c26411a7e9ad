/*
 * Follows creeps through their whole life on the small test battle: spawning from a pool, walking,
 * being hit, slowed or stunned, dying or arriving, and going back to the pool. Hits go straight to
 * the creep, while the effects are read from the stage's money, the visual pools and the enemy
 * controller. Death and return are separate steps: a dead creep still counts as active until later
 * frames have put it back. The bounty formula and the collider lookup are tested without the
 * battle fixture, as they need no running game.
 */
#include "app/GameController.h"
#include "battle/AnimatedFillScript.h"
#include "battle/BattleFixture.h"
#include "battle/CreepScript.h"
#include "battle/EnemyArmorBreakParticleController.h"
#include "battle/EnemyController.h"
#include "battle/EnemyPool.h"
#include "engine/CircleCollider2D.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "towers/EffectsController.h"

#include <gtest/gtest.h>

namespace {

using vyr::BigValue;
using vyr::CreepScript;
using vyr::TowerType;

struct CreepFixture : vyrtest::BattleFixture {
    CreepFixture() {
        // No wave of the level manager's own gets in the way.
        levelManager->delayWave = 1e9f;
        // Both values are the share of damage that gets through: a resisted hit of 10 takes 10 x
        // 0.5 = 5 life, and armour lets 10 x 0.25 = 2.5 pass.
        stage->currentBalance->percentageResistance.chance = 0.5f;
        game->GameSettings().gameBalanceUsed->enemies.armored.resistance.chance = 0.25f;
    }
};

TEST_F(CreepFixture, DamageIsScaledByResistanceOrArmour) {
    struct Case {
        const char* name;
        TowerType resistance;
        bool armoured;
        TowerType hit;
        double lifeLeft;
        bool resisted;
    };
    const Case cases[] = {
        {"plain creep, splash hit", TowerType::NONE, false, TowerType::SPLASH, 90.0, false},
        {"splash-resisting creep", TowerType::SPLASH, false, TowerType::SPLASH, 95.0, true},
        {"resistance of another kind", TowerType::SPLASH, false, TowerType::DOT, 90.0, false},
        {"flying creeps are not reduced by their resistance", TowerType::AIR, false, TowerType::AIR, 90.0,
         false},
        {"armour-breaker kind is no resistance", TowerType::AB, false, TowerType::AB, 90.0, false},
        {"armour reduces every kind", TowerType::NONE, true, TowerType::STC, 97.5, true},
    };
    for (const Case& c : cases) {
        // A new creep for each case, so no damage carries over from the one before.
        CreepScript& creep = Creep(100.0, c.resistance);
        creep.state.hasArmor = c.armoured;
        // Starts as the opposite of the expected answer, so the case passes only if Damage writes
        // the flag.
        bool resisted = !c.resisted;
        creep.Damage(BigValue(10.0), c.hit, resisted);
        EXPECT_DOUBLE_EQ(creep.Health().ToDouble(), c.lifeLeft) << c.name;
        EXPECT_EQ(resisted, c.resisted) << c.name;
    }
}

TEST_F(CreepFixture, ABrokenArmourNoLongerReducesAndAHitOfNothingChangesNothing) {
    CreepScript& creep = Creep(100.0);
    creep.state.hasArmor = true;
    creep.RemoveArmor();
    // Starts as true, so the hit itself has to clear it.
    bool resisted = true;
    creep.Damage(BigValue(10.0), TowerType::STC, resisted);
    EXPECT_DOUBLE_EQ(creep.Health().ToDouble(), 90.0);
    EXPECT_FALSE(resisted);
    creep.Damage(BigValue(0.0), TowerType::STC, resisted);
    // A negative amount must not heal: the life would otherwise rise from 90 to 95.
    creep.Damage(BigValue(-5.0), TowerType::STC, resisted);
    EXPECT_DOUBLE_EQ(creep.Health().ToDouble(), 90.0);
    EXPECT_FALSE(resisted) << "reported as not resisted";
}

TEST_F(CreepFixture, TheBodyShowsItsArtAndBrokenArmourBurstsOnce) {
    vyr::ArtSettings& art = *game->artSettings;
    art.enemyBasic = {"basic", "basic_boss", "basic_mask"};
    art.enemyArmored.armor = "armor";
    art.enemyArmored.armor_mask = "armor_mask";
    art.enemyArmored.broken = "broken";
    art.enemyArmored.broken_mask = "broken_mask";
    engine::GameObject& burstObject = app.world.CreateGameObject("ArmorBreaking");
    // The object stays inactive until its particle system is assigned, so the burst starter does
    // not wake up without one.
    burstObject.SetActive(false);
    auto& particles = burstObject.AddComponent<engine::ParticleSystem>();
    auto& burst = burstObject.AddComponent<vyr::EnemyArmorBreakParticleController>();
    burst.control = particles;
    burstObject.SetActive(true);
    game->effects = app.world.CreateGameObject("Effects").AddComponent<vyr::EffectsController>();
    game->effects->armorBreaking = burst;

    CreepScript& plain = Creep(100.0);
    ASSERT_TRUE(plain.fill);
    EXPECT_EQ(plain.spriteRenderer->sprite, "basic");
    EXPECT_EQ(plain.fill->mask, "basic_mask");

    CreepScript& armoured = Creep(100.0);
    armoured.state.hasArmor = true;
    // The creep was spawned without armour and chose its art then. Initialising it again makes it
    // choose once more with the armour flag set.
    armoured.Initialize(*enemies->grunts);
    EXPECT_EQ(armoured.spriteRenderer->sprite, "armor");
    armoured.RemoveArmor();
    // The second call finds the armour already gone and must leave the broken art as it is.
    armoured.RemoveArmor();
    EXPECT_EQ(armoured.spriteRenderer->sprite, "broken");
    EXPECT_EQ(armoured.fill->mask, "broken_mask");
    // Kept before the frame runs, because the creep walks on during it. The burst belongs where
    // the armour broke, not where the creep is by then.
    const engine::Vector3 brokenAt = armoured.Position();
    Frames(1);
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_EQ(particles.transform().position(), brokenAt);
}

TEST(CreepBounty, FollowsTheInvasionBossBoostAndBoardBonus) {
    struct Case {
        const char* name;
        CreepScript::BountyInputs in;
        double expected;
    };
    CreepScript::BountyInputs base;
    base.rewardMoneyEnemyBase = 2;
    base.exponentMoneyEnemy = 1.5f;
    // Changes a copy of the base inputs, so the cases do not affect each other.
    auto with = [&base](auto change) {
        CreepScript::BountyInputs in = base;
        change(in);
        return in;
    };
    // The invasion amount is cut to a whole number before the boost and the board bonus are
    // applied. That is why 6.5 leads to 6 x 2 = 12 and not 13, and why the board bonus then gives
    // 12 x (1 + 0.5) = 18.
    const Case cases[] = {
        {"invasion 0 pays the base", base, 2.0},
        {"invasion 1: 2 + 1.5^2 x 2 = 6.5, cut to 6", with([](auto& in) { in.invasion = 1; }), 6.0},
        {"the money boost doubles it", with([](auto& in) {
             in.invasion = 1;
             in.moneyBoost = true;
             in.multiplierBonusMoney = 2.0f;
         }),
         12.0},
        {"a board bonus of 0.5 on top", with([](auto& in) {
             in.invasion = 1;
             in.moneyBoost = true;
             in.multiplierBonusMoney = 2.0f;
             in.moneyBonus = 0.5f;
         }),
         18.0},
        {"a boss of a ten-creep wave pays the base times 11", with([](auto& in) {
             // 1.1 x 10 = 11, and 2 x 11 = 22.
             in.isBoss = true;
             in.exponentMoneyBoss = 1.1f;
             in.multiplierWaveCount = 10;
         }),
         22.0},
        {"a boosted small bounty is rounded up", with([](auto& in) {
             // 3 x 1.5 = 4.5 becomes 5, so the boosted amount is rounded the other way from the
             // invasion amount, which is cut.
             in.rewardMoneyEnemyBase = 3;
             in.moneyBoost = true;
             in.multiplierBonusMoney = 1.5f;
         }),
         5.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(CreepScript::ComputeBounty(c.in).ToDouble(), c.expected) << c.name;
    }
}

TEST_F(CreepFixture, TwoHitsThatKillInOneFrameKillOncePayOnceAndReturnOnce) {
    CreepScript& creep = Creep(10.0);
    // The bounty is measured as a difference, so the test does not depend on the money the stage
    // starts with.
    const BigValue before = stage->Money();
    creep.Damage(BigValue(10.0), TowerType::STC);
    // The creep is dead by now but not yet back in its pool, so it can still be hit. This hit must
    // add no money, no number and no splash.
    creep.Damage(BigValue(10.0), TowerType::STC);
    EXPECT_TRUE(creep.IsDead()) << "a hit equal to the life left kills";
    // The expected bounty is computed from the balance in force, so a change of the default
    // balance does not break this test.
    CreepScript::BountyInputs in;
    in.rewardMoneyEnemyBase = Balance().rewardMoneyEnemyBase;
    in.exponentMoneyEnemy = Balance().exponentMoneyEnemy;
    in.moneyBoost = game->IsBonusMoneyActive();
    in.multiplierBonusMoney = game->GameSettings().adSettings.multiplierBonusMoney;
    EXPECT_DOUBLE_EQ((stage->Money() - before).ToDouble(), CreepScript::ComputeBounty(in).ToDouble());
    EXPECT_EQ(levelManager->rewardVisuals->ActiveCount(), 1) << "one bounty number";
    EXPECT_EQ(levelManager->damageVisuals->ActiveCount(), 1) << "the second hit shows nothing";
    // Both splash sizes are added up, because the test cares about the number of splashes and not
    // about their size.
    const int splashes = levelManager->enemySplashes->smallSplashes->ActiveCount() +
                         levelManager->enemySplashes->bigSplashes->ActiveCount();
    EXPECT_EQ(splashes, 1) << "one death, one splash";
    // Swept away as well while it waits for its return: still one death.
    enemies->KillAllEnemies();
    EXPECT_EQ(enemies->ActiveCount(), 1) << "dead creeps count until they are back";
    Frames(3);
    EXPECT_EQ(enemies->ActiveCount(), 0);
    // A creep queued twice would make this 2, and the pool could then hand the same creep out for
    // two enemies at once.
    EXPECT_EQ(enemies->grunts->InactiveCount(), 1) << "queued once";
}

TEST_F(CreepFixture, AReturnOfAnEarlierLifeNeverHidesTheNextOne) {
    CreepScript& creep = Creep(10.0);
    creep.Damage(BigValue(10.0), TowerType::STC);
    Frames(3);
    ASSERT_EQ(enemies->grunts->InactiveCount(), 1);
    CreepScript& again = Creep(10.0);
    ASSERT_EQ(&again, &creep) << "the pool hands the same creep out again";
    EXPECT_FALSE(again.IsDead());
    // A return left over from the first life would take effect within these frames and switch the
    // reused creep off.
    Frames(3);
    EXPECT_TRUE(again.gameObject().activeSelf()) << "its new life stays on the field";
    EXPECT_EQ(enemies->ActiveCount(), 1);
}

TEST_F(CreepFixture, WalksOnFrameTimeAndFailsTheWaveAtThePathEnd) {
    game->cooldownKickstart = 1e9f;
    // The wave starts at 1 so that the step back to 0 can be seen.
    stage->state.wave = 1;
    CreepScript& creep = Creep(10.0);
    EXPECT_EQ(creep.state.pointCurrent, 0);
    Frames(5);
    EXPECT_NEAR(creep.Position().x, 5.0f, 1e-3f) << "10 units a second";
    EXPECT_NEAR(creep.state.totalDistanceTraveled(), 5.0f, 1e-3f);
    // Fifteen frames make 15 units: one finished segment, counted as 100, plus 5 units on the
    // next. The result, 105, is a measure of progress and not a length in units.
    Frames(10);
    EXPECT_EQ(creep.state.pointCurrent, 1);
    EXPECT_NEAR(creep.state.totalDistanceTraveled(), 105.0f, 1e-3f) << "a finished segment counts 100";
    // Twenty frames make 20 units, which is the end of the last segment.
    Frames(5);
    EXPECT_TRUE(creep.IsDead());
    EXPECT_EQ(stage->failed, 1) << "the stage hears of the loss";
    EXPECT_EQ(stage->state.wave, 0) << "and steps back one wave";
    EXPECT_EQ(levelManager->CurrentState(), vyr::LevelManagerScript::LevelState::Preparing);
    EXPECT_EQ(levelManager->rewardVisuals->ActiveCount(), 0) << "no bounty for an arrival";
}

TEST_F(CreepFixture, SlowsAndStunsFollowResistanceAndBossProtection) {
    CreepScript& creep = Creep(10.0);
    creep.Slow(0.5f);
    // Four frames at half of 10 units a second: 0.4 x 5 = 2.
    Frames(4);
    EXPECT_NEAR(creep.Position().x, 2.0f, 1e-3f) << "half speed";
    // The stun lasts 0.2 s, exactly the two frames that follow.
    creep.Stun(0.2f);
    Frames(2);
    EXPECT_NEAR(creep.Position().x, 2.0f, 1e-3f) << "stunned in place";

    // Resistance to slowing also keeps stuns away.
    CreepScript& slowResistant = Creep(10.0, TowerType::SLOW);
    slowResistant.Slow(0.5f);
    slowResistant.Stun(1.0f);
    EXPECT_FALSE(slowResistant.IsSlowed());
    EXPECT_FALSE(slowResistant.IsStunned());

    game->GameSettings().gameBalanceUsed->BossImmuneCooldown = 2.0f;
    CreepScript* boss = levelManager->SpawnBoss(10, BigValue(100.0), BigValue(100.0));
    ASSERT_NE(boss, nullptr);
    // The first effect still reaches the boss and starts its protection. The stun comes in the
    // same frame, well inside the 2 s, and is refused.
    boss->Slow(0.5f);
    EXPECT_TRUE(boss->IsSlowed());
    EXPECT_TRUE(boss->IsStunSlowCooldownActive());
    boss->Stun(1.0f);
    EXPECT_FALSE(boss->IsStunned()) << "protected until its cooldown ran out";
}

TEST_F(CreepFixture, AFastSlowWalksBackButNotBehindTheFirstSegment) {
    CreepScript& creep = Creep(10.0);
    Frames(12);
    ASSERT_EQ(creep.state.pointCurrent, 1);
    // The creep has walked 12 units, so it is 2 units into the second segment. A slow above 1
    // turns its speed negative, and two frames are enough to undo those 2 units.
    creep.Slow(3.0f);
    Frames(2);
    EXPECT_EQ(creep.state.pointCurrent, 0) << "back onto the previous segment";
    // There is no segment before the first, so the index stays at 0 while the distance runs on
    // below zero.
    Frames(10);
    EXPECT_EQ(creep.state.pointCurrent, 0);
    EXPECT_LT(creep.state.totalDistanceTraveled(), 0.0f) << "on the first segment it may go below 0";
}

TEST_F(CreepFixture, RicochetTargetsLieAheadOrBehindAndNearestWins) {
    CreepScript& first = Creep(10.0);
    Frames(5);
    CreepScript& second = Creep(10.0);
    Frames(2);
    CreepScript& third = Creep(10.0);
    // The three creeps now stand at about 7, 2 and 0. Direction 1 looks ahead towards the path end
    // and -1 looks behind, while 0 finds nobody.
    EXPECT_EQ(enemies->GetNextRicochetTarget(nullptr, second, 0), nullptr);
    EXPECT_EQ(enemies->GetNextRicochetTarget(nullptr, second, 1), &first);
    EXPECT_EQ(enemies->GetNextRicochetTarget(nullptr, second, -1), &third);
    // The leading creep has nobody in front of it, and the search does not turn round to find one.
    EXPECT_EQ(enemies->GetNextRicochetTarget(nullptr, first, 1), nullptr);
}

TEST_F(CreepFixture, CreepsInACircleAreFoundByTheirColliders) {
    CreepScript& near = Creep(10.0);
    Frames(3);
    CreepScript& far = Creep(10.0);
    Frames(1);
    // The creeps are about 3 units apart, so a radius of 1 around the first reaches only that one.
    // The call returns the count, and the creeps themselves are read from the manager's buffer.
    const int found = levelManager->GetCreepsInCircle({near.Position().x, 0.0f}, 1.0f);
    ASSERT_EQ(found, 1);
    EXPECT_EQ(levelManager->CreepBuffer()[0], &near);
    EXPECT_EQ(levelManager->GetCreepsInCircle({far.Position().x, 0.0f}, 100.0f), 2);
}

// Some other creep script that an object could carry in front of the battle's own.
class OtherCreep final : public vyr::ICreepScript {
public:
    // The answers do not matter here. The class only has to be an ICreepScript that is not a
    // CreepScript.
    bool HasDotAttacher() const override { return false; }
    void Damage(const BigValue&, TowerType, bool&) override {}
    void RemoveArmor() override {}
    void Slow(float) override {}
    void Stun(float) override {}
    void AddAttacher(vyr::AttacherScript*) override {}
    void RemoveAttacher(vyr::AttacherScript*) override {}
    bool HasAttacher(vyr::AttacherScript*) override { return false; }

protected:
    void OnInitialize() override {}
};

// A collider leads to the object's first CreepScript whatever else the object carries, and whatever the
// towers' triggers asked the same components for in between.
TEST(EnemyControllerColliders, AColliderLeadsToItsObjectsFirstCreepScript) {
    engine::World world;
    auto collidered = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& object = world.CreateGameObject(name);
        object.AddComponent<engine::CircleCollider2D>();
        return object;
    };
    engine::GameObject& plain = collidered("Plain");
    CreepScript& plainCreep = plain.AddComponent<CreepScript>();
    engine::GameObject& behind = collidered("Behind");
    // Added first, so a lookup by the shared interface would stop at this one. The collider lookup
    // has to go past it to the CreepScript behind.
    behind.AddComponent<OtherCreep>();
    CreepScript& behindCreep = behind.AddComponent<CreepScript>();
    engine::GameObject& otherOnly = collidered("OtherOnly");
    otherOnly.AddComponent<OtherCreep>();
    engine::GameObject& none = collidered("None");

    // The second round asks everything again, so an answer remembered from the first must still be
    // right.
    for (int round = 0; round < 2; ++round) {
        for (engine::GameObject* object : {&plain, &behind, &otherOnly, &none}) {
            // The result is dropped, as only the interface lookup itself is wanted between the
            // collider lookups.
            static_cast<void>(object->GetComponent<vyr::ICreepScript>());
        }
        auto found = [](const engine::GameObject& object) {
            return vyr::EnemyController::FindByCollider(object.GetComponent<engine::CircleCollider2D>());
        };
        EXPECT_EQ(found(plain), &plainCreep);
        EXPECT_EQ(found(behind), &behindCreep);
        EXPECT_EQ(found(otherOnly), nullptr);
        EXPECT_EQ(found(none), nullptr);
        EXPECT_EQ(vyr::EnemyController::FindByCollider(nullptr), nullptr);
    }
}

TEST(EnemyControllerKinds, UnknownKindsAreRefused) {
    engine::World world;
    auto& controller = world.CreateGameObject("Enemies").AddComponent<vyr::EnemyController>();
    // A kind without a pool raises an exception instead of giving back a null that the caller
    // might overlook.
    EXPECT_THROW(static_cast<void>(controller.GetEnemyPool(vyr::EnemyType::FlyingBoss)),
                 std::invalid_argument);
    EXPECT_EQ(controller.ActiveCount(), 0) << "0 before initialisation";
}

} // namespace
