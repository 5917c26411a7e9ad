/*
 * Checks the art settings on small hand-filled objects, then the values a new object starts with.
 * Lookups hand back a pointer that is null when nothing matches, so the tests assert non-null
 * before they read through it. Only the test of the picked-up scales builds a world, because it
 * looks at the component after AddComponent and again after a content load. The tests share no
 * state.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/ArtSettings.h"

#include <gtest/gtest.h>

namespace {

using vyr::ArtSettings;
using vyr::CardRarity;
using vyr::TowerType;

// The two lists and the card visuals each hold two entries of one kind with different values, so
// the answer shows which was taken: SLOW must give blue, not red. Keeping the last match would
// fail here.
TEST(ArtSettingsTest, LookupsTakeTheFirstEntryOfTheirKindOrNone) {
    ArtSettings art;
    art.towerColor = {{TowerType::SLOW, engine::Color::blue()}, {TowerType::SLOW, engine::Color::red()}};
    art.listEnemy = {{TowerType::AIR, engine::Color::green()}, {TowerType::AIR, engine::Color::red()}};
    art.cardVisuals.resize(2);
    art.cardVisuals[0].rarity = CardRarity::Epic;
    art.cardVisuals[0].banner = "first";
    art.cardVisuals[1].rarity = CardRarity::Epic;
    art.cardVisuals[1].banner = "second";

    ASSERT_NE(art.GetTowerColor(TowerType::SLOW), nullptr);
    EXPECT_EQ(art.GetTowerColor(TowerType::SLOW)->colourBase, engine::Color::blue());
    EXPECT_EQ(art.GetTowerColor(TowerType::DOT), nullptr);
    ASSERT_NE(art.GetEnemyVisual(TowerType::AIR), nullptr);
    EXPECT_EQ(art.GetEnemyVisual(TowerType::AIR)->colourBase, engine::Color::green());
    EXPECT_EQ(art.GetEnemyVisual(TowerType::NONE), nullptr);
    ASSERT_NE(art.GetCardVisual(CardRarity::Epic), nullptr);
    EXPECT_EQ(art.GetCardVisual(CardRarity::Epic)->banner, "first");
    EXPECT_EQ(art.GetCardVisual(CardRarity::Common), nullptr);
}

// Every pack gets its own short text, so a sprite wired to the wrong pack shows up as a wrong
// text.
TEST(ArtSettingsTest, GemPackSpritesByPackAndNoneForOtherIds) {
    ArtSettings::IAPSettings visuals;
    visuals.gemsSmall = "s";
    visuals.gemsMedium = "m";
    visuals.gemsLarge = "l";
    visuals.gemsHuge = "h";
    visuals.gemsMega = "mg";
    visuals.gemsGiga = "g";
    using vyr::IAP_GemPackID;
    struct Case {
        IAP_GemPackID id;
        const char* sprite; // null: none
    };
    // INVALID and the cast value 7 must both give null rather than some default sprite.
    for (const Case& c :
         {Case{IAP_GemPackID::Small, "s"}, Case{IAP_GemPackID::Medium, "m"}, Case{IAP_GemPackID::Large, "l"},
          Case{IAP_GemPackID::Huge, "h"}, Case{IAP_GemPackID::Mega, "mg"}, Case{IAP_GemPackID::Giga, "g"},
          Case{IAP_GemPackID::INVALID, nullptr}, Case{static_cast<IAP_GemPackID>(7), nullptr}}) {
        const std::string* sprite = visuals.GetIAPSprite(c.id);
        if (c.sprite == nullptr) {
            EXPECT_EQ(sprite, nullptr) << static_cast<int>(c.id);
        } else {
            ASSERT_NE(sprite, nullptr) << static_cast<int>(c.id);
            EXPECT_EQ(*sprite, c.sprite);
        }
    }
}

TEST(ArtSettingsTest, OnlyTheBOffersUseTheVariantParts) {
    using vyr::IAP_OfferID;
    // Ids 2, 4, 6 and 8 alone are variants, so a later even id such as 10 must still give false.
    for (int id = 0; id <= 12; ++id) {
        const bool variant = id == 2 || id == 4 || id == 6 || id == 8;
        EXPECT_EQ(ArtSettings::OfferSettings::UsesVariantParts(static_cast<IAP_OfferID>(id)), variant) << id;
    }
    // The text form answers false for this name although it ends in B; the id form is the one that
    // tells the variants apart.
    EXPECT_FALSE(ArtSettings::OfferSettings::UsesVariantParts("SmallB"));
}

TEST(ArtSettingsTest, CollectionTabsFloatAtOrBelowTheSwapPoint) {
    ArtSettings::CollectionScreen screen;
    screen.cards = {"cards", "cardsFloating"};
    screen.allies = {"allies", "alliesFloating"};
    struct Case {
        vyr::CollectionTabs tab;
        float scroll;
        bool floating;
        const char* sprite;
    };
    for (const Case& c : {Case{vyr::CollectionTabs::Cards, 0.98f, true, "cardsFloating"},
                          Case{vyr::CollectionTabs::Cards, 0.99f, false, "cards"},
                          Case{vyr::CollectionTabs::Allies, 0.2f, true, "alliesFloating"},
                          Case{vyr::CollectionTabs::Allies, 1.0f, false, "allies"}}) {
        std::string sprite = "untouched";
        EXPECT_EQ(screen.SetTab(c.tab, c.scroll, sprite), c.floating) << c.scroll;
        EXPECT_EQ(sprite, c.sprite);
    }
    std::string sprite = "untouched";
    // A tab that is neither Cards nor Allies returns false and must leave the caller's text alone,
    // even at scroll 0, where a known tab would float.
    EXPECT_FALSE(screen.SetTab(static_cast<vyr::CollectionTabs>(2), 0.0f, sprite));
    EXPECT_EQ(sprite, "untouched");
}

// The first argument picks front or back and the second says whether the tab floats. While
// sortFloat is above zero a floating tab gets it in either position, here 20; at zero the floating
// flag has no effect, and front and back give 10 and 5.
TEST(ArtSettingsTest, TabSortOrderPrefersAPositiveFloatOrder) {
    ArtSettings::CollectionScreen screen;
    screen.sortFront = 10;
    screen.sortBack = 5;
    screen.sortFloat = 20;
    EXPECT_EQ(screen.GetTabSortOrder(true, true), 20);
    EXPECT_EQ(screen.GetTabSortOrder(false, true), 20);
    EXPECT_EQ(screen.GetTabSortOrder(true, false), 10);
    EXPECT_EQ(screen.GetTabSortOrder(false, false), 5);
    screen.sortFloat = 0;
    EXPECT_EQ(screen.GetTabSortOrder(false, true), 5);
    EXPECT_EQ(screen.GetTabSortOrder(true, true), 10);
    EXPECT_EQ(screen.cards.Set(true), screen.cards.floating);
}

// The vectors are derived from scalar fields, so they must be rebuilt when the scalars change.
// Right after AddComponent both are 1.25 on each axis; after the load they are compared with the
// scalars instead of fixed numbers, because those now come from the content.
TEST(ArtSettingsTest, PickedUpScalesFollowTheirScalarsWhenCreatedAndLoaded) {
    engine::World world;
    ArtSettings& art = engine::GameObject::Create("Art").AddComponent<ArtSettings>();
    EXPECT_EQ(art.scaleV3PickedUpActive, engine::Vector3(1.25f, 1.25f, 1.25f));
    EXPECT_EQ(art.scaleV3PickedUpStash, engine::Vector3(1.25f, 1.25f, 1.25f));
    art.LoadFromContent(VYR_CONTENT_DIR);
    EXPECT_EQ(art.scaleV3PickedUpActive.x, art.scalePickedUpActiveTower);
    EXPECT_EQ(art.scaleV3PickedUpStash.z, art.scalePickedUpStashedTower);
}

TEST(ArtSettingsTest, NewArtSettingsHoldTheDocumentedDefaults) {
    const ArtSettings art;
    EXPECT_EQ(art.stcLegendaryRotationSpeed, 25.0f);
    EXPECT_EQ(art.timeSplashLife, 0.5f);
    EXPECT_EQ(art.sizeBossSplash, 3.0f);
    EXPECT_EQ(art.delayWaveOnRoundChange, 3.5f);
    EXPECT_EQ(art.delayChestOnRoundChange, 3.5f);
    EXPECT_EQ(art.delayRoundOnRoundChange, 3.5f);
    EXPECT_EQ(art.delayBossChestWarmup, 1.0f);
    EXPECT_EQ(art.speedTowerMovement, 3.5f);
    EXPECT_EQ(art.timeMergeAnimation, 5.0f);
    EXPECT_EQ(art.timeTowerRouletteDelay, 5.0f);
    EXPECT_EQ(art.timeTowerRouletteScale, 5.0f);
    EXPECT_EQ(art.timeTowerRouletteExplosion, 5.0f);
    EXPECT_EQ(art.delayKickstartVisualization, 2.0f);
    EXPECT_EQ(art.delayMoneyBagVisualization, 2.0f);
    EXPECT_EQ(art.delayTowerBagSpawning, 2.5f);
    EXPECT_EQ(art.fallbackFlairColour, engine::Color::black());
    EXPECT_EQ(art.cardCollectionDelay, 0.5f);
    EXPECT_EQ(art.gaugeFillDelay, 0.5f);
    EXPECT_EQ(art.gaugeFillTime, 0.1f);
    EXPECT_FALSE(art.useCardUpgradeScreen);
    EXPECT_EQ(art.TrashDoHide, "Hide");
    EXPECT_EQ(art.TrashDoShow, "Show");
    EXPECT_EQ(art.Card().DPSAnimationDuration, 2.0f);
    EXPECT_EQ(art.milestone.leaderboardOpenDuration, 1.0f);
    EXPECT_EQ(art.stage.gachaUpgradeWarmup, 0.5f);
    EXPECT_EQ(art.stage.towerGachaUpgradeDuration, 2.0f);
    EXPECT_EQ(art.cardOverview.colorNormal, engine::Color(0, 1, 1, 1));
    EXPECT_EQ(art.cardOverview.colorInsufficientCurrency, engine::Color(1, 0, 1, 1));
    EXPECT_EQ(art.collection.swapAt, 0.98f);
    EXPECT_EQ(art.collection.sortFront, 125);
    EXPECT_EQ(art.collection.sortBack, 105);
    EXPECT_EQ(art.collection.sortFloat, 125);
    EXPECT_EQ(art.goalUI.rewardParticleDuration, 2.0f);
    EXPECT_EQ(art.ui.leaderboard.openLength, 1.0f);
    EXPECT_EQ(art.ui.leaderboard.playerMaxScale, 2.0f);
    EXPECT_EQ(art.ui.leaderboard.playerScaleUpSpeed, 3.0f);
    EXPECT_EQ(art.ui.leaderboard.playerMovementSpeed, 3.0f);
    EXPECT_EQ(art.ui.leaderboard.playerScaleDownSpeed, 6.0f);
    EXPECT_EQ(art.ui.leaderboard.entries.fifthPlaceColor, engine::Color::white());
    EXPECT_EQ(art.tournamentRewards.closeDelay, 3.0f);
    EXPECT_EQ(art.overlay.showDuration, 0.5f);
    EXPECT_EQ(art.overlay.hideDuration, 0.5f);
    const vyr::Theme& theme = art.darkTheme;
    EXPECT_EQ(theme.stashColor, engine::Color::white());
    EXPECT_EQ(theme.background, engine::Color::white());
    EXPECT_EQ(theme.overlayColor, engine::Color::black());
    EXPECT_EQ(theme.overlayTextColor, engine::Color::black());
    EXPECT_EQ(theme.bossWaveColor, engine::Color(1, 0, 1, 1));
    EXPECT_EQ(theme.goalIconColor, engine::Color(1, 0, 1, 1));
}

} // namespace
