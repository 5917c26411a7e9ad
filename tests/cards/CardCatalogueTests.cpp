/*
 * Checks the data that cards and loot boxes are loaded from. One test covers the name lookup of
 * loot boxes, one loads the shipped card file and holds every tower to the limits the game relies
 * on, and one feeds in broken catalogues that must stop the load. ApplyCatalogue comes before
 * world.Initialize, because start-up hands out cards that need their definitions.
 */
#include "app/GameController.h"
#include "cards/CardCatalogue.h"
#include "cards/CardWorld.h"
#include "game/LootBoxData.h"
#include "game/SettingsLoadError.h"
#include "lib/JsonRecordReader.h"
#include "support/UnknownFields.h"

#include <gtest/gtest.h>

namespace {

TEST(LootBoxDataTest, FindBoxUsesTheNameIndexOfEveryDefinition) {
    vyr::LootBoxData data;
    data.generic.resize(2);
    data.generic[0].name = "Beginner";
    data.generic[1].name = "Master";
    data.stageGoalComplete.name = "GoalBox";
    EXPECT_EQ(data.FindBox("Beginner"), nullptr) << "no index before UpdateList";

    data.UpdateList();
    // Results are compared by address: FindBox must return the definition inside data itself, not
    // an equal one.
    struct Case {
        const char* name;
        const vyr::LootboxDefinition* found;
    };
    for (const Case c : {Case{"Beginner", &data.generic[0]}, Case{"Master", &data.generic[1]},
                         Case{"GoalBox", &data.stageGoalComplete}, Case{"Unknown", nullptr}}) {
        EXPECT_EQ(data.FindBox(c.name), c.found) << c.name;
    }

    // The index holds pointers into its own object, so a copy starts without one and needs its own
    // UpdateList before FindBox can answer.
    const vyr::LootBoxData copy = data;
    EXPECT_EQ(copy.FindBox("Beginner"), nullptr) << "a copy never points into the original";
}

} // namespace

namespace {

using vyr::CardID;
using vyr::CardRarity;

const std::filesystem::path content = VYR_CONTENT_DIR;

TEST(CardCatalogueTest, TheShippedCardsLoadWithEveryFieldKnown) {
    // Reads the raw JSON next to the typed load, so a misspelt or outdated field name in the
    // content shows up here by name.
    EXPECT_EQ(vyrtest::UnknownFields::Of<vyr::CardCatalogue>(
                  vyr::JsonRecordReader::ParseFile(content / vyr::CardCatalogue::ContentFile)),
              std::vector<std::string>{});
    vyrtest::CardWorld world;
    vyr::CardController& cards = world.cards;
    // Fatal on failure, since all later checks read what this call fills in.
    ASSERT_NO_THROW(cards.ApplyCatalogue(vyr::CardCatalogue::ReadContent(content)));

    // Every identity but the two special ones has a definition, and towers and allies their own.
    for (const auto& entry : vyr::EnumNames<CardID>::Names) {
        if (entry.value != CardID::INVALID && entry.value != CardID::_PREMIUM_LOCKED) {
            EXPECT_TRUE(cards.IsCardValid(entry.value)) << entry.name;
        }
    }
    // Exact counts: adding or removing a shipped tower or ally card means changing these numbers
    // too.
    EXPECT_EQ(cards.availableTowerCards.size(), 32u);
    EXPECT_EQ(cards.availableAllies.size(), 4u);
    // A box can draw a card of every rarity from the first stage on.
    for (const auto* set : {&cards.commonCards, &cards.rareCards, &cards.epicCards, &cards.legendaryCards}) {
        EXPECT_FALSE(set->GetUnlocked(0).empty());
    }
    for (const auto& tower : cards.availableTowerCards) {
        EXPECT_EQ(tower->type, vyr::CardController::GetTowerType(tower->cardID))
            << vyr::EnumNameOrNumber(tower->cardID);
        EXPECT_GT(tower->stats.speed.max, 0.0f) << vyr::EnumNameOrNumber(tower->cardID);
        const vyr::MaxStats& maxima = cards.GetMaxStats(tower->type);
        // Legendary cards stop at level 8 and the others at 10, so damage is compared at the
        // highest level a card can reach.
        const int maxLevel = tower->Rarity() == CardRarity::Legendary ? 8 : 10;
        EXPECT_LE(tower->stats.damage.GetMaxDamage(maxLevel), maxima.GetDamage(tower->Rarity()))
            << vyr::EnumNameOrNumber(tower->cardID) << " stays within its gauge";
        // A slow is a share of the creep's speed: one of 1 or more stops it or walks it backwards.
        for (const float slow : {tower->stats.slow.min, tower->stats.slow.max}) {
            EXPECT_TRUE(slow >= 0.0f && slow < 1.0f)
                << vyr::EnumNameOrNumber(tower->cardID) << " slow " << slow;
        }
        EXPECT_LE(tower->stats.slow.max, maxima.slow) << vyr::EnumNameOrNumber(tower->cardID);
    }

    world.Initialize();
    // The one filled slot is the STC tower that a new game starts with.
    EXPECT_EQ(cards.filledSlots().size(), 1u);
    EXPECT_GT(cards.GetCardValue(world.game, CardID::C_Gems).ToDouble(), 0.0);
}

TEST(CardCatalogueTest, ASetNamingAnUndefinedCardStopsTheLoad) {
    vyrtest::CardWorld world;
    vyr::CardCatalogue catalogue;
    catalogue.rareCards = {CardID::R_TowerSTC};
    try {
        world.cards.ApplyCatalogue(catalogue);
        ADD_FAILURE() << "no error";
    } catch (const vyr::SettingsLoadError& e) {
        // The message has to name both the field and the card, so that whoever edits the content
        // can find the entry.
        EXPECT_NE(std::string(e.what()).find("field 'rareCards': R_TowerSTC has no definition"),
                  std::string::npos)
            << e.what();
    }
    // Removes the first error, so that this load can only fail on the towers, two of which now
    // share one identity.
    catalogue.rareCards.clear();
    catalogue.towers.resize(2);
    catalogue.towers[0].cardID = catalogue.towers[1].cardID = CardID::R_TowerSTC;
    EXPECT_THROW(world.cards.ApplyCatalogue(catalogue), vyr::SettingsLoadError);
}

} // namespace
