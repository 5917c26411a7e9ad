#pragma once

#include "game/AdPlacement.h"
#include "game/CardID.h"
#include "game/CardRarity.h"
#include "game/CohortType.h"
#include "game/KickstartType.h"
#include "game/LootBoxType.h"
#include "game/MediumCurrencySink.h"
#include "game/ResourceItemType.h"
#include "game/SessionAction.h"
#include "game/TowerType.h"
#include "lib/DateTime.h"
#include "services/RVLogType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
struct StoreProduct;
}

namespace vyr {

class BigValue;
class IEventStageCore;
class IGameController;
class IStageScript;
class ITournamentView;
struct ProductStored;
struct Wave;

// How a wave went, as reported; the numbers match AnalyticsProgression's.
enum class WaveProgression : std::int32_t { Undefined = 0, Started = 1, Completed = 2, Lost = 3 };

// The analytics facade (reached as BaseGameController::Analytics): one operation per game event;
// it decides which sinks receive it.
class Analytics {
public:
    // The analytics record of the save game.
    struct AnalyticsData {
        static constexpr const char* RecordName = "AnalyticData";
        // Seconds of play over every run of the game.
        double gameTime = 0.0;
        template <class V>
        void Visit(V& v) {
            v("gameTime", gameTime);
        }
    };
    static constexpr const char* SAVE_Analytics = "AnalyticData";

    // ---- life cycle and context ----
    // Connects attribution, reads the record (a new one when absent) and reports the cohort.
    static void Initialize();
    static void Save();
    static void LogGameTime(float deltaTime);
    static void OnPause(bool paused);
    // Crash-report keys: where the game was installed from and what it is.
    static void LogContext();
    static void LogCohort(CohortType cohort);

    // ---- sessions ----
    // A launch is counted for the first one and after more than the session time-out away.
    static void HandleApplaunch(int launches, DateTime current, DateTime lastSeen);
    // A session start or end, with the stage it happened on (none while no stage is active).
    static void LogSessionAction(SessionAction action, const IStageScript* stage);

    // ---- rewarded videos ----
    // A rewarded video shown or used, with the boost state (-1 none, 0 first, n = extension count).
    // The kickstart video is reported through LogKickstartRV instead.
    static void LogRV(RVLogType log, AdPlacement placement, int boostState);
    static void LogKickstartRV(RVLogType log, KickstartType reward);
    static std::string GetKickstartName(KickstartType reward);

    // ---- waves and stages ----
    // The active stage's current wave, with the health that goes with the status.
    static void LogWaveStatus(WaveProgression status);
    static void LogWaveStatus(WaveProgression status, IStageScript& stage, const Wave& wave,
                              const BigValue& health);
    // "Wave<n>Health" with "Health" (held within the 32-bit range), for one-based waves up to 50.
    static bool LogWaveHealth(int waveOneBased, const BigValue& currentHealth);
    // Only stage 1 sends its attribution event.
    static void LogStageComplete(int stageNumber);
    static void LogLossPercentageAmount(int count);
    static void LogDHCohort(const std::string& cohort);
    static void LogOpenWorldmap();
    // The world map leaves for a stage never visited before; nothing is sent.
    static void LogStageFirstVisit(const std::string& /*stageID*/) {}
    static void LogStageLoad(const IStageScript& stage);
    static void LogEventStageFinished(const IEventStageCore& eventCore, const ITournamentView& tournament);
    static void Merge(TowerType type, int level);

    // ---- tournaments ----
    static void LogTournamentActive(bool active);
    static void LogTournamentsPlayed(std::uint32_t amount);
    static void LogTournamentStart(std::uint32_t played);
    static void LogTournamentRank(int rank);

