/*
 * Holds the presentation's tunable values as nested records, each with its defaults and a Visit
 * that passes its content fields by name and by reference. The outer Visit hands over a nested
 * record as one field, and that record's own Visit covers its parts. Two scale vectors are derived
 * from other values and stay out of Visit, so whoever fills the record has to rebuild them
 * afterwards. Besides holding values, the gem pack record picks a sprite by pack, and the
 * collection record picks a tab's sprite and sorting order.
 */
#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "game/ArtArmoredEnemy.h"
#include "game/ArtBasicEnemy.h"
#include "game/ArtFlyingEnemy.h"
#include "game/CardVisual.h"
#include "game/CollectionTabs.h"
#include "game/IAP_GemPackID.h"
#include "game/LootBoxVisuals.h"
#include "game/OfferArtSettingsObject.h"
#include "game/OfferSettings.h"
#include "game/SettingsAsset.h"
#include "game/StashBorderArtData.h"
#include "game/Theme.h"
#include "game/TowerColor.h"
#include "lib/MinMaxFloat.h"

#include <string>
#include <vector>

namespace vyr {

// The values of the art settings, as set with the scene (content/settings/ArtSettings.json). Sprites and
// materials are resource ids, creep templates resource paths.
struct ArtSettingsData {
    // The record name is "ArtSettings", without the "Data" of the struct's name; the records
    // nested below use their own struct names.
    static constexpr const char* RecordName = "ArtSettings";

    using OfferSettings = vyr::OfferSettings;

    // The outer record holds this one inside a SettingsAsset, not as a plain member;
    // ArtSettings::Card() gives direct read access to it.
    struct CardSettings {
        static constexpr const char* RecordName = "CardSettings";
        // Seconds of the damage-per-second count on the card details.
        float DPSAnimationDuration = 2.0f;

        // Visit is not const here or in the other records of this struct, because a visitor may
        // write through the references. Even a visitor that only reads therefore needs an object
        // that is not const.
        template <class V>
        void Visit(V& v) {
            v("DPSAnimationDuration", DPSAnimationDuration);
        }
    };

    // Wrapped in a SettingsAsset like the card settings and read through ArtSettings::Shop(). The
    // first field is a sprite id and the second a material id; both start empty.
    struct ShopSettings {
        static constexpr const char* RecordName = "ShopSettings";
        std::string buyButtonPremium;
        std::string buyTextMaterialPremium;

        template <class V>
        void Visit(V& v) {
            v("buyButtonPremium", buyButtonPremium);
            v("buyTextMaterialPremium", buyTextMaterialPremium);
        }
    };

    struct MilestoneSettings {
        static constexpr const char* RecordName = "MilestoneSettings";
        float leaderboardOpenDuration = 1.0f;

        template <class V>
        void Visit(V& v) {
            v("leaderboardOpenDuration", leaderboardOpenDuration);
        }
    };

    // The pause before and the length of the sequence that upgrades field towers from a lootbox.
    struct StageSettings {
        static constexpr const char* RecordName = "StageSettings";
        // The two times are separate and follow each other: with the defaults the sequence ends
        // 0.5 + 2.0 = 2.5 after the pause began.
        float gachaUpgradeWarmup = 0.5f;
        float towerGachaUpgradeDuration = 2.0f;

        template <class V>
        void Visit(V& v) {
            v("gachaUpgradeWarmup", gachaUpgradeWarmup);
            v("towerGachaUpgradeDuration", towerGachaUpgradeDuration);
        }
    };

    // Gem pack buttons.
    struct IAPSettings {
        static constexpr const char* RecordName = "IAPSettings";
        // GetIAPSprite does not return this one for any pack; code that needs it has to read the
        // field directly.
        std::string buyButtonSpritePurchasingUnavailable;
        // One sprite id for each pack size. A further size needs a member here, a line in Visit
        // and a case in GetIAPSprite, which otherwise answers null for it.
        std::string gemsSmall;
        std::string gemsMedium;
        std::string gemsLarge;
        std::string gemsHuge;
        std::string gemsMega;
        std::string gemsGiga;

