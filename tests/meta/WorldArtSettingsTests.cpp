/*
 * Looks up island colours by world and by event type: a world without a palette gets one made from
 * the settings' own colours, an event without one gets null.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "meta/WorldArtSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldArtSettingsTest, AWorldWithoutAPaletteTakesTheSettingsOwnColoursAndAnEventPaletteMayBeMissing) {
    engine::World world;
    auto& art = world.CreateGameObject("Art").AddComponent<vyr::WorldArtSettings>();
    art.unlockedIslandFloor = engine::Color::white();
    vyr::WorldColourPalette second;
    second.worldID = vyr::WorldID::World_2;
    second.unlockedIslandFloor = {1.0f, 0.0f, 0.0f, 1.0f};
    // Both entries are for the same world; the next line makes them differ, so the result shows
    // which one was taken.
    art.woldPalettes = {second, second};
    art.woldPalettes[1].unlockedIslandFloor = engine::Color::black();
    EXPECT_EQ(art.GetColourPalette(vyr::WorldID::World_2).unlockedIslandFloor, second.unlockedIslandFloor)
        << "the first entry of the world";
    // A lookup by world returns a reference and so needs something to refer to. The address check
    // below shows that World_3 and None share it.
    const vyr::WorldColourPalette& fallback = art.GetColourPalette(vyr::WorldID::World_3);
    EXPECT_EQ(fallback.unlockedIslandFloor, engine::Color::white());
    EXPECT_EQ(fallback.lockedIslandFloor, engine::Color::black()) << "black by default";
    EXPECT_EQ(&art.GetColourPalette(vyr::WorldID::None), &fallback) << "built once and kept";
    EXPECT_EQ(art.GetColourPalette(vyr::TournamentType::BossAutoSpawn), nullptr);
    art.eventPalettes = {
        {vyr::TournamentType::BossAutoSpawn, engine::Color::black(), engine::Color::white()}};
    ASSERT_NE(art.GetColourPalette(vyr::TournamentType::BossAutoSpawn), nullptr);
    EXPECT_EQ(art.GetColourPalette(vyr::TournamentType::BossAutoSpawn)->unlockedIslandRoad,
              engine::Color::white());
}

} // namespace
