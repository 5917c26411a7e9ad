/*
 * Checks the shop settings lookups, the text and gem value derived from an offer pack, the
 * rounding of old upgrade costs, and the XML form a pack is saved in. Lookups of offer data are
 * compared by address, so they have to hand back the settings object's own members. The XML test
 * writes a pack, checks the order of its elements and then reads the same text into a fresh pack,
 * which shows what survives the trip.
 */
#include "game/IAPSettings.h"
#include "game/PremiumShopData.h"
#include "lib/XmlUtility.h"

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
        // A copy with equal contents would fail here, since pointers are compared. None, Completed
        // and the cast value 40 have no pack and give null.
        EXPECT_EQ(settings.GetOfferData(c.offer), c.data) << static_cast<int>(c.offer);
    }
}

TEST(IAPSettingsTest, GemsPerPack) {
    vyr::IAPPackData packs{80, 250, 550, 2000, 5500, 12000};
    EXPECT_EQ(packs.GetValue(vyr::IAP_GemPackID::Small), 80);
    EXPECT_EQ(packs.GetValue(vyr::IAP_GemPackID::Giga), 12000);
    // A code without a pack is worth 0 gems, both for INVALID and for the cast value 9.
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
    // Part A alone is a box here, so there is no second one.
    EXPECT_FALSE(offer.useAnotherLootbox());
    offer.valueTypeA = vyr::IAPOfferPackData::PackType::Gems;
    offer.amountA = 100;
    // With part A switched to gems both parts count: 100 + 500 = 600. The box name left in
    // lootboxA has no influence.
    EXPECT_EQ(offer.GetGemValue(), 600);
}

TEST(IAPSettingsTest, LegacyUpgradeCostRoundsUpToFive) {
    vyr::OldUpgradeData upgrade;
    upgrade.cost.base = 12.0;
    upgrade.cost.interestRate = 0.0;
    // Without interest the factor stays 1.0 at level 3, so the cost is the base of 12 raised to
    // the next multiple of five, 15.
    EXPECT_EQ(upgrade.GetCost(3), 15.0);
    EXPECT_EQ(upgrade.GetFactor(3), 1.0);
    EXPECT_DOUBLE_EQ(upgrade.GetExtras(25), 0.02);
}

} // namespace

namespace {

std::string XmlText(const auto& record) {
    vyr::Bytes bytes;
    vyr::XmlUtility::ObjectToXMLStream(record, bytes);
    return std::string(bytes.begin(), bytes.end());
}

// Offer packs are also saved inside offer records: elements in field order, kinds and styles by name,
// the designers' day count left out.
TEST(IAPSettingsTest, OfferPacksAreSavedInFieldOrderWithNames) {
    vyr::IAPOfferPackData offer;
    offer.lootboxA.lootbox = "Master";
    offer.amountA = 2;
    offer.styleB = vyr::LootboxPrefabSelection::Style::FourBoxes;
    offer.hours = 48;
    offer.days = 2;
    const std::string xml = XmlText(offer);
    std::vector<std::string> order;
    for (const char* element :
         {"<valueMultiplier>", "<valueTypeA>Lootbox<", "<styleA>OneBox<", "<lootboxA>",
          "<lootbox>Master</lootbox>", "<amountA>2<", "<showBannerA>true<", "<valueTypeB>Gems<",
          "<styleB>FourBoxes<", "<lootboxB", "<amountB>0<", "<showBannerB>", "<hours>48<"}) {
        // Presence is checked before order because a missing fragment yields npos, the largest
        // position, which would distort the comparisons below.
        EXPECT_NE(xml.find(element), std::string::npos) << element << "\n" << xml;
        order.emplace_back(element);
    }
    for (std::size_t n = 1; n < order.size(); ++n) {
        EXPECT_LT(xml.find(order[n - 1]), xml.find(order[n])) << order[n];
    }
    EXPECT_EQ(xml.find("days"), std::string::npos);

    vyr::IAPOfferPackData read;
    vyr::XmlUtility::DeserializeXML(read, vyr::Bytes(xml.begin(), xml.end()));
    EXPECT_EQ(read.lootboxA.lootbox, "Master");
    EXPECT_EQ(read.styleB, vyr::LootboxPrefabSelection::Style::FourBoxes);
    EXPECT_EQ(read.hours, 48);
    // Two days went in and 0 comes back, as the saved text holds no such element; the 48 hours are
    // kept.
    EXPECT_EQ(read.days, 0);
}

} // namespace
