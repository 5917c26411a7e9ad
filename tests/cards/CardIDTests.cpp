/*
 * Checks how a card's number and name are decoded into kind, tower family and rarity, and what is
 * built on that: localization keys, rarity texts and the slot counts of boxes. The number is read
 * in parts, with the leading digit for the rarity and the rest for kind and family. A second
 * reading takes the rarity from the name, and the tests pin down where the two agree and where
 * they part. Numbers that no enumerator names are cast in on purpose, to fix the fallbacks.
 */
#include "cards/CardController.h"
#include "game/BaseLootboxDefinition.h"
#include "game/CardID.h"
#include "game/LootboxDefinition.h"
#include "platform/Localization.h"
#include "services/CardSetup.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardID;
using vyr::CardType;

TEST(CardIDTest, KindOfAnIdentity) {
    struct Case {
        int id;
        CardType kind;
    };
    // The hundred thousands do not affect the kind: 111000 and 415000 leave 11000 and 15000, both
    // towers, while 209999 leaves 9999, an ally. Gaps between the ranges, such as 100500, have no
    // kind. Small negative numbers such as -50 still count as items, but -200 does not.
    for (const Case c :
         {Case{111000, CardType::TOWER}, Case{101002, CardType::ALLY}, Case{100105, CardType::ITEM},
          Case{100200, CardType::STASH}, Case{100300, CardType::ROULETTE}, Case{100400, CardType::ITEM},
          Case{-1, CardType::ITEM}, Case{1, CardType::ITEM}, Case{100500, CardType::NONE},
          Case{100999, CardType::NONE}, Case{116000, CardType::TOWER}, Case{-200, CardType::NONE},
          Case{-50, CardType::ITEM}, Case{415000, CardType::TOWER}, Case{209999, CardType::ALLY}}) {
        EXPECT_EQ(vyr::GetCardType(static_cast<CardID>(c.id)), c.kind) << c.id;
    }
}

TEST(CardIDTest, SetupRarityAndLocalizationKeys) {
    vyr::CardSetup setup;
    setup.cardID = CardID::E_TowerPoison_Bomb;
    EXPECT_EQ(setup.Rarity(), vyr::CardRarity::Epic);
    EXPECT_EQ(setup.nameKey(), "E_TowerPoison_BombName");
    // The override takes the place of the card's own identity in both the name key and the info
    // key.
    setup.overrideNameWith = CardID::C_TowerSTC;
    EXPECT_EQ(setup.nameKey(), "C_TowerSTCName");
    EXPECT_EQ(setup.infoKey(), "C_TowerSTCInfo");
    // The leading digit 5 lies past the last rarity, so the result falls back to common.
    setup.cardID = static_cast<CardID>(512345);
    EXPECT_EQ(setup.Rarity(), vyr::CardRarity::Common);
    setup.cardID = CardID::INVALID;
    EXPECT_EQ(setup.Rarity(), vyr::CardRarity::Common);
    setup.cardID = static_cast<CardID>(299999);
    // With the override back at INVALID the key comes from the card itself again. No enumerator is
    // named 299999, so the key is the bare number.
    setup.overrideNameWith = CardID::INVALID;
    EXPECT_EQ(setup.GetLocalizationKey(), "299999");
    EXPECT_FALSE(setup.NotATower()); // kind part 99999 is a tower number
    setup.cardID = CardID::C_Stash;
    EXPECT_TRUE(setup.NotATower());
}

TEST(CardIDTest, BoxCountsSumTheirSlots) {
    vyr::LootboxDefinition box;
    box.addCards = {{CardID::C_Money, 2}};
    box.addRarities = {{vyr::CardRarity::Rare, 3}, {vyr::CardRarity::DropTable, 1}};
    box.addRaritiesPremium = {{vyr::CardRarity::Epic, 1}};
    box.addCardsRV = {{CardID::C_Gems, 4}};
    // The base count adds cards and rarities, 2 + 3 + 1 = 6. Premium and RV slots are counted
    // apart, and the combined count is 6 + 1 = 7, without the 4 RV cards.
    EXPECT_EQ(box.BaseCount(), 6);
    EXPECT_EQ(box.PremiumCount(), 1);
    EXPECT_EQ(box.RVCount(), 4);
    EXPECT_EQ(box.PremiumAndBaseCount(), 7);
    // With this flag set the fixed amount replaces the sum of the slots: 9 instead of 6.
    box.useCardDropAmount = true;
    box.cardAmount = 9;
    EXPECT_EQ(box.BaseCount(), 9);

    const vyr::BaseLootboxDefinition& plain = box;
    EXPECT_EQ(plain.PremiumCount(), 1); // the settings' boxes keep their own counts behind the base
    vyr::BaseLootboxDefinition remote;
    remote.addRarities = {{vyr::CardRarity::Common, 2}};
    // The same call that gave 1 through the base reference above gives 0 here, as this object is a
    // plain base box with no premium slots.
    EXPECT_EQ(remote.PremiumCount(), 0);
    EXPECT_FALSE(remote.RerollAllowed());
}

