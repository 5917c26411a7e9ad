/*
 * Builds a small object tree and checks which particle systems a ComplexParticleSystem collects:
 * the one on its own object first, then the one on the active child.
 */
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "lib/ComplexParticleSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(ComplexParticleSystemTest, GetsTheSystemsOfItsObjectAndActiveChildren) {
    engine::World world;
    engine::GameObject& root = engine::GameObject::Create("Firework");
    auto& own = root.AddComponent<engine::ParticleSystem>();
    auto& spark =
        engine::GameObject::Create("Spark", &root.transform()).AddComponent<engine::ParticleSystem>();
    engine::GameObject& off = engine::GameObject::Create("Off", &root.transform());
    off.AddComponent<engine::ParticleSystem>();
    // Switched off before Get runs, so this system must be left out although it hangs under root
    // just as Spark does.
    off.SetActive(false);
    auto& complex = root.AddComponent<vyr::ComplexParticleSystem<int>>();
    complex.Get();
    ASSERT_EQ(complex.systems.size(), 2u);
    EXPECT_EQ(complex.systems[0].get(), &own);
    EXPECT_EQ(complex.systems[1].get(), &spark);
    complex.Get(); // filled anew, not appended
    EXPECT_EQ(complex.systems.size(), 2u);
}

} // namespace
