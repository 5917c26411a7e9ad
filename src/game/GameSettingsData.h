/*
 * Holds the designer-set values of the game as a tree of plain records with defaults. Each record
 * declared here lists its fields in a Visit template, which hands a visitor a text key together
 * with the field itself, so one list can serve both reading and writing. The outer Visit passes
 * nested records and shared assets on as single entries. The pack lookup and the gem price work
 * only on the fields of their own small record. A field left out of Visit stays invisible to
 * visitors, so a new one needs a line in both places.
 */
#pragma once

#include "engine/Vector3.h"
#include "game/AchievementSettings.h"
#include "game/AdData.h"
#include "game/AdSettings.h"
#include "game/AnalyticsSettings.h"
#include "game/AutoMergeData.h"
#include "game/BonusPickupSettings.h"
#include "game/CardLevelUpRequirement.h"
#include "game/CardRarity.h"
#include "game/GameBalance.h"
#include "game/HapticFeedback.h"
#include "game/IAPSettings.h"
#include "game/LeaderboardAnimationType.h"
#include "game/LootBoxData.h"
#include "game/LootboxCost.h"
#include "game/MediumCurrencyPackData.h"
#include "game/NotificationData.h"
#include "game/PremiumShopData.h"
#include "game/RateUsData.h"
#include "game/Requests.h"
#include "game/SettingsAsset.h"
#include "game/TournamentSettings.h"
#include "game/TournamentUISettings.h"
#include "game/UserInteractions.h"
#include "game/Wave.h"
#include "game/WaveInfo.h"
#include "lib/MinMaxInt.h"
#include "lib/Percentage.h"

#include <optional>
#include <string>
#include <vector>

namespace vyr {

// The values of the game settings, as the designers set them (content/settings/GameSettings.json);
// the component GameSettings adds the balance in force and the lookups.
struct GameSettingsData {
    // Visit does not pass this name on, so a visitor that needs it has to take it from the type.
    static constexpr const char* RecordName = "GameSettings";

    using TournamentSettings = vyr::TournamentSettings;
    using TournamentUISettings = vyr::TournamentUISettings;
    using BonusPickupSettings = vyr::BonusPickupSettings;

    // Nothing here stops the list from holding a type twice or lacking one, so callers of
    // TryGetPackData must be ready for null.
    struct MediumCurrencySettings {
        static constexpr const char* RecordName = "MediumCurrencySettings";

        // The values in a row are given by position, so their order matters. In the defaults the
        // second amount is ten times the first, as in 200 and 2000, and the last number is 10
        // throughout.
        std::vector<MediumCurrencyPackData> packs = {
            {MediumCurrencyPackType::Small, BigValue(100.0), BigValue(1000.0), 10},
            {MediumCurrencyPackType::Medium, BigValue(200.0), BigValue(2000.0), 10},
            {MediumCurrencyPackType::Large, BigValue(500.0), BigValue(5000.0), 10},
        };

        // The first pack of that type; none (after an error line) when there is none.
        const MediumCurrencyPackData* TryGetPackData(MediumCurrencyPackType type) const;

        template <class V>
        void Visit(V& v) {
            // The list goes out as one entry and is not const, so a visitor may replace it.
            // Pointers obtained earlier from TryGetPackData are then no longer valid.
            v("packs", packs);
        }
    };

    // A record of its own for a single number, so it appears as a nested entry under the key
    // reimbursement in the outer Visit.
    struct ReimbursementSettings {
        static constexpr const char* RecordName = "ReimbursementSettings";
        int towerReimbursementCount = 250;

        template <class V>
        void Visit(V& v) {
            v("towerReimbursementCount", towerReimbursementCount);
        }
    };

    struct FTUESettings {
        static constexpr const char* RecordName = "FTUESettings";
        // Cleared waves from which the boost indicators may show.
        int waveBoosterIndicatorShow = 8;

        template <class V>
        void Visit(V& v) {
            // The key repeats the field name. Renaming the field alone compiles after adjusting
            // the second argument, but the key should stay as the stored settings spell it.
            v("waveBoosterIndicatorShow", waveBoosterIndicatorShow);
        }
    };