        // None for INVALID and any other id.
        const std::string* GetIAPSprite(IAP_GemPackID id) const;

        template <class V>
        void Visit(V& v) {
            v("buyButtonSpritePurchasingUnavailable", buyButtonSpritePurchasingUnavailable);
            v("gemsSmall", gemsSmall);
            v("gemsMedium", gemsMedium);
            v("gemsLarge", gemsLarge);
            v("gemsHuge", gemsHuge);
            v("gemsMega", gemsMega);
            v("gemsGiga", gemsGiga);
        }
    };

    // Upgrade-button colours of the card details.
    struct CardOverviewSettings {
        static constexpr const char* RecordName = "CardOverviewSettings";
        engine::Color colorNormal{0.0f, 1.0f, 1.0f, 1.0f};
        engine::Color colorInsufficientCurrency{1.0f, 0.0f, 1.0f, 1.0f};

        template <class V>
        void Visit(V& v) {
            v("colorNormal", colorNormal);
            v("colorInsufficientCurrency", colorInsufficientCurrency);
        }
    };

    // The tabs of the collection screen.
    struct CollectionScreen {
        static constexpr const char* RecordName = "CollectionScreen";

        // The two sprite ids a single tab switches between. Both start empty.
        struct TabSwaps {
            static constexpr const char* RecordName = "TabSwaps";
            std::string normal;
            std::string floating;

            // Changes nothing despite its name: it picks one of the two ids and returns a
            // reference to it, valid as long as this record lives. SetTab copies the id into the
            // caller's string, so its callers hold no such reference.
            const std::string& Set(bool isFloating) const { return isFloating ? floating : normal; }

            template <class V>
            void Visit(V& v) {
                v("normal", normal);
                v("floating", floating);
            }
        };

        // The limit itself counts as floating: with 0.98 a scroll of 0.98 or 0.5 floats and a
        // scroll of 0.99 does not. A limit of 1 would make a scroll of exactly 1 float as well.
        float swapAt = 0.98f;
        // The order of a tab that is on, as long as the floating order does not replace it.
        int sortFront = 125;
        // The order of a tab that is off. By default it is 20 below the front order, so anything
        // sorted between 105 and 125 lies between the two.
        int sortBack = 105;
        // Takes effect only when greater than 0. Zero or a negative value switches the floating
        // order off, and floating tabs then sort like the others.
        int sortFloat = 125;
        // The sprites SetTab can choose from. Another tab needs a pair here, a line in Visit and a
        // case in SetTab; without the case, SetTab answers false and leaves the sprite alone.
        TabSwaps cards;
        TabSwaps allies;

        // A scroll at or below swapAt floats: the tab's image (tabSprite) takes the floating sprite, else
        // the normal one. Any other kind of tab answers false and changes nothing.
        bool SetTab(CollectionTabs tab, float scroll, std::string& tabSprite) const;
        // Floating is tested before isOn, so a floating tab that is off gets sortFloat too. With
        // the defaults a floating tab gives 125 whether on or off, and a resting one gives 125
        // when on and 105 when off. With sortFloat at 0, a floating tab that is off falls back to
        // 105.
        int GetTabSortOrder(bool isOn, bool isFloating) const;

        template <class V>
        void Visit(V& v) {
            v("swapAt", swapAt);
            v("sortFront", sortFront);
            v("sortBack", sortBack);
            v("sortFloat", sortFloat);
            v("cards", cards);
            v("allies", allies);
        }
    };

    struct GoalUISettings {
        static constexpr const char* RecordName = "GoalUISettings";
        float rewardParticleDuration = 2.0f;

        template <class V>
        void Visit(V& v) {
            v("rewardParticleDuration", rewardParticleDuration);
        }
    };

