#pragma once

#include "game/AdPlacement.h"
#include "game/CardID.h"
#include "game/CardRarity.h"
#include "game/CohortType.h"
#include "game/KickstartType.h"
#include "game/LootBoxType.h"
#include "game/ResourceItemType.h"
#include "game/SessionAction.h"
#include "game/TowerType.h"
#include "game/Wave.h"
#include "services/RVLogType.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vyr {

class BigValue;
class IEventStageCore;
class IStageScript;
class ITournamentView;
struct ProductStored;
enum class WaveProgression : std::int32_t;

// The app-analytics sink: events with text parameters, user properties and a few saved counters
// ("GFB_" + name in the save game). It sends only once started and while not switched off; the
// counters count regardless.
class AnalyticsFirebase {
public:
    // The parameters of one event, in the order added, each sent as text.
    class Dic {
    public:
        Dic& Add(std::string name, std::string value);
        Dic& Add(std::string name, const char* value) { return Add(std::move(name), std::string(value)); }
        Dic& Add(std::string name, int value) { return Add(std::move(name), std::to_string(value)); }
        Dic& Add(std::string name, std::int64_t value) { return Add(std::move(name), std::to_string(value)); }
        Dic& Add(std::string name, std::uint32_t value) {
            return Add(std::move(name), std::to_string(value));
        }
        Dic& Add(std::string name, double value);
        Dic& Add(std::string name, bool value) {
            return Add(std::move(name), std::string(value ? "True" : "False"));
        }
        bool Empty() const { return entries.empty(); }
        const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries; }

    private:
        std::vector<std::pair<std::string, std::string>> entries;
    };

    static constexpr const char* count_RV = "RV_Count";
    static constexpr const char* count_RV_shown = "RV_CountShown";
    static constexpr const char* event_RV = "RV_";
    static constexpr const char* count_Sessions = "Sessions";
    static constexpr const char* count_GemsSpent = "GemsSpent";

    static inline bool Initialized = false;
    static inline bool Blocked = false;
    static inline double updateNextGameTime = 0.0;
    static inline int openmapPrevStage = -1;

    static bool IsActive() { return Initialized && !Blocked; }

    // ---- sending ----
    static void SendEvent(const std::string& name, const Dic& parameters);
    static void SendEvent(const std::string& name);
    static void SetUserProperty(const std::string& name, const std::string& value, bool cancel = false);
    static void SetUserProperty(const std::string& name, int value, bool cancel = false);
    static void SetUserProperty(const std::string& name, double value, bool cancel = false);
    // The value as a double rounded up to a whole number.
    static void SetUserPropertyBigValue(const std::string& name, const BigValue& value, bool cancel = false);
    // The saved counter grows by one (or by amount) and the property carries its new value, which is
    // returned. With otherCounter, an absent counter starts from that counter's value.
    static int AddToUserProperty(const std::string& name, bool cancel = false);
    static int AddToUserProperty(const std::string& name, const std::string& otherCounter,
                                 bool cancel = false);
    // A counter's name as a literal would otherwise pick the flag overload.
    static int AddToUserProperty(const std::string& name, const char* otherCounter, bool cancel = false) {
        return AddToUserProperty(name, std::string(otherCounter), cancel);
    }
    static int AddToUserProperty(const std::string& name, int amount, bool cancel);
    static int SavedCounter(const std::string& name);

    static void FirebaseInitialize();
    static void ResetAnalyticsData();

    // ---- helpers ----
    // Shortest text that reads back to the same double, independent of the locale.
    static std::string NumberText(double value);
    // unitPrice times 0.7 in single precision, two decimals, halves to even.
    static double IsoRevenue(double unitPrice);
    static std::string GetLogType(const IStageScript& stage);
    static void SetPlayerWave(const IStageScript& stage);
    static void SetStage(const IStageScript& stage);
    static void SetEventStage(const std::string& id);
    static void SetTimelyEventStage(const std::string& id);
    static std::string GetGroupType(TowerType resist, bool hadArmor, bool wasBoss);
    static std::string CardToHex(CardID card);

    // ---- events and properties ----
    static void LogRV(RVLogType log, AdPlacement placement, int boostState);
    static void LogKickstart(RVLogType log, KickstartType reward);
    static void Track_X_RV_USED(int counter);
    static void LogWaveStatus(WaveProgression status, IStageScript& stage, const Wave& wave,
                              const BigValue& health, int minutes);
    static void LogStageStatus(WaveProgression status, const IStageScript& stage);
    static void LogWaveXCompleted(int waveOneBased);
    static void LogSessionAction(SessionAction action, const IStageScript* stage);
    static void LogLossPercentageAmount(int count);
    static void LogEventStageFinished(const IEventStageCore& eventCore, const ITournamentView& tournament);
    static void LogFTUEStart(const std::string& step);
    static void LogFTUEFinish(const std::string& step);
    static void LogCardUpgrade(const std::string& cardName, int level);
    static void LogActiveCardsChanged(const std::vector<CardID>& cards);
    static void LogOpenCollection();
    static void LogBuyLootbox(LootBoxType boxType);
    static void LogOpenShop();
    static void LogOpenWorldMap(const IStageScript& stage);
    static void LogStageLoad(const IStageScript& stage, int invasion);
    static void LogTournamentsPlayed(std::uint32_t amount);
    static void LogTournamentRank(int rank);
    static void LogTournamentActive(bool active);
    static void SetUserSegment(const std::string& segment);
    static void SetUserTimeline(const std::string& timelineID);
    static void SetCohort(CohortType cohort);
    static void LogGemSink(ResourceItemType type, const std::string& id, int spent);
    static void LogGemCount(const BigValue& gems);
    static void LogApplaunch();
    static void SetGameTime(double gameTime);
    static void SetNotificationStatus(bool enabled);
    static void SetRouletteLevel(int level);
    static void SetCardCount(CardRarity rarity, int count);
    static void SetCardTotal(CardRarity rarity, std::int64_t total);
    static void LogDailyDeal(const std::string& id, int counter);
    static void SetDHCohort(const std::string&) {}
    static void LogPurchaseHistory(const std::vector<std::string>&) {}
    // "InAppPurchase" with the service's standard purchase parameters, the placement and revenues.
    static void LogPurchase(const ProductStored& product, const std::string& lastOpenedFrom);

    // Back to not started, not blocked and the report statics at their start (tests).
    static void Reset();
};

} // namespace vyr