// Every identity of the enumeration decodes to its kind, family and rarity, by number and by name alike.
TEST(CardIDTest, DecodeTableOverEveryIdentity) {
    using vyr::CardController;
    using vyr::CardRarity;
    using vyr::TowerType;
    // One expected decoding. The family is NONE in every row that is not a tower, and each tower
    // row names a family.
    struct Case {
        CardID id;
        CardType kind;
        TowerType family;
        CardRarity rarity;
    };
    const Case cases[] = {
        {CardID::C_Money, CardType::ITEM, TowerType::NONE, CardRarity::Common},
        {CardID::C_Gems, CardType::ITEM, TowerType::NONE, CardRarity::Common},
        {CardID::C_BossGems50, CardType::ITEM, TowerType::NONE, CardRarity::Common},
        {CardID::C_BossGems100, CardType::ITEM, TowerType::NONE, CardRarity::Common},
        {CardID::C_Stash, CardType::STASH, TowerType::NONE, CardRarity::Common},
        {CardID::C_Roulette, CardType::ROULETTE, TowerType::NONE, CardRarity::Common},
        {CardID::C_MediumCurrency, CardType::ITEM, TowerType::NONE, CardRarity::Common},
        {CardID::C_ALLY_1, CardType::ALLY, TowerType::NONE, CardRarity::Common},
        {CardID::C_ALLY_4, CardType::ALLY, TowerType::NONE, CardRarity::Common},
        {CardID::C_TowerFreeze, CardType::TOWER, TowerType::SLOW, CardRarity::Common},
        {CardID::C_TowerSTC, CardType::TOWER, TowerType::STC, CardRarity::Common},
        {CardID::C_TowerPoison, CardType::TOWER, TowerType::DOT, CardRarity::Common},
        {CardID::C_TowerSplash, CardType::TOWER, TowerType::SPLASH, CardRarity::Common},
        {CardID::C_TowerArmorBreaking, CardType::TOWER, TowerType::AB, CardRarity::Common},
        {CardID::C_TowerAntiAir, CardType::TOWER, TowerType::AIR, CardRarity::Common},
        {CardID::R_Money, CardType::ITEM, TowerType::NONE, CardRarity::Rare},
        {CardID::R_Gems, CardType::ITEM, TowerType::NONE, CardRarity::Rare},
        {CardID::R_MediumCurrency, CardType::ITEM, TowerType::NONE, CardRarity::Rare},
        {CardID::R_TowerFreeze_Shards, CardType::TOWER, TowerType::SLOW, CardRarity::Rare},
        {CardID::R_TowerSTC_Cripple, CardType::TOWER, TowerType::STC, CardRarity::Rare},
        {CardID::R_TowerPoison_Sniper, CardType::TOWER, TowerType::DOT, CardRarity::Rare},
        {CardID::R_TowerSplash_Giant, CardType::TOWER, TowerType::SPLASH, CardRarity::Rare},
        {CardID::R_TowerArmorBreaking, CardType::TOWER, TowerType::AB, CardRarity::Rare},
        {CardID::R_TowerAntiAir, CardType::TOWER, TowerType::AIR, CardRarity::Rare},
        {CardID::E_Money, CardType::ITEM, TowerType::NONE, CardRarity::Epic},
        {CardID::E_MediumCurrency, CardType::ITEM, TowerType::NONE, CardRarity::Epic},
        {CardID::E_TowerFreeze_Confusion, CardType::TOWER, TowerType::SLOW, CardRarity::Epic},
        {CardID::E_TowerSTC_Ricochet, CardType::TOWER, TowerType::STC, CardRarity::Epic},
        {CardID::E_TowerPoison_Bomb, CardType::TOWER, TowerType::DOT, CardRarity::Epic},
        {CardID::E_TowerSplash_Gattling, CardType::TOWER, TowerType::SPLASH, CardRarity::Epic},
        {CardID::E_TowerArmorBreaking, CardType::TOWER, TowerType::AB, CardRarity::Epic},
        {CardID::E_TowerAntiAir, CardType::TOWER, TowerType::AIR, CardRarity::Epic},
        {CardID::L_Money, CardType::ITEM, TowerType::NONE, CardRarity::Legendary},
        {CardID::L_Gems, CardType::ITEM, TowerType::NONE, CardRarity::Legendary},
        {CardID::L_MediumCurrency, CardType::ITEM, TowerType::NONE, CardRarity::Legendary},
        {CardID::L_TowerFreeze_Frost, CardType::TOWER, TowerType::SLOW, CardRarity::Legendary},
        {CardID::L_TowerSTC_Multishot, CardType::TOWER, TowerType::STC, CardRarity::Legendary},
        {CardID::L_TowerPoison_Infect, CardType::TOWER, TowerType::DOT, CardRarity::Legendary},
        {CardID::L_TowerSplash_Mortar, CardType::TOWER, TowerType::SPLASH, CardRarity::Legendary},
        {CardID::L_TowerArmorBreaking, CardType::TOWER, TowerType::AB, CardRarity::Legendary},
        {CardID::L_TowerAntiAir, CardType::TOWER, TowerType::AIR, CardRarity::Legendary},
    };
    for (const Case& c : cases) {
        const std::string name = vyr::EnumNameOrNumber(c.id);
        EXPECT_EQ(CardController::GetCardType(c.id), c.kind) << name;
        EXPECT_EQ(CardController::IsTowerCard(c.id), c.kind == CardType::TOWER) << name;
        EXPECT_EQ(CardController::GetTowerType(c.id), c.family) << name;
        // GetRarity goes by the number and GetCardRarity by the name, so a new enumerator needs a
        // leading digit and a name prefix that match.
        EXPECT_EQ(CardController::GetRarity(c.id), c.rarity) << name;
        EXPECT_EQ(CardController::GetCardRarity(c.id), c.rarity) << name;
    }
    // Walks the enumeration itself, so an identity without a row in the table above is still
    // checked for agreement between number and name. INVALID and _PREMIUM_LOCKED are left out, so
    // nothing here promises that the two readings agree on them.
    for (const auto& entry : vyr::EnumNames<CardID>::Names) {
        if (entry.value != CardID::INVALID && entry.value != CardID::_PREMIUM_LOCKED) {
            EXPECT_EQ(CardController::GetRarity(entry.value), CardController::GetCardRarity(entry.value))
                << entry.name;
        }
    }
}