    // Enemy groups of the top bar.
    struct TopUISettings {
        static constexpr const char* RecordName = "TopUISettings";
        // The eight ids form four pairs, a regular one and a boss one each: background, background
        // mask, regular shell and armoured shell. A new look for bosses means changing the boss
        // half of each pair.
        std::string groupBackground;
        std::string groupBackgroundMask;
        std::string groupBackgroundBoss;
        std::string groupBackgroundMaskBoss;
        std::string enemyShellRegular;
        std::string enemyShellRegularBoss;
        std::string enemyShellArmored;
        std::string enemyShellArmoredBoss;

        template <class V>
        void Visit(V& v) {
            v("groupBackground", groupBackground);
            v("groupBackgroundMask", groupBackgroundMask);
            v("groupBackgroundBoss", groupBackgroundBoss);
            v("groupBackgroundMaskBoss", groupBackgroundMaskBoss);
            v("enemyShellRegular", enemyShellRegular);
            v("enemyShellRegularBoss", enemyShellRegularBoss);
            v("enemyShellArmored", enemyShellArmored);
            v("enemyShellArmoredBoss", enemyShellArmoredBoss);
        }
    };

    struct UISettings {
        static constexpr const char* RecordName = "UISettings";

        struct Leaderboard {
            static constexpr const char* RecordName = "Leaderboard";

            // A colour, a background and a rank sprite per kind of row.
            struct Entries {
                // There are eight kinds of row with three fields each, 24 in all. The kinds can
                // overlap: the player's row in third place fits the player, third place and uneven
                // fields alike. No precedence is set here, so the code that fills a row has to
                // choose one kind.
                static constexpr const char* RecordName = "Entries";
                // Each colour starts white and each id empty, so a kind of row that the content
                // leaves out has a usable colour but no sprites.
                engine::Color evenColor = engine::Color::white();
                std::string evenBackground;
                std::string evenRank;
                engine::Color unevenColor = engine::Color::white();
                std::string unevenBackground;
                std::string unevenRank;
                engine::Color playerColor = engine::Color::white();
                std::string playerBackground;
                std::string playerRank;
                engine::Color firstPlaceColor = engine::Color::white();
                std::string firstPlaceBackground;
                std::string firstPlaceRank;
                engine::Color secondPlaceColor = engine::Color::white();
                std::string secondPlaceBackground;
                std::string secondPlaceRank;
                engine::Color thirdPlaceColor = engine::Color::white();
                std::string thirdPlaceBackground;
                std::string thirdPlaceRank;
                engine::Color fourthPlaceColor = engine::Color::white();
                std::string fourthPlaceBackground;
                std::string fourthPlaceRank;
                engine::Color fifthPlaceColor = engine::Color::white();
                std::string fifthPlaceBackground;
                std::string fifthPlaceRank;

                template <class V>
                void Visit(V& v) {
                    // The visited name is built from the kind of row and the field, so a new kind
                    // needs three members and three lines here.
                    v("evenColor", evenColor);
                    v("evenBackground", evenBackground);
                    v("evenRank", evenRank);
                    v("unevenColor", unevenColor);
                    v("unevenBackground", unevenBackground);
                    v("unevenRank", unevenRank);
                    v("playerColor", playerColor);
                    v("playerBackground", playerBackground);
                    v("playerRank", playerRank);
                    v("firstPlaceColor", firstPlaceColor);
                    v("firstPlaceBackground", firstPlaceBackground);
                    v("firstPlaceRank", firstPlaceRank);
                    v("secondPlaceColor", secondPlaceColor);
                    v("secondPlaceBackground", secondPlaceBackground);
                    v("secondPlaceRank", secondPlaceRank);
                    v("thirdPlaceColor", thirdPlaceColor);
                    v("thirdPlaceBackground", thirdPlaceBackground);
                    v("thirdPlaceRank", thirdPlaceRank);
                    v("fourthPlaceColor", fourthPlaceColor);
                    v("fourthPlaceBackground", fourthPlaceBackground);
                    v("fourthPlaceRank", fourthPlaceRank);
                    v("fifthPlaceColor", fifthPlaceColor);
                    v("fifthPlaceBackground", fifthPlaceBackground);
                    v("fifthPlaceRank", fifthPlaceRank);
                }
            };

