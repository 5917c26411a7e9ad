#include "economy/IAPSettings.h"
#include "economy/PremiumShopData.h"

#include <gtest/gtest.h>

namespace {

using vyr::IAP_OfferID;
using vyr::IAPSettings;

TEST(IAPSettingsTest, OfferDataByOffer) {
    IAPSettings settings;
    struct Case {
        IAP_OfferID offer;
        const vyr::IAPOfferPackData* data;
    };
    const Case cases[] = {
        {IAP_OfferID::SmallA, &settings.smallOfferAPackData},
        {IAP_OfferID::SmallB, &settings.smallOfferBPackData},
        {IAP_OfferID::MediumA, &settings.mediumOfferAPackData},
        {IAP_OfferID::MediumB, &settings.mediumOfferBPackData},
        {IAP_OfferID::LargeA, &settings.largeOfferAPackData},
        {IAP_OfferID::LargeB, &settings.largeOfferBPackData},
        {IAP_OfferID::HugeA, &settings.hugeOfferAPackData},
        {IAP_OfferID::HugeB, &settings.hugeOfferBPackData},
        {IAP_OfferID::StarterPack, &settings.starterPackData},
        {IAP_OfferID::Event_AutoSpawn, &settings.packDataEvent_AutoSpawn},
        {IAP_OfferID::None, nullptr},
        {IAP_OfferID::Completed, nullptr},
        {static_cast<IAP_OfferID>(40), nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settings.GetOfferData(c.offer), c.data) << static_cast<int>(c.offer);
    }
}

TEST(IAPSettingsTest, GemsPerPack) {
    vyr::IAPPackData packs{80, 250, 550, 2000, 5500, 12000};
    EXPECT_EQ(packs.GetValue(vyr::IAP_GemPackID::Small), 80);
    EXPECT_EQ(packs.GetValue(vyr::IAP_GemPackID::Giga), 12000);
    EXPECT_EQ(packs.GetValue(vyr::IAP_GemPackID::INVALID), 0);
    EXPECT_EQ(packs.GetValue(static_cast<vyr::IAP_GemPackID>(9)), 0);
}

TEST(IAPSettingsTest, OfferPartsDescribeThemselves) {
    vyr::IAPOfferPackData offer;
    offer.valueTypeA = vyr::IAPOfferPackData::PackType::Lootbox;
    offer.lootboxA.lootbox = "Master";
    offer.amountA = 2;
    offer.valueTypeB = vyr::IAPOfferPackData::PackType::Gems;
    offer.amountB = 500;
    EXPECT_EQ(offer.ShortDescription(), "2x Master + 500 Gems");
    EXPECT_EQ(offer.GetGemValue(), 500);
    EXPECT_TRUE(offer.useLootbox());
    EXPECT_FALSE(offer.useAnotherLootbox());
    offer.valueTypeA = vyr::IAPOfferPackData::PackType::Gems;
    offer.amountA = 100;
    EXPECT_EQ(offer.GetGemValue(), 600);
}

TEST(IAPSettingsTest, LegacyUpgradeCostRoundsUpToFive) {
    vyr::OldUpgradeData upgrade;
    upgrade.cost.base = 12.0;
    upgrade.cost.interestRate = 0.0;
    EXPECT_EQ(upgrade.GetCost(3), 15.0);
    EXPECT_EQ(upgrade.GetFactor(3), 1.0);
    EXPECT_DOUBLE_EQ(upgrade.GetExtras(25), 0.02);
}

} // namespace