TEST(CardIDTest, NumbersOutsideTheEnumerationAndTheRarityRange) {
    using vyr::CardController;
    using vyr::CardRarity;
    // The leading digit 2 makes this rare by number. The reading by name finds only the text
    // "250123", which carries no rarity prefix, and falls back to common. For numbers outside the
    // enumeration the choice of function therefore changes the answer.
    const CardID unnamedRare = static_cast<CardID>(250123);
    EXPECT_EQ(CardController::GetRarity(unnamedRare), CardRarity::Rare);
    EXPECT_EQ(CardController::GetCardRarity(unnamedRare), CardRarity::Common) << "its text is the number";
    EXPECT_EQ(CardController::GetTowerType(static_cast<CardID>(116000)), vyr::TowerType::NONE)
        << "family digit 6 names no family";
    // Kind and family are decoded separately: 16000 is in the tower range although its digit 6 has
    // no family. Code that has found a TOWER must still expect TowerType::NONE.
    EXPECT_EQ(CardController::GetCardType(static_cast<CardID>(116000)), CardType::TOWER);

    // The capture has to exist before the calls whose errors it is to hold. The message shows the
    // name where there is one and the number otherwise, as INVALID and 500000 show.
    vyrtest::LogCapture log;
    EXPECT_EQ(CardController::GetRarity(CardID::INVALID), CardRarity::Common);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "Invalid CardID (falling back to CardRarity.Common): INVALID"));
    EXPECT_EQ(CardController::GetRarity(static_cast<CardID>(500000)), CardRarity::Common);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Common): 500000"));
}

TEST(CardIDTest, RarityTexts) {
    using vyr::CardRarity;
    // The translations are shared by the whole process, so they are cleared before and after, or
    // "Epic!" would reach other tests.
    platform::Localization::Reset();
    platform::Localization::SetTranslation(platform::Localization::DefaultLanguage, "rarityEpic", "Epic!");
    // The term is "rarity" followed by the name of the rarity.
    EXPECT_EQ(vyr::CardController::GetRarityString(CardRarity::Epic), "Epic!");
    EXPECT_EQ(vyr::CardController::GetRarityString(CardRarity::Rare), "rarityRare")
        << "the term without a text";
    // Legendary_New is a drop form and not a rarity with a text, so the result is the fixed word
    // NONE instead of a term.
    EXPECT_EQ(vyr::CardController::GetRarityString(CardRarity::Legendary_New), "NONE");
    platform::Localization::Reset();
}

} // namespace