            Entries entries;
            float openLength = 1.0f;
            float playerMaxScale = 2.0f;
            // The default speed for growing is half the one for shrinking, 3 against 6. They are
            // independent values, so changing one does not keep that ratio.
            float playerScaleUpSpeed = 3.0f;
            float playerMovementSpeed = 3.0f;
            float playerScaleDownSpeed = 6.0f;

            template <class V>
            void Visit(V& v) {
                v("entries", entries);
                v("openLength", openLength);
                v("playerMaxScale", playerMaxScale);
                v("playerScaleUpSpeed", playerScaleUpSpeed);
                v("playerMovementSpeed", playerMovementSpeed);
                v("playerScaleDownSpeed", playerScaleDownSpeed);
            }
        };

        Leaderboard leaderboard;

        template <class V>
        void Visit(V& v) {
            v("leaderboard", leaderboard);
        }
    };

    struct TournamentRewardsSettings {
        static constexpr const char* RecordName = "TournamentRewardsSettings";
        float closeDelay = 3.0f;

        template <class V>
        void Visit(V& v) {
            v("closeDelay", closeDelay);
        }
    };

    // The overlay's show and hide times.
    struct OverlaySettings {
        static constexpr const char* RecordName = "OverlaySettings";
        // Showing and hiding are timed separately, although both start at 0.5.
        float showDuration = 0.5f;
        float hideDuration = 0.5f;

        template <class V>
        void Visit(V& v) {
            v("showDuration", showDuration);
            v("hideDuration", hideDuration);
        }
    };