    // Gem prices for buying missing resources.
    struct ResourceConversionSettings {
        static constexpr const char* RecordName = "ResourceConversionSettings";
        // Gems for a single card. With all the defaults at 1, 3 rare cards and 5 medium currency
        // cost 3 x 1 + 5 x 1 = 8.
        int costCardCommon = 1;
        int costCardRare = 1;
        int costCardEpic = 1;
        // A further rarity needs its own price field, an entry in Visit and a case in
        // GetConversionCost; without the case the price call throws.
        int costCardLegendary = 1;
        // Charged per unit and independent of the card rarity, so it still counts when cardCount
        // is 0.
        int costMediumCurrency = 1;

        // cardCount x the card cost of the rarity + mediumCurrencyCount x costMediumCurrency, in 32-bit
        // integers; std::invalid_argument for any rarity but the four.
        int GetConversionCost(int cardCount, CardRarity cardRarity, int mediumCurrencyCount) const;
        // Designer check: a plain log line with the cost.
        void TestConversionCost(int cardCount, CardRarity cardRarity, int mediumCurrencyCount) const;

        template <class V>
        void Visit(V& v) {
            // One entry per price. GetConversionCost reads the fields at each call, so values
            // changed by a visitor take effect at the next call.
            v("costCardCommon", costCardCommon);
            v("costCardRare", costCardRare);
            v("costCardEpic", costCardEpic);
            v("costCardLegendary", costCardLegendary);
            v("costMediumCurrency", costMediumCurrency);
        }
    };

    struct TutorialSettings {
        static constexpr const char* RecordName = "TutorialSettings";
        // Localization term.
        std::string textBossRetry = "ftueBossRetry";
        // The interval and the count are separate numbers that both start at 2; nothing here ties
        // one to the other or limits their range.
        int bossRetryRemindInterval = 2;
        int bossRetryRemindCount = 2;

        template <class V>
        void Visit(V& v) {
            // The entry carries the term, not the translated text, so the stored value does not
            // depend on the language.
            v("textBossRetry", textBossRetry);
            v("bossRetryRemindInterval", bossRetryRemindInterval);
            v("bossRetryRemindCount", bossRetryRemindCount);
        }
    };

    // Thresholds of the boss-difficulty badge.
    struct TopUISettings {
        static constexpr const char* RecordName = "TopUISettings";
        // Both thresholds start at 1, so the defaults leave no gap between them. Nothing here
        // enforces an order of the two.
        int HitsHard = 1;
        int HitsImpossible = 1;

        template <class V>
        void Visit(V& v) {
            // The keys keep the capital first letter of the fields, so changing the case on one
            // side only would make key and field differ.
            v("HitsHard", HitsHard);
            v("HitsImpossible", HitsImpossible);
        }
    };

    struct UISettings {
        static constexpr const char* RecordName = "UISettings";

        // Nested one level deeper than the other settings, so the padding is reached through
        // uiSettings, then leaderboard, then contestantPaddingBottom.
        struct LeaderboardSettings {
            static constexpr const char* RecordName = "LeaderboardSettings";
            int contestantPaddingBottom = 2;
            LeaderboardAnimationType generalAnimation = LeaderboardAnimationType::OpenMenu;

            template <class V>
            void Visit(V& v) {
                v("contestantPaddingBottom", contestantPaddingBottom);
                // Passed as the enum itself, not as a number, so a visitor has to accept enum
                // values as well as integers and records.
                v("generalAnimation", generalAnimation);
            }
        };

        LeaderboardSettings leaderboard;

        template <class V>
        void Visit(V& v) {
            // Hands over the whole nested record; the visitor can go on into it through the
            // record's own Visit.
            v("leaderboard", leaderboard);
        }
    };

    // The vibration of each game event.
    struct HapticSettings {
        static constexpr const char* RecordName = "HapticSettings";
        // The defaults use only Light, Medium and Heavy, but the field type also admits the other
        // HapticFeedback values.
        HapticFeedback towerDraggingShot = HapticFeedback::Medium;
        HapticFeedback roulettePressed = HapticFeedback::Light;
        HapticFeedback towerMerge = HapticFeedback::Light;
        HapticFeedback failedWave = HapticFeedback::Medium;
        // The three box defaults rise in strength with the box: Light, Medium, Heavy.
        HapticFeedback lootboxBeginner = HapticFeedback::Light;
        HapticFeedback lootboxIntermediate = HapticFeedback::Medium;
        HapticFeedback lootboxMaster = HapticFeedback::Heavy;
        HapticFeedback cardRevealCommon = HapticFeedback::Light;
        // Rare and Epic share Medium by default, so by touch alone they feel the same; Common is
        // weaker and Legendary stronger.
        HapticFeedback cardRevealRare = HapticFeedback::Medium;
        HapticFeedback cardRevealEpic = HapticFeedback::Medium;
        HapticFeedback cardRevealLegendary = HapticFeedback::Heavy;
        HapticFeedback buttonPress = HapticFeedback::Light;

