/*
 * Checks effects that stay on a creep or on the ground: damage over time, ground pools that hand
 * it out, and infestations that spread. Effects are copies of a template, and the world's
 * attachers keep one pool for each template. A test spawns a copy, sets its target, damage, steps
 * and interval, initializes it and steps frames. Damage is split evenly over the steps, so the
 * creep's life after each frame shows how many ticks have fallen.
 */
#include "app/GameController.h"
#include "lib/DevLog.h"
#include "towers/AttacherController.h"
#include "towers/BulletDOTPoolScript.h"
#include "towers/DOTAttacherScript.h"
#include "towers/DOTInfestationAttacherScript.h"
#include "towers/PoolAttacherScript.h"
#include "towers/TowerWorld.h"

#include <gtest/gtest.h>

namespace {

// The world must stay declared before the creep, because members are initialized in that order and
// the creep is made by the world.
struct EffectFixture : ::testing::Test {
    vyrtest::TowerWorld w;
    vyr::CreepScript& creep = w.Creep({1.0f, 0.0f, 0.0f}, 1000.0);

    // Starts an effect on the fixture's creep. Reset comes before the fields, so that a reused
    // copy starts afresh and the new values are not cleared, and Initialize comes last, when the
    // values are in place.
    vyr::DOTAttacherScript& Dot(vyr::DOTAttacherScript& templ, double damage, int steps, float interval) {
        vyr::AttacherController* pool = w.attachers.GetPrefabPool(templ);
        auto* dot = static_cast<vyr::DOTAttacherScript*>(pool->Spawn());
        dot->Reset();
        dot->target = creep;
        dot->damage = vyr::BigValue(damage);
        dot->dotSteps = steps;
        dot->dotInterval = interval;
        dot->Initialize(*pool);
        return *dot;
    }
    double Life() const { return creep.state.lifeCurrent.ToDouble(); }
};

// Each tick takes 90 / 3 = 30. Four frames of 0.25 seconds bring two ticks, from 1000 to 940. The
// hold lasts 2 seconds, long enough for the third tick if time still counted, but that tick needs
// its full 0.5 seconds after the hold. Frame lengths of 0.25 add up without rounding, so the ticks
// fall exactly on a frame.
TEST_F(EffectFixture, DamageOverTimeTicksItsSharesOnTimeAndStandsStillOnHold) {
    auto& templ = w.EffectTemplate<vyr::DOTAttacherScript>(vyr::TowerType::DOT);
    vyr::DOTAttacherScript& dot = Dot(templ, 90.0, 3, 0.5f);
    EXPECT_TRUE(creep.HasDotAttacher());
    std::vector<double> lives;
    for (int i = 0; i < 4; ++i) {
        w.Frame(0.25f);
    }
    EXPECT_EQ(Life(), 940.0) << "one tick at 0.5 seconds, another at 1.0";
    w.game.PauseGame();
    for (int i = 0; i < 8; ++i) {
        w.Frame(0.25f);
    }
    EXPECT_EQ(Life(), 940.0) << "two seconds on hold";
    w.game.UnpauseGame();
    w.Frame(0.25f);
    EXPECT_EQ(Life(), 940.0);
    w.Frame(0.25f);
    EXPECT_EQ(Life(), 910.0);
    EXPECT_FALSE(dot.gameObject().activeSelf()) << "ends with its last tick";
    EXPECT_FALSE(creep.HasDotAttacher());
    EXPECT_EQ(w.attachers.Pools().size(), 1u);
    Dot(templ, 10.0, 1, 0.1f);
    EXPECT_EQ(w.attachers.Pools().size(), 1u) << "the template's pool is reused";
}

// All cases run on one pooled copy, so a share kept from the case before would show: 90 over 2
// steps must take 45 a tick and not the 30 of 90 over 3. The creep has a million life and loses
// 60300 in all, so it survives every case.
TEST_F(EffectFixture, AReusedCopyTicksTheShareOfTheDamageAndStepsItWasGiven) {
    auto& templ = w.EffectTemplate<vyr::DOTAttacherScript>(vyr::TowerType::DOT);
    vyr::CreepScript& sturdy = w.Creep({2.0f, 0.0f, 0.0f}, 1e6);
    struct Case {
        double damage;
        int steps;
        double share;
    };
    // Each differs from the one before in one input only: the steps, the mantissa, the exponent.
    const Case cases[] = {
        {90.0, 3, 30.0}, {90.0, 2, 45.0}, {60.0, 2, 30.0}, {60.0, 2, 30.0}, {60000.0, 2, 30000.0}};
    vyr::DOTAttacherScript* first = nullptr;
    for (const Case& c : cases) {
        vyr::AttacherController* pool = w.attachers.GetPrefabPool(templ);
        auto* dot = static_cast<vyr::DOTAttacherScript*>(pool->Spawn());
        first = first != nullptr ? first : dot;
        ASSERT_EQ(dot, first) << "the pool hands out its one copy again";
        dot->Reset();
        dot->target = sturdy;
        dot->damage = vyr::BigValue(c.damage);
        dot->dotSteps = c.steps;
        dot->dotInterval = 0.25f;
        dot->Initialize(*pool);
        for (int tick = 0; tick < c.steps; ++tick) {
            const double before = sturdy.state.lifeCurrent.ToDouble();
            w.Frame(0.25f);
            // The allowed error grows with the share, since life and damage pass through BigValue
            // and differ widely in size between the cases.
            EXPECT_NEAR(before - sturdy.state.lifeCurrent.ToDouble(), c.share, c.share * 1e-9)
                << c.damage << " over " << c.steps << ", tick " << tick;
        }
        // The copy has to be back in the pool here, or the next Spawn could not hand out the same
        // one.
        ASSERT_FALSE(dot->gameObject().activeSelf()) << "ended with its last tick";
    }
}

// A share of zero or below leaves the life as it was, but the effect still runs out. With zero
// steps the damage is not divided: 3 over 0 steps takes 3 in total. Small shares count as well, as
// 0.002 over 2 steps leaves 999.998.
TEST_F(EffectFixture, OnlySharesAboveNothingHurtTheCreep) {
    auto& templ = w.EffectTemplate<vyr::DOTAttacherScript>(vyr::TowerType::DOT);
    struct Case {
        double damage;
        int steps;
        double lifeAfter;
    };
    const Case cases[] = {{0.0, 2, 1000.0}, {-0.0, 2, 1000.0}, {-30.0, 2, 1000.0}, {0.0, 0, 1000.0},
                          {1.0, 2, 999.0},  {3.0, 0, 997.0},   {0.002, 2, 999.998}};
    for (const Case& c : cases) {
        // The cases share one creep, so its life is filled up again before each.
        creep.state.lifeCurrent = vyr::BigValue(1000.0);
        vyr::DOTAttacherScript& dot = Dot(templ, c.damage, c.steps, 0.25f);
        // Two steps need two frames; the third is a margin, and the check after the loop fails if
        // the effect is still active by then.
        for (int frame = 0; frame < 3 && dot.gameObject().activeSelf(); ++frame) {
            w.Frame(0.25f);
        }
        EXPECT_FALSE(dot.gameObject().activeSelf()) << c.damage << " over " << c.steps;
        EXPECT_NEAR(Life(), c.lifeAfter, 1e-9) << c.damage << " over " << c.steps;
        EXPECT_FALSE(creep.state.isDead);
    }
}

// The number of warnings in one tick is not fixed here, only that there is at least one and that
// the second tick adds as many as the first. A share worked out once and kept would leave the
// count at the first tick's value.
TEST_F(EffectFixture, AShareThatReachesTheStepLimitWarnsOnEveryTick) {
    auto& templ = w.EffectTemplate<vyr::DOTAttacherScript>(vyr::TowerType::DOT);
    int warnings = 0;
    const auto token = vyr::DevLog::OnLogWarning().Add([&](const engine::Object*, std::string_view message) {
        if (message == "[VYR]: BigValue Safety triggered!") {
            ++warnings;
        }
    });
    // The effect starts with a damage of zero, and the odd value is written straight into its
    // parts afterwards, so that it is first met by the ticks.
    vyr::DOTAttacherScript& dot = Dot(templ, 0.0, 3, 0.25f);
    // Out of normal form: a negative mantissa with an exponent never normalises.
    dot.damage.SetCoreValue(-5.0);
    dot.damage.SetCoreExponent(300);
    w.Frame(0.25f);
    const int firstTick = warnings;
    w.Frame(0.25f);
    // The listener refers to a local counter, so it must be removed before the test ends, and this
    // stands ahead of the checks.
    vyr::DevLog::OnLogWarning().Remove(token);
    EXPECT_GT(firstTick, 0);
    EXPECT_EQ(warnings, 2 * firstTick) << "the second tick works its share out again";
    EXPECT_EQ(Life(), 1000.0) << "a negative share deals nothing";
}

// HasAttacher does more than answer: asked about an equal effect, it ends the older one and
// returns false, so that a new one may be attached. No tick has fallen at 0.4 seconds. The second
// effect counts from zero, so its first tick of 30 comes in the frame that reaches 0.6 seconds of
// its own time.
TEST_F(EffectFixture, ASecondEqualDamageOverTimeReplacesTheFirst) {
    auto& templ = w.EffectTemplate<vyr::DOTAttacherScript>(vyr::TowerType::DOT);
    vyr::DOTAttacherScript& first = Dot(templ, 90.0, 3, 0.5f);
    w.Frame(0.4f);
    ASSERT_FALSE(creep.HasAttacher(&templ)) << "the older one is ended by the question";
    EXPECT_FALSE(first.gameObject().activeSelf());
    Dot(templ, 90.0, 3, 0.5f);
    w.Frame(0.4f);
    EXPECT_EQ(Life(), 1000.0) << "its ticks begin again";
    w.Frame(0.2f);
    EXPECT_EQ(Life(), 970.0);
}

// The ground pool lives for 1 second. The second shot comes 0.05 seconds after the first and is
// blocked by the live pool; the twelve frames of 0.1 seconds then outlast it. The third shot
// succeeds only if the creep has dropped its link to the ended pool.
TEST_F(EffectFixture, AGroundPoolsRegistrationOnItsCreepEndsWithThePool) {
    auto& dotTempl = w.EffectTemplate<vyr::DOTAttacherScript>(vyr::TowerType::DOT);
    auto& poolTempl = w.EffectTemplate<vyr::PoolAttacherScript>(vyr::TowerType::DOT, 1.0f);
    poolTempl.attacher = dotTempl;
    vyr::BulletController& bullets = w.UseBullets<vyr::BulletDOTPoolScript>(100.0f, vyr::TowerType::DOT);
    vyr::TowerSetup definition;
    definition.attachers.push_back({poolTempl, nullptr, 0});
    // At speed 100 the bullet needs 0.01 seconds for the 1 unit to the creep, so the hit falls
    // within the one frame stepped here.
    auto fire = [&] {
        vyr::BulletScript* bullet = bullets.Spawn();
        bullet->Fire(&definition, 1, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, creep, vyr::BigValue(1.0), 0.0f,
                     vyr::BigValue(30.0), 3, 0.5f, 0.0f, 0.0f, 0, 1);
        bullet->Initialize(bullets);
        w.Frame(0.05f);
    };
    fire();
    vyr::AttacherController* pools = w.attachers.GetPrefabPool(poolTempl);
    ASSERT_EQ(pools->ActiveCount(), 1);
    fire();
    EXPECT_EQ(pools->ActiveCount(), 1) << "the live pool blocks a second one";
    for (int i = 0; i < 12; ++i) {
        w.Frame(0.1f);
    }
    EXPECT_EQ(pools->ActiveCount(), 0) << "its life ran out";
    EXPECT_FALSE(creep.HasDotAttacher()) << "the creep no longer carries the ended pool";
    fire();
    EXPECT_EQ(pools->ActiveCount(), 1) << "a new pool is not blocked by the old one";
}

// The crossing is reported by hand and the creep gets its own effect with the pool's values: 20
// over 2 steps is 10 a tick, and the first tick falls at 0.5 seconds. The pool lives for 5
// seconds, so it does not end during the test.
TEST_F(EffectFixture, ACreepCrossingAPoolGetsDamageOverTime) {
    auto& dotTempl = w.EffectTemplate<vyr::DOTAttacherScript>(vyr::TowerType::DOT);
    auto& poolTempl = w.EffectTemplate<vyr::PoolAttacherScript>(vyr::TowerType::DOTPOOL, 5.0f);
    vyr::AttacherController* pools = w.attachers.GetPrefabPool(poolTempl);
    auto* pool = static_cast<vyr::PoolAttacherScript*>(pools->Spawn());
    // The effect to hand out is set before Reset and has to survive it, as the crossing below
    // depends on it.
    pool->attacher = dotTempl;
    pool->Reset();
    pool->damage = vyr::BigValue(20.0);
    pool->dotSteps = 2;
    pool->dotInterval = 0.5f;
    pool->Initialize(*pools);
    pool->OnCreepCrossed(creep);
    EXPECT_TRUE(creep.HasDotAttacher());
    w.Frame(0.25f);
    w.Frame(0.25f);
    EXPECT_EQ(Life(), 990.0);
    EXPECT_EQ(pool->damage.ToDouble(), 20.0) << "the pool itself deals nothing";
}

} // namespace