    Theme eventStageTheme;
    Theme darkTheme;
    // Turret rotation speed, in a random direction, of the tower of card 411000.
    float stcLegendaryRotationSpeed = 25.0f;
    // ArtSettings::GetTowerColor takes the first entry whose type matches. The order matters only
    // for duplicates: a second entry of the same type is never returned by that lookup.
    std::vector<TowerColor> towerColor;
    // This and the next two are resource paths of creep templates, unlike the sprite ids around
    // them.
    std::string gruntEnemy;
    std::string flyingEnemy;
    std::string bossEnemy;
    // Searched by type through ArtSettings::GetEnemyVisual, again with the first match winning. A
    // type without an entry gives null, which callers have to handle.
    std::vector<EnemyVisual> listEnemy;
    ArtBasicEnemy enemyBasic;
    ArtFlyingEnemy enemyFlying;
    ArtArmoredEnemy enemyArmored;
    // Event creeps use the same record type as plain ones, so a field added to ArtBasicEnemy
    // appears for both.
    ArtBasicEnemy enemyEvent;
    std::string levelUpSpotIcon;
    std::string levelUpStashIcon;
    std::string enemyIcon;
    std::string bossIcon;
    // Writing this alone leaves the vector below unchanged. Setting it to 1.5 gives (1.5, 1.5,
    // 1.5) only after ArtSettings::MakeScales has run, which happens on construction, on Awake and
    // after a load.
    float scalePickedUpActiveTower = 1.25f;
    // (s, s, s) of the scale above, made when the settings are created or loaded; never read from content.
    engine::Vector3 scaleV3PickedUpActive{1.25f, 1.25f, 1.25f};
    float scalePickedUpStashedTower = 1.25f;
    // Derived from the stashed scale in the same way and by the same call. The default repeats
    // 1.25 so that scale and vector agree even in a record that never went through MakeScales;
    // change both defaults together.
    engine::Vector3 scaleV3PickedUpStash{1.25f, 1.25f, 1.25f};
    // Seconds.
    float timeSplashLife = 0.5f;
    MinMaxFloat sizeSplash;
    float sizeBossSplash = 3.0f;
    // The wave, chest and round delays share the default of 3.5 but are separate fields, so moving
    // all three means changing each one.
    float delayWaveOnRoundChange = 3.5f;
    float delayChestOnRoundChange = 3.5f;
    float delayRoundOnRoundChange = 3.5f;
    float delayBossChestWarmup = 1.0f;
    float speedTowerMovement = 3.5f;
    engine::AnimationCurve curveTowerSwap;
    float timeMergeAnimation = 5.0f;
    float timeTowerRouletteDelay = 5.0f;
    float timeTowerRouletteScale = 5.0f;
    float timeTowerRouletteExplosion = 5.0f;
    // Locked and unlocked states have an id each, first for the stash and then for the tower
    // location.
    std::string premiumStashLocked;
    std::string premiumStashUnlocked;
    std::string premiumTowerLocationLocked;
    std::string premiumTowerLocationUnlocked;
    std::string buttonWatchRV;
    std::string buttonExtendRV;
    std::string buttonComeBack;
    float delayKickstartVisualization = 2.0f;
    float delayMoneyBagVisualization = 2.0f;
    float delayTowerBagSpawning = 2.5f;
    // Searched by rarity through ArtSettings::GetCardVisual, which returns the first match or
    // null. Each rarity in use needs an entry of its own.
    std::vector<CardVisual> cardVisuals;
    std::string cardProgressCompleteSprite;
    std::string cardUpgradeIndicator;
    std::string cardProgressMaxLevelSprite;
    // Its alpha is the flair's intensity.
    engine::Color fallbackFlairColour = engine::Color::black();
    LootBoxVisuals lootboxes;
    StashBorderArtData stashBorder;
    float cardCollectionDelay = 0.5f;
    float gaugeFillDelay = 0.5f;
    float gaugeFillTime = 0.1f;
    // The eight ids from here form enabled and disabled pairs for notifications, haptic feedback,
    // audio and music.
    std::string notificationsEnabled;
    std::string notificationsDisabled;
    std::string hapticFeedbackEnabled;
    std::string hapticFeedbackDisabled;
    std::string audioEnabled;
    std::string audioDisabled;
    std::string musicEnabled;
    std::string musicDisabled;
    bool useCardUpgradeScreen = false;
    // The values sit one level deeper than in the plain records, in the asset's settings member,
    // which ArtSettings::Card() and Shop() return.
    SettingsAsset<CardSettings> CardArtSettingsObject;
    SettingsAsset<ShopSettings> ShopArtSettingsObject;
    MilestoneSettings milestone;
    StageSettings stage;
    // Ids of the trash can's hide and show animations.
    std::string TrashDoHide = "Hide";
    // These two animation ids are the only strings held directly in this struct that do not start
    // empty.
    std::string TrashDoShow = "Show";
    IAPSettings iAPVisuals;
    CardOverviewSettings cardOverview;
    CollectionScreen collection;
    OfferArtSettingsObject offers;
    GoalUISettings goalUI;
    TopUISettings topUI;
    // Leaderboard values lie three levels down; the colour of even rows, for example, is
    // ui.leaderboard.entries.evenColor.
    UISettings ui;
    TournamentRewardsSettings tournamentRewards;
    OverlaySettings overlay;