    // ---- currencies, purchases and shop ----
    // Every gem gain and spend, and every medium-currency spend. A report that fails is logged as a
    // warning with its three arguments; the gain or spend goes on.
    static void LogGemSource(ResourceItemType type, const std::string& id, float received);
    static void LogGemSink(ResourceItemType type, const std::string& id, int spent);
    static void LogGemCount();
    static void LogMediumCurrencySink(MediumCurrencySink type, const std::string& id, int spent);
    static void LogDailyDealPurchase(const std::string& id, int counter);
    // A lootbox bought ("Gacha_Buy_Lootbox" with its type's name); where it was bought is not sent.
    static void LogLootbox(LootBoxType type, bool fromShop);
    static void LogIAP(const std::string& prod, const std::string& id, bool restored);
    // A completed store purchase: its record goes to attribution and app analytics; a failure only
    // reaches the error log.
    static void LogProductBought(const platform::StoreProduct& bought);
    static void LogPurchase(const ProductStored& product);
    static void LogIAPBundle(const std::string& id, const std::string& size, bool restored);
    static void LogIAPStartPack(const std::string& id, bool restored);
    static void LogIAPHistory(const std::vector<std::string>& history);
    static void LogOpenShop();

    // ---- cards ----
    static void LogUpgradeBought(const std::string& cardName, int level);
    static void LogRouletteUpgradeBought(int cardLevel);
    static void LogStashUpgradeBought(int cardLevel) { LogUpgradeBought("Stash", cardLevel); }
    static void LogTowerUpgradeBought(const std::string& towerName, int cardLevel) {
        LogUpgradeBought(towerName, cardLevel);
    }
    static void LogActiveCardsChanged(const std::vector<CardID>& cards);
    static void LogCardCount(CardRarity rarity, int count);
    static void LogCardTotal(CardRarity rarity, std::int64_t total);
    static void LogOpenCollection();

    // ---- tutorial ----
    static void LogFtueTutorial(const std::string& eventName, bool finished);
    static void LogFtueMergeFirst(bool finished) { LogFtueTutorial("FTUE-1-Merge", finished); }
    static void LogFtueMergeSecond(bool finished) { LogFtueTutorial("FTUE-2-Merge", finished); }
    static void LogFtueNewSpot(bool finished) { LogFtueTutorial("FTUE-3-NewSpot", finished); }
    static void LogFtueBossDefeated(bool finished) { LogFtueTutorial("FTUE-4-BossDefeat", finished); }
    static void LogFtueBossLootBox(bool finished) { LogFtueTutorial("FTUE-5-BossLootbox", finished); }
    static void LogFtueUpgradeSTC(bool finished) { LogFtueTutorial("FTUE-6-STCUpgrade", finished); }
    static void LogFtueBuyLootbox(bool finished) { LogFtueTutorial("FTUE-7-BuyLootbox", finished); }
    static void LogRaritySwitch(bool finished) { LogFtueTutorial("FTUE-8-RaritySwitch", finished); }
    static void LogFtueRouletteLevel2(bool finished) { LogFtueTutorial("FTUE-9-RouletteUpgrade", finished); }

    // ---- remote settings ----
    static void LogUserTimeline(const std::string& timelineID);
    static void LogUserSegment(const std::string& segment);

    // ---- reports that send nothing ----
    static void Score(int) {}
    static void GA_Score(int) {}
    static void RunsPlayed(int) {}
    static void LogLastSeen() {}
    static void LogLastSeen(DateTime) {}
    static void LogUpgrade(const std::string&, int) {}
    static void LogUpgradeAvailable(const std::string&) {}
    static void LogStashUpgradeAvailable(int) {}
    static void LogRouletteUpgradeAvailable(int) {}
    static void LogTowerUpgradeAvailable(const std::string&, int) {}
    static void LogTournamentEnd(std::uint32_t, int, int) {}
    static void LogGDPROpened() {}
    static void LogGDPRAccepted() {}
    static void LogFtueRVTutorialLaunched() {}
    static void LogFtueRVTutorialCompleted() {}
    template <class ABTestSettings>
    static void CopyCohortsToGASettings(const ABTestSettings&) {}
    static void CopyResourceDataToGASettings() {}
    // Sets a property that is never sent.
    static void LogNotificationsStatus(bool notificationsEnabled);
    static void LogPlayfield(const std::string& setup);

    static const std::optional<AnalyticsData>& Data() { return state; }
    static void Reset() { state.reset(); }

private:
    static inline std::optional<AnalyticsData> state;
};

} // namespace vyr
