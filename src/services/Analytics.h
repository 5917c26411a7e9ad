#pragma once

#include "app/AdPlacement.h"
#include "app/SessionAction.h"
#include "cards/CardID.h"
#include "cards/CardRarity.h"
#include "cards/LootBoxType.h"
#include "economy/KickstartType.h"
#include "lib/DateTime.h"
#include "services/CohortType.h"
#include "services/RVLogType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

class BigValue;
class GameController;
class StageScript;

// How a wave ended, as reported.
enum class WaveProgression : std::int32_t { Completed = 0, Lost = 1 };

// The analytics facade (reached as BaseGameController::Analytics): one operation per game event;
// it decides which sinks receive it.
class Analytics {
public:
    // The analytics record of the save game.
    struct AnalyticData {
        static constexpr const char* RecordName = "AnalyticData";
        double timePlayed = 0.0;
        template <class V>
        void Visit(V& v) {
            v("timePlayed", timePlayed);
        }
    };
    static constexpr const char* SAVE_AnalyticData = "AnalyticData";

    // Reads the record from the save game (a new one when absent) and reports the cohort.
    static void Initialize();
    static void Save();
    // Crash-report context: where the game was installed from and what it is.
    static void LogContext();
    static void LogCohort(CohortType cohort);
    // A launch is logged for the first one and after more than the session time-out away.
    static void HandleApplaunch(int launches, DateTime current, DateTime lastSeen);
    static void LogGameTime(float deltaTime);
    static void LogGemCount();
    static void LogNotificationsStatus(bool enabled);
    // A session start or end, with the stage it happened on (none while no stage is active).
    static void LogSessionAction(SessionAction action, const StageScript* stage);
    static void LogOpenWorldmap();
    // The world map leaves for a stage never visited before; nothing is sent.
    static void LogStageFirstVisit(const std::string& /*stageID*/) {}
    // The tournaments completed so far.
    static void LogTournamentsPlayed(std::uint32_t amount);
    static void LogOpenCollection();
    static void LogFtueNewSpot(int finished);
    static void LogLastSeen() {}
    // A rewarded video shown or used, with the boost state (-1 none, 0 first, n = extension count).
    // The kickstart video is reported through LogKickstartRV instead.
    static void LogRV(RVLogType log, AdPlacement placement, int boostState);
    static void LogKickstartRV(RVLogType log, KickstartType reward2);
    // The card collection: owned tower cards and copies ever received per rarity (user properties).
    static void LogCardCount(CardRarity rarity, int count);
    static void LogCardTotal(CardRarity rarity, std::int64_t total);
    static void LogUpgradeBought(const std::string& cardType, int level);
    static void LogStashUpgradeBought(int level) { LogUpgradeBought("Stash", level); }
    static void LogRouletteUpgradeBought(int level);
    static void LogTowerUpgradeBought(const std::string& name, int level) { LogUpgradeBought(name, level); }
    // Upgrades that became possible are not reported.
    static void LogStashUpgradeAvailable(int /*level*/) {}
    static void LogRouletteUpgradeAvailable(int /*level*/) {}
    static void LogTowerUpgradeAvailable(const std::string& /*name*/, int /*level*/) {}
    static void LogActiveCardsChanged(const std::vector<CardID>& cards);
    // The stage's current wave with its health figure.
    static void LogWaveStatus(WaveProgression status, const StageScript& stage, const std::string& health);
    // Only stage 1 sends its attribution event.
    static void LogStageComplete(int stageNumber);
    static void LogFtueBossDefeated(bool finished);
    static void LogFtueBossLootBox(bool finished);
    // The ends of the first stage's two merge lessons.
    static void LogFtueMergeFirst(bool finished);
    static void LogFtueMergeSecond(bool finished);
    static void LogFtueBuyLootbox(bool finished);
    static void LogDHCohort(const std::string& cohort);
    // "Wave<n>Health" with "Health" (held within the 32-bit range), for one-based waves up to 50.
    static void LogWaveHealth(int waveOneBased, const BigValue& health);
    static void LogLossPercentageAmount(int count, bool eventStage);
    // A lootbox bought ("Gacha_Buy_Lootbox" with its type's name); where it was bought is not sent.
    static void LogLootbox(LootBoxType type, bool fromShop);
    // "EventStage_Finished" with the player's rank, the stage and its milestones.
    static void LogEventStageFinished(int rank, const std::string& eventStage, int milestonesClaimed,
                                      int milestonesUnlocked);
    static const std::optional<AnalyticData>& Data() { return data; }
    static void Reset() { data.reset(); }

private:
    static inline std::optional<AnalyticData> data;
};

} // namespace vyr
