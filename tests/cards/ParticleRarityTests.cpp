/*
 * Checks which particle effect a rarity is given, with all slots filled and with gaps between
 * them. The fixture builds the component in a fresh world, and a test fills the slots it needs
 * before it asks.
 */
#include "cards/ParticleRarity.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardRarity;

struct ParticleRarityFixture : ::testing::Test {
    engine::ParticleSystem& Effect() {
        return world.CreateGameObject("Effect").AddComponent<engine::ParticleSystem>();
    }

    // Declared before effects, whose initialiser creates an object in it.
    engine::World world;
    vyr::ParticleRarity& effects = world.CreateGameObject("Rarity").AddComponent<vyr::ParticleRarity>();
};

TEST_F(ParticleRarityFixture, EachRarityPlaysItsOwnEffectAndPseudoRaritiesTheCommonOne) {
    engine::ParticleSystem& common = Effect();
    engine::ParticleSystem& rare = Effect();
    engine::ParticleSystem& epic = Effect();
    engine::ParticleSystem& legendary = Effect();
    effects.common = common;
    effects.rare = rare;
    effects.epic = epic;
    effects.legendary = legendary;
    EXPECT_EQ(effects.EffectFor(CardRarity::Common), &common);
    EXPECT_EQ(effects.EffectFor(CardRarity::Rare), &rare);
    EXPECT_EQ(effects.EffectFor(CardRarity::Epic), &epic);
    EXPECT_EQ(effects.EffectFor(CardRarity::Legendary), &legendary);
    // Rare_New gets the common effect here, not the rare one its name suggests.
    EXPECT_EQ(effects.EffectFor(CardRarity::Rare_New), &common);
}

TEST_F(ParticleRarityFixture, AMissingEffectFallsBackDownwardsOnlyWhenAskedTo) {
    engine::ParticleSystem& rare = Effect();
    effects.rare = rare;
    EXPECT_EQ(effects.EffectFor(CardRarity::Legendary), nullptr);
    effects.fallBackIfNotSet = true;
    // The search passes the empty epic slot and stops at rare.
    EXPECT_EQ(effects.EffectFor(CardRarity::Legendary), &rare);
    EXPECT_EQ(effects.EffectFor(CardRarity::Common), nullptr) << "nothing lies below common";
}

} // namespace