        template <class V>
        void Visit(V& v) {
            // Each event has its own entry, so two events with the same default can still be tuned
            // apart.
            v("towerDraggingShot", towerDraggingShot);
            v("roulettePressed", roulettePressed);
            v("towerMerge", towerMerge);
            v("failedWave", failedWave);
            v("lootboxBeginner", lootboxBeginner);
            v("lootboxIntermediate", lootboxIntermediate);
            v("lootboxMaster", lootboxMaster);
            v("cardRevealCommon", cardRevealCommon);
            v("cardRevealRare", cardRevealRare);
            v("cardRevealEpic", cardRevealEpic);
            v("cardRevealLegendary", cardRevealLegendary);
            v("buttonPress", buttonPress);
        }
    };

    // Records of the other subsystems.
    AdData adsController;
    AnalyticsSettings analytics;
    NotificationData notifications;
    RateUsData rateUs;
    Requests requests;
    AdSettings adSettings;
    TournamentSettingsObject tournamentsObj;
    TournamentUISettings tournamentUI;
    AchievementSettings achievements;
    // A SettingsAsset wrapper around IAPSettings, not the record itself, so the pack contents are
    // reached through the wrapper.
    IAPSettingsObject iapSettingsObj;
    PremiumShopData premiumShop;
    LootBoxData lootboxes;
    // Empty by default, so code that looks up a cost must allow for finding no entry.
    std::vector<LootboxCost> lootboxCost;
    AutoMergeData autoMerge;
    UserInteractions userInteractions;
    SettingsAsset<MediumCurrencySettings> mediumCurrencySettingsObject;
    // Shares its name with the alias at the end of the namespace. Inside this struct the plain
    // name means the field, which is why the type is spelled out here.
    SettingsAsset<FTUESettings> FTUESettingsObject;
    SettingsAsset<ResourceConversionSettings> ResourceConversionSettingsObject;
    // Held directly, unlike the wrapped settings above, so copying GameSettingsData copies this
    // record's values too.
    ReimbursementSettings reimbursement;
    TutorialSettings tutorials;
    TopUISettings topUI;
    UISettings uiSettings;
    HapticSettings hapticSettings;

    // Flow and timing (seconds).
    bool useLoadingScreen = true;
    float resetDelay = 3.0f;
    float saveInterval = 10.0f;
    // An int among float timings, so it holds whole seconds only; 2.5 would be cut to 2.
    int retrievedPurchasesDelay = 10;
    float timerMergeInfo = 5.0f;

    // Progress gates and rewards.
    int waveUnlockShop = 13;
    int rewardUnlockShop = 100;
    int roundCountMoneyBonus = 8;
    int roundCountTowerPickupInfo = 8;
    float multiplierOfflineEarnings = 2.0f;
    int premiumCurrencyDailyReward = 3;
    // Minutes.
    MinMaxInt intervalTimerGift;

    // The balance asset; none until it is set.
    std::optional<GameBalance> gameBalanceControl;

