/*
 * Checks how art is chosen for an offer: a picture by amount, a banner term by rarity, visuals by
 * theme or offer, and an icon or prefab for a box. GetOfferPart first picks a list by the kind of
 * part and then applies the same rule by minimum that GetOfferPrefab is tested for alone. A
 * missing picture comes back as null, while a missing icon or term is an empty string, so callers
 * have to test for different things.
 */
#include "game/OfferArtSettingsObject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vyr::CardRarity;
using vyr::OfferArtSettingsObject;
using vyr::OfferPartPrefab;

// Keeps the given order and puts the minimum into the path, so the result tells which entry was
// chosen.
std::vector<OfferPartPrefab> Pictures(std::vector<int> minimums) {
    std::vector<OfferPartPrefab> list;
    for (const int minimum : minimums) {
        list.push_back({minimum, "prefabs/gems" + std::to_string(minimum)});
    }
    return list;
}

TEST(OfferArt, APartShowsThePictureOfTheGreatestMinimumNotAboveItsAmount) {
    struct Case {
        std::vector<int> minimums;
        int amount;
        const char* picture; // none: nullptr
    };
    // A minimum equal to the amount counts, so 500 gets the picture for 500, and 250 below a first
    // minimum of 300 gets none. The lists need ascending order: with {0, 400, 100} and 250 the
    // result is the picture for 0, because the search does not get past 400 to the 100 behind it.
    const Case cases[] = {
        {{0, 100, 500}, 250, "prefabs/gems100"},
        {{0, 100, 500}, 500, "prefabs/gems500"},
        {{0, 100, 500}, 99, "prefabs/gems0"},
        {{300, 500}, 250, nullptr},
        {{}, 250, nullptr},
        {{0, 400, 100}, 250, "prefabs/gems0"},
    };
    for (const Case& c : cases) {
        // Held in a variable for the whole round, because the found pointer refers to an entry of
        // this list.
        const std::vector<OfferPartPrefab> list = Pictures(c.minimums);
        const OfferPartPrefab* found = OfferArtSettingsObject::GetOfferPrefab(list, c.amount);
        if (c.picture == nullptr) {
            EXPECT_EQ(found, nullptr) << c.amount;
        } else {
            ASSERT_NE(found, nullptr) << c.amount;
            EXPECT_EQ(found->prefab, c.picture) << c.amount;
        }
    }
}

TEST(OfferArt, EachRarityCodeGivesItsBannerTermAndOthersNone) {
    const OfferArtSettingsObject art;
    // New and duplicate codes share the term of their base rarity. All, Ally and DropTable stand
    // for no single one of the four and get an empty term.
    const std::pair<CardRarity, std::string> cases[] = {
        {CardRarity::Common, "5x"},
        {CardRarity::Common_New, "5x"},
        {CardRarity::Common_Duplicate, "5x"},
        {CardRarity::Rare, "2xRare"},
        {CardRarity::Rare_New, "2xRare"},
        {CardRarity::Rare_Duplicate, "2xRare"},
        {CardRarity::Epic, "3xEpic"},
        {CardRarity::Epic_New, "3xEpic"},
        {CardRarity::Epic_Duplicate, "3xEpic"},
        {CardRarity::Legendary, "4xLegendary"},
        {CardRarity::Legendary_New, "4xLegendary"},
        {CardRarity::Legendary_Duplicate, "4xLegendary"},
        {CardRarity::Legendary_NewOrDuplicate, "4xLegendary"},
        {CardRarity::All, ""},
        {CardRarity::Ally, ""},
        {CardRarity::DropTable, ""},
    };
    for (const auto& [rarity, term] : cases) {
        EXPECT_EQ(art.GetTerm(rarity), term) << static_cast<int>(rarity);
    }
}

TEST(OfferArt, ThemesAndDesignerOffersFindTheirArt) {
    const OfferArtSettingsObject art;
    using vyr::IAP_OfferID;
    using vyr::OfferThemes;
    EXPECT_EQ(art.GetVisuals(OfferThemes::Small), &art.offerSmallVisuals);
    EXPECT_EQ(art.GetVisuals(OfferThemes::Huge), &art.offerHugeVisuals);
    EXPECT_EQ(art.GetVisuals(OfferThemes::EventAutoSpawn), &art.offerEvent_AutoSpawn);
    EXPECT_EQ(art.GetVisuals(OfferThemes::INVALID), &art.offerStarterVisuals) << "every other theme";
    // The size of the offer decides, not its A or B variant, so both ways of asking lead to the
    // same visuals.
    EXPECT_EQ(art.GetVisuals(IAP_OfferID::MediumB), &art.offerMediumVisuals);
    EXPECT_EQ(art.GetVisuals(IAP_OfferID::LargeA), &art.offerLargeVisuals);
    EXPECT_EQ(art.GetVisuals(IAP_OfferID::StarterPack), &art.offerStarterVisuals);
    // A lookup by offer has no fallback like the one by theme: Completed gives null, which callers
    // must expect.
    EXPECT_EQ(art.GetVisuals(IAP_OfferID::Completed), nullptr);
}

TEST(OfferArt, PartPicturesBoxIconsAndStyles) {
    OfferArtSettingsObject art;
    art.currencyPremium = Pictures({0, 100});
    art.prefabSpawnLevels = "prefabs/levels";
    // Two entries for one box type show that the search takes the first match and ignores the
    // later one.
    art.lootboxes = {{vyr::LootBoxType::Master, "sprites/master"},
                     {vyr::LootBoxType::Master, "sprites/second"}};
    art.boxPrefabs.four = "prefabs/four";
    using PackType = vyr::IAPOfferPackData::PackType;
    ASSERT_NE(art.GetOfferPart(PackType::Gems, 120), nullptr);
    EXPECT_EQ(*art.GetOfferPart(PackType::Gems, 120), "prefabs/gems100");
    // Each currency has its own list. The premium pictures would fit 120, but they are not used
    // for another kind of part.
    EXPECT_EQ(art.GetOfferPart(PackType::MediumCurrency, 120), nullptr) << "no medium-currency pictures";
    // Spawn levels have one picture, whatever the amount.
    EXPECT_EQ(*art.GetOfferPart(PackType::SpawnLevels, 1), "prefabs/levels");
    // Boxes get no picture by amount; their prefab is chosen by style through GetBoxPrefab.
    EXPECT_EQ(art.GetOfferPart(PackType::Lootbox, 1), nullptr);
    EXPECT_EQ(art.GetSprite(vyr::LootBoxType::Master), "sprites/master") << "the first entry";
    EXPECT_EQ(art.GetSprite(vyr::LootBoxType::Gift), "");
    EXPECT_EQ(*art.GetBoxPrefab(vyr::LootboxPrefabSelection::Style::FourBoxes), "prefabs/four");
}

} // namespace
