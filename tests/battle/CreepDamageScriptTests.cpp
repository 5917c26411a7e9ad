/*
 * Checks the floating numbers that show damage and bounties: their text, their tint, how long they
 * live and their return to the pool. The numbers come from the level manager's own hit pool, and
 * time passes through the battle fixture's frames, so they age as they do in a running game.
 */
#include "battle/BattleFixture.h"
#include "battle/CreepDamageScript.h"
#include "battle/DamageController.h"
#include "platform/RichText.h"

#include <gtest/gtest.h>

namespace {

using vyr::BigValue;

struct NumberFixture : vyrtest::BattleFixture {
    // The base class has already built the level manager when this reference is bound.
    vyr::DamageController& pool = *levelManager->damageVisuals;

    vyr::CreepDamageScript& Push(double amount) {
        vyr::CreepDamageScript* number = pool.Spawn();
        EXPECT_NE(number, nullptr);
        number->PushDamage({1.0f, 2.0f, 0.0f}, BigValue(amount), engine::Color{1.0f, 0.5f, 0.0f, 1.0f});
        // The number learns its pool here, which it needs to go back there once its time is up.
        number->Initialize(pool);
        return *number;
    }
    static const std::string& Text(const vyr::CreepDamageScript& number) { return number.tmpText->text(); }
};

TEST_F(NumberFixture, AHitNumberShowsTheAmountTintedAndLivesFromItsLastPush) {
    // With a delay this long no wave starts during the frames below.
    levelManager->delayWave = 1e9f;
    vyr::CreepDamageScript& number = Push(1500.0);
    number.blendColour = {0.5f, 1.0f, 1.0f, 1.0f};
    number.PushDamage({0.0f, 0.0f, 0.0f}, BigValue(7.0), engine::Color{1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(Text(number), "7") << "the second push's text";
    // The tint is the product of both colours: red 0.5 x 1.0 and green 1.0 x 0.5.
    EXPECT_FLOAT_EQ(number.tmpText->color().r, 0.5f);
    EXPECT_FLOAT_EQ(number.tmpText->color().g, 0.5f);
    Frames(2);
    number.PushDamage({0.0f, 0.0f, 0.0f}, BigValue(8.0), engine::Color::white());
    // Now 0.4 s have passed since the earlier push but only 0.2 s since the last one. The number
    // is still shown, so a push must restart its 0.3 s.
    Frames(2);
    EXPECT_TRUE(number.gameObject().activeSelf()) << "0.3 s from the last push";
    Frames(2);
    EXPECT_FALSE(number.gameObject().activeSelf());
    EXPECT_EQ(pool.ActiveCount(), 0) << "back in its pool";
}

TEST_F(NumberFixture, InfoGoesBeforeTheAmountOnlyWhenAskedAndBountiesKeepTheirColour) {
    vyr::CreepDamageScript& number = Push(12.0);
    EXPECT_EQ(Text(number), "12");
    number.addInfo = true;
    number.info = "Resisted";
    number.PushDamage({}, BigValue(12.0), engine::Color::white());
    EXPECT_EQ(Text(number), "Resisted\n12");
    // Black is set by hand so that any tint applied by the bounty would be visible.
    number.tmpText->SetColor(engine::Color::black());
    number.PushReward({}, BigValue(3.0));
    EXPECT_EQ(Text(number), "3") << "a bounty shows the amount alone";
    EXPECT_FLOAT_EQ(number.tmpText->color().r, 0.0f) << "colour untouched";
}

} // namespace
