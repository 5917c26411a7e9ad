#include "cards/BaseLootboxDefinition.h"
#include "cards/CardID.h"
#include "cards/CardSetup.h"
#include "cards/LootboxDefinition.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardID;
using vyr::CardType;

TEST(CardIDTest, KindOfAnIdentity) {
    struct Case {
        int id;
        CardType kind;
    };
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
    setup.overrideNameWith = CardID::C_TowerSTC;
    EXPECT_EQ(setup.nameKey(), "C_TowerSTCName");
    EXPECT_EQ(setup.infoKey(), "C_TowerSTCInfo");
    setup.cardID = static_cast<CardID>(512345);
    EXPECT_EQ(setup.Rarity(), vyr::CardRarity::Common);
    setup.cardID = CardID::INVALID;
    EXPECT_EQ(setup.Rarity(), vyr::CardRarity::Common);
    setup.cardID = static_cast<CardID>(299999);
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
    EXPECT_EQ(box.BaseCount(), 6);
    EXPECT_EQ(box.PremiumCount(), 1);
    EXPECT_EQ(box.RVCount(), 4);
    EXPECT_EQ(box.PremiumAndBaseCount(), 7);
    box.useCardDropAmount = true;
    box.cardAmount = 9;
    EXPECT_EQ(box.BaseCount(), 9);

    const vyr::BaseLootboxDefinition& plain = box;
    EXPECT_EQ(plain.PremiumCount(), 1); // the settings' boxes keep their own counts behind the base
    vyr::BaseLootboxDefinition remote;
    remote.addRarities = {{vyr::CardRarity::Common, 2}};
    EXPECT_EQ(remote.PremiumCount(), 0);
    EXPECT_FALSE(remote.RerollAllowed());
}

} // namespace
