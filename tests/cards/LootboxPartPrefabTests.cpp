/*
 * Checks how a loot box part turns its rarity into one visible mark, and how it reports its box
 * sprite on becoming active. The fixture gives the part four live mark objects, and each test sets
 * public fields, triggers the part and reads the result back.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/LootboxPartPrefab.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vyr::CardRarity;

struct PartFixture : ::testing::Test {
    PartFixture() {
        part.common = world.CreateGameObject("Common");
        part.rare = world.CreateGameObject("Rare");
        part.epic = world.CreateGameObject("Epic");
        part.legendary = world.CreateGameObject("Legendary");
    }

    std::vector<bool> Marks() const {
        return {part.common->activeSelf(), part.rare->activeSelf(), part.epic->activeSelf(),
                part.legendary->activeSelf()};
    }

    engine::World world;
    // Members initialise in declaration order, so world must stay above part, which is created in
    // it.
    vyr::LootboxPartPrefab& part = world.CreateGameObject("Part").AddComponent<vyr::LootboxPartPrefab>();
};

TEST_F(PartFixture, ARealRarityShowsOnlyItsMarkAndAllLeavesTheMarksAlone) {
    part.cardRarity = CardRarity::Epic;
    part.ShowRarity();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, false}));
    part.cardRarity = CardRarity::All;
    part.ShowRarity();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(PartFixture, AMissingMarkLeavesTheOthersAsTheyAre) {
    // Marks() dereferences all four marks, so with rare empty this test reads the remaining ones
    // singly. Common staying active shows that nothing was switched.
    part.rare.reset();
    part.cardRarity = CardRarity::Legendary;
    part.ShowRarity();
    EXPECT_EQ(part.common->activeSelf(), true);
    EXPECT_EQ(part.legendary->activeSelf(), true);
}

TEST_F(PartFixture, BecomingActiveRaisesTheBoxSprite) {
    std::vector<std::string> sprites;
    part.onSprite.AddListener([&sprites](const std::string& sprite) { sprites.push_back(sprite); });
    part.setOnAwake = "box_master";
    // Switching off first makes the next call a real change of state.
    part.gameObject().SetActive(false);
    part.gameObject().SetActive(true);
    EXPECT_EQ(sprites, (std::vector<std::string>{"box_master"}));
}

} // namespace
