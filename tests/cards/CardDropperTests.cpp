/*
 * Runs the card drops against a lootbox world and checks what each entry yields: the card, its
 * copies and an unset legacy card. A second test takes rarities through their duplicate forms and
 * copy counts, down to the fallback for a rarity that neither function supports. Both use the
 * counts 1, 2, 3, 4, so a copy count alone tells which rarity supplied it.
 */
#include "app/GameController.h"
#include "cards/LootboxWorld.h"
#include "game/CardDropper.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardDropper;
using vyr::CardID;
using vyr::CardRarity;

TEST(CardDropperTest, EachEntryGivesItsCardAndTheCopiesOfItsRarity) {
    vyrtest::LootboxWorld world;
    world.Own(CardID::C_TowerSTC, 10, 0); // maxed: replaced by another common
    CardDropper::DropCount counts{1, 2, 3, 4};
    // Rare at 0 and epic at 100 leave the DropTable entry no choice but epic, so its result does
    // not depend on luck.
    vyr::LootDropTable allEpic;
    allEpic.rare = vyr::Percentage(0);
    allEpic.epic = vyr::Percentage(100);
    const std::vector<CardDropper::DropData> data = {
        {CardDropper::DropData::Type::CardID, CardID::C_Gems, CardRarity::Common},
        {CardDropper::DropData::Type::CardID, CardID::C_TowerSTC, CardRarity::Common},
        {CardDropper::DropData::Type::Rarity, CardID::INVALID, CardRarity::Rare},
        {CardDropper::DropData::Type::Rarity, CardID::INVALID, CardRarity::DropTable},
    };
    const std::vector<CardDropper::CardDropResult> results =
        CardDropper::DropCards(world.game, data, counts, allEpic, std::vector{CardID::C_TowerPoison});
    // The results are read by index in the order of the entries, so a short list has to stop the
    // test here.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].dropResult, vyr::DropResult(CardID::C_Gems, vyr::BigValue(7.0)));
    EXPECT_EQ(results[0].amount, 1);
    EXPECT_NE(results[1].dropResult.id, CardID::C_TowerSTC);
    EXPECT_EQ(results[2].dropResult.id, CardID::R_TowerSTC);
    EXPECT_EQ(results[2].amount, 2);
    EXPECT_EQ(results[3].dropResult.id, CardID::E_TowerSTC);
    // The DropTable entry is first rolled to epic and then takes the epic count, 3.
    EXPECT_EQ(results[3].amount, 3);
    for (const auto& result : results) {
        EXPECT_EQ(result.cardID, CardID::INVALID) << "only old saves carry the legacy card";
    }
}

TEST(CardDropperTest, DuplicateFormsAndCopyCountsWithTheirFallbacks) {
    struct Case {
        CardRarity rarity;
        CardRarity duplicate;
        int copies;
    };
    const CardDropper::DropCount counts{1, 2, 3, 4};
    // The plain, New and NewOrDuplicate forms lead to the duplicate form of the same rarity, and
    // both forms share one count: Rare_New and Rare_Duplicate each give 2.
    for (const Case c : {Case{CardRarity::Common, CardRarity::Common_Duplicate, 1},
                         Case{CardRarity::Rare_New, CardRarity::Rare_Duplicate, 2},
                         Case{CardRarity::Epic, CardRarity::Epic_Duplicate, 3},
                         Case{CardRarity::Legendary_NewOrDuplicate, CardRarity::Legendary_Duplicate, 4}}) {
        EXPECT_EQ(CardDropper::ToDuplicate(c.rarity), c.duplicate) << vyr::EnumNameOrNumber(c.rarity);
        EXPECT_EQ(counts.GetDropCount(c.rarity), c.copies) << vyr::EnumNameOrNumber(c.rarity);
        EXPECT_EQ(counts.GetDropCount(c.duplicate), c.copies) << vyr::EnumNameOrNumber(c.duplicate);
    }
    vyrtest::LogCapture log;
    EXPECT_EQ(CardDropper::ToDuplicate(CardRarity::Ally), CardRarity::Common_Duplicate);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "ToDuplicate failed for CardRarity: Ally, not a supported value."));
    EXPECT_EQ(counts.GetDropCount(CardRarity::All), 1) << "an unsupported rarity gets the common copies";
}

} // namespace