    // scaleV3PickedUpActive and scaleV3PickedUpStash are absent, so a visitor that writes new
    // scales leaves the old vectors in place until they are made again. The strings are the names
    // the content uses: renaming a member is harmless to existing content as long as its string
    // stays, while changing a string is not. A member without a line here keeps its default after
    // a load.
    template <class V>
    void Visit(V& v) {
        v("eventStageTheme", eventStageTheme);
        v("darkTheme", darkTheme);
        v("stcLegendaryRotationSpeed", stcLegendaryRotationSpeed);
        v("towerColor", towerColor);
        v("gruntEnemy", gruntEnemy);
        v("flyingEnemy", flyingEnemy);
        v("bossEnemy", bossEnemy);
        v("listEnemy", listEnemy);
        v("enemyBasic", enemyBasic);
        v("enemyFlying", enemyFlying);
        v("enemyArmored", enemyArmored);
        v("enemyEvent", enemyEvent);
        v("levelUpSpotIcon", levelUpSpotIcon);
        v("levelUpStashIcon", levelUpStashIcon);
        v("enemyIcon", enemyIcon);
        v("bossIcon", bossIcon);
        v("scalePickedUpActiveTower", scalePickedUpActiveTower);
        v("scalePickedUpStashedTower", scalePickedUpStashedTower);
        v("timeSplashLife", timeSplashLife);
        v("sizeSplash", sizeSplash);
        v("sizeBossSplash", sizeBossSplash);
        v("delayWaveOnRoundChange", delayWaveOnRoundChange);
        v("delayChestOnRoundChange", delayChestOnRoundChange);
        v("delayRoundOnRoundChange", delayRoundOnRoundChange);
        v("delayBossChestWarmup", delayBossChestWarmup);
        v("speedTowerMovement", speedTowerMovement);
        v("curveTowerSwap", curveTowerSwap);
        v("timeMergeAnimation", timeMergeAnimation);
        v("timeTowerRouletteDelay", timeTowerRouletteDelay);
        v("timeTowerRouletteScale", timeTowerRouletteScale);
        v("timeTowerRouletteExplosion", timeTowerRouletteExplosion);
        v("premiumStashLocked", premiumStashLocked);
        v("premiumStashUnlocked", premiumStashUnlocked);
        v("premiumTowerLocationLocked", premiumTowerLocationLocked);
        v("premiumTowerLocationUnlocked", premiumTowerLocationUnlocked);
        v("buttonWatchRV", buttonWatchRV);
        v("buttonExtendRV", buttonExtendRV);
        v("buttonComeBack", buttonComeBack);
        v("delayKickstartVisualization", delayKickstartVisualization);
        v("delayMoneyBagVisualization", delayMoneyBagVisualization);
        v("delayTowerBagSpawning", delayTowerBagSpawning);
        v("cardVisuals", cardVisuals);
        v("cardProgressCompleteSprite", cardProgressCompleteSprite);
        v("cardUpgradeIndicator", cardUpgradeIndicator);
        v("cardProgressMaxLevelSprite", cardProgressMaxLevelSprite);
        v("fallbackFlairColour", fallbackFlairColour);
        v("lootboxes", lootboxes);
        v("stashBorder", stashBorder);
        v("cardCollectionDelay", cardCollectionDelay);
        v("gaugeFillDelay", gaugeFillDelay);
        v("gaugeFillTime", gaugeFillTime);
        v("notificationsEnabled", notificationsEnabled);
        v("notificationsDisabled", notificationsDisabled);
        v("hapticFeedbackEnabled", hapticFeedbackEnabled);
        v("hapticFeedbackDisabled", hapticFeedbackDisabled);
        v("audioEnabled", audioEnabled);
        v("audioDisabled", audioDisabled);
        v("musicEnabled", musicEnabled);
        v("musicDisabled", musicDisabled);
        v("useCardUpgradeScreen", useCardUpgradeScreen);
        // The assets are passed whole, so how their values are laid out in the content depends on
        // SettingsAsset and not on this function.
        v("CardArtSettingsObject", CardArtSettingsObject);
        v("ShopArtSettingsObject", ShopArtSettingsObject);
        v("milestone", milestone);
        v("stage", stage);
        v("TrashDoHide", TrashDoHide);
        v("TrashDoShow", TrashDoShow);
        v("iAPVisuals", iAPVisuals);
        v("cardOverview", cardOverview);
        v("collection", collection);
        v("offers", offers);
        v("goalUI", goalUI);
        v("topUI", topUI);
        v("ui", ui);
        v("tournamentRewards", tournamentRewards);
        v("overlay", overlay);
    }
};

// The shared art assets held above.
using CardArtSettingsObject = SettingsAsset<ArtSettingsData::CardSettings>;
using ShopArtSettingsObject = SettingsAsset<ArtSettingsData::ShopSettings>;

} // namespace vyr