namespace {

// The infestation ticks twice for 60 / 2 = 30 and, when it ends, strikes neighbours within 2 units
// for the whole 60. The neighbours stand 1 and 1.5 units away, the far creep 5. The carrying creep
// is 1 unit away, inside the circle, so only its own effect can spare it.
TEST_F(EffectFixture, AnEndingInfestationSpreadsToNeighboursWithoutDamageOverTime) {
    auto& templ = w.EffectTemplate<vyr::DOTInfestationAttacherScript>(vyr::TowerType::DOT, 0.2f);
    auto& plainDot = w.EffectTemplate<vyr::DOTAttacherScript>(vyr::TowerType::DOT);
    vyr::CreepScript& near1 = w.Creep({2.0f, 0.0f, 0.0f}, 1000.0);
    vyr::CreepScript& near2 = w.Creep({1.0f, 1.5f, 0.0f}, 1000.0);
    vyr::CreepScript& carrying = w.Creep({0.0f, 0.0f, 0.0f}, 1000.0);
    vyr::CreepScript& far = w.Creep({6.0f, 0.0f, 0.0f}, 1000.0);
    vyr::AttacherController* dots = w.attachers.GetPrefabPool(plainDot);
    auto* dot = static_cast<vyr::DOTAttacherScript*>(dots->Spawn());
    dot->Reset();
    dot->target = carrying;
    dot->damage = vyr::BigValue(1.0);
    dot->dotSteps = 100;
    // With 100 seconds between ticks this effect does no damage during the test, so any loss of
    // life on its creep would come from the spread.
    dot->dotInterval = 100.0f;
    dot->Initialize(*dots);
    vyr::AttacherController* pool = w.attachers.GetPrefabPool(templ);
    auto* infestation = static_cast<vyr::DOTInfestationAttacherScript*>(pool->Spawn());
    infestation->Reset();
    infestation->target = creep;
    infestation->SetPosition(creep.Position());
    infestation->damage = vyr::BigValue(60.0);
    infestation->dotSteps = 2;
    infestation->dotInterval = 0.2f;
    infestation->splash = 2.0f;
    infestation->Initialize(*pool);
    // Ticks at 0.2 s (its life time) and 0.4 s, then it spreads.
    w.Frame(0.25f);
    w.Frame(0.25f);
    EXPECT_EQ(Life(), 940.0) << "two ticks of 30";
    EXPECT_EQ(near1.state.lifeCurrent.ToDouble(), 940.0) << "the whole damage at once";
    EXPECT_EQ(near2.state.lifeCurrent.ToDouble(), 940.0);
    EXPECT_EQ(carrying.state.lifeCurrent.ToDouble(), 1000.0) << "already carries damage over time";
    EXPECT_EQ(far.state.lifeCurrent.ToDouble(), 1000.0);
    EXPECT_TRUE(near1.HasDotAttacher()) << "and carries a new infestation";
    EXPECT_TRUE(near2.HasDotAttacher());
    EXPECT_FALSE(creep.HasDotAttacher()) << "the first one left its creep";
}

} // namespace