    // Cards, waves, towers and texts.
    int maxLevelCards = 0;
    // The level caps start at 0, so they are not meaningful limits until the settings have been
    // filled in.
    int maxLevelLegendaryCards = 0;
    int maxLevelStash = 0;
    // One list for each card rarity, then one each for stash and roulette. All six start empty, so
    // check the size before indexing.
    std::vector<CardLevelUpRequirement> cardsNeededCommon;
    std::vector<CardLevelUpRequirement> cardsNeededRare;
    std::vector<CardLevelUpRequirement> cardsNeededEpic;
    std::vector<CardLevelUpRequirement> cardsNeededLegendary;
    std::vector<CardLevelUpRequirement> cardsNeededStash;
    std::vector<CardLevelUpRequirement> cardsNeededRoulette;
    // The two wave lists are independent here: an index that is valid in one need not be valid in
    // the other.
    std::vector<Wave> listWaveEnemyType;
    std::vector<WaveInfo> listWaveInfo;
    float towerMinimumRange = 0.0f;
    // World units.
    float distanceTouchSnap = 1.75f;
    engine::Vector3 offsetDragging = engine::Vector3::zero();
    Percentage percentageMoneyDestroy;
    // Localization terms.
    std::string levelUpStashTitle;
    // Both stash terms start empty, unlike the tutorial term, which has a default.
    std::string levelUpStashInfo;

    template <class V>
    void Visit(V& v) {
        // The entries follow the declaration order, which makes it easy to check that no field was
        // forgotten.
        v("adsController", adsController);
        v("analytics", analytics);
        v("notifications", notifications);
        v("rateUs", rateUs);
        v("requests", requests);
        v("adSettings", adSettings);
        v("tournamentsObj", tournamentsObj);
        v("tournamentUI", tournamentUI);
        v("achievements", achievements);
        v("iapSettingsObj", iapSettingsObj);
        v("premiumShop", premiumShop);
        v("lootboxes", lootboxes);
        v("lootboxCost", lootboxCost);
        v("autoMerge", autoMerge);
        v("userInteractions", userInteractions);
        // The wrapper is passed, not the record inside it, so a visitor must be able to handle
        // SettingsAsset as well as plain records.
        v("mediumCurrencySettingsObject", mediumCurrencySettingsObject);
        v("FTUESettingsObject", FTUESettingsObject);
        v("ResourceConversionSettingsObject", ResourceConversionSettingsObject);
        v("reimbursement", reimbursement);
        v("tutorials", tutorials);
        v("topUI", topUI);
        v("uiSettings", uiSettings);
        v("hapticSettings", hapticSettings);
        v("useLoadingScreen", useLoadingScreen);
        v("resetDelay", resetDelay);
        v("saveInterval", saveInterval);
        v("retrievedPurchasesDelay", retrievedPurchasesDelay);
        v("timerMergeInfo", timerMergeInfo);
        v("waveUnlockShop", waveUnlockShop);
        v("rewardUnlockShop", rewardUnlockShop);
        v("roundCountMoneyBonus", roundCountMoneyBonus);
        v("roundCountTowerPickupInfo", roundCountTowerPickupInfo);
        v("multiplierOfflineEarnings", multiplierOfflineEarnings);
        v("premiumCurrencyDailyReward", premiumCurrencyDailyReward);
        v("intervalTimerGift", intervalTimerGift);
        // Passed as the optional itself, so a visitor has to deal with an absent balance rather
        // than expect a GameBalance.
        v("gameBalanceControl", gameBalanceControl);
        v("maxLevelCards", maxLevelCards);
        v("maxLevelLegendaryCards", maxLevelLegendaryCards);
        v("maxLevelStash", maxLevelStash);
        v("cardsNeededCommon", cardsNeededCommon);
        v("cardsNeededRare", cardsNeededRare);
        v("cardsNeededEpic", cardsNeededEpic);
        v("cardsNeededLegendary", cardsNeededLegendary);
        v("cardsNeededStash", cardsNeededStash);
        v("cardsNeededRoulette", cardsNeededRoulette);
        v("listWaveEnemyType", listWaveEnemyType);
        v("listWaveInfo", listWaveInfo);
        v("towerMinimumRange", towerMinimumRange);
        v("distanceTouchSnap", distanceTouchSnap);
        v("offsetDragging", offsetDragging);
        v("percentageMoneyDestroy", percentageMoneyDestroy);
        v("levelUpStashTitle", levelUpStashTitle);
        v("levelUpStashInfo", levelUpStashInfo);
    }
};

// The shared settings assets held above.
using MediumCurrencySettingsObject = SettingsAsset<GameSettingsData::MediumCurrencySettings>;
using FTUESettingsObject = SettingsAsset<GameSettingsData::FTUESettings>;
using ResourceConversionSettingsObject = SettingsAsset<GameSettingsData::ResourceConversionSettings>;

} // namespace vyr
