/*
 * Turns game events into calls on the analytics sinks: app analytics, attribution, engine
 * analytics, crash keys and the logs. The operations are static and mostly pass their arguments
 * on, adding what they look up through the game controller, such as the wave number, gem balance
 * or remote cohort. The one piece of shared state is the saved record: Initialize must load it
 * before LogGameTime can add to it or Save can write it. User properties are refreshed before the
 * event they belong to. Currency and purchase reports catch their own exceptions, so that the
 * gameplay calling them carries on.
 */
#include "services/Analytics.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "game/GameSettings.h"
#include "game/IEventStageCore.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "game/IPurchaser.h"
#include "game/IStageScript.h"
#include "game/ProductStored.h"
#include "lib/BigValue.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "lib/TextFormat.h"
#include "services/AnalyticsCrashlytics.h"
#include "services/AnalyticsFirebase.h"
#include "services/AnalyticsTenjin.h"
#include "services/EngineAnalytics.h"
#include "services/RemoteController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace vyr {

namespace {

// Gives null while no game controller is registered, so callers test the result before using it.
IGameController* Controller() {
    return IGameController::gameController.context();
}

// The record as earlier versions of the game wrote it.
struct LandedAnalyticsData {
    // The same record name as AnalyticsData, so both forms can be read from one save entry. The
    // -1.0 default below marks "no value": Initialize accepts a play time above 0.0 only.
    static constexpr const char* RecordName = "AnalyticData";
    double timePlayed = -1.0;
    template <class V>
    void Visit(V& v) {
        v("timePlayed", timePlayed);
    }
};

// Runs a currency report; a failure becomes the warning "<operation> failed: <a> <b> <c>".
template <class Report>
void ReportOrWarn(std::string_view operation, const FormatArg& a, const FormatArg& b, const FormatArg& c,
                  const Report& report) {
    // The arguments are built by the caller before this try begins, so what is caught here is a
    // failure of the report itself.
    try {
        report();
    } catch (...) {
        // The operation name becomes part of the format text: "LogGemSink" gives "LogGemSink
        // failed: {0} {1} {2}". The string_view has to be made a std::string first, because it
        // cannot be joined to a literal with +.
        DevLog::LogWarning(nullptr,
                           TextFormat::Format(std::string(operation) + " failed: {0} {1} {2}", a, b, c));
    }
}

const char* KindName(RVLogType log) {
    return log == RVLogType::Shown ? "Shown" : "Used";
}

// "Count_RV" grows by one; attribution hears of its milestones.
void CountRewardedVideo() {
    // Without a controller there is nowhere to keep the count, so attribution is not told either.
    IGameController* controller = Controller();
    if (controller == nullptr) {
        return;
    }
    // This counter lives in the preferences. AnalyticsFirebase keeps its own rewarded video
    // counters in the save game, so the two can differ, and changing one leaves the other as it
    // was.
    ISaveController& preferences = controller->Preferences();
    const int counter = preferences.GetInt(IGameController::SAVE_RewardedVideo_Counter, 0) + 1;
    preferences.SetInt(IGameController::SAVE_RewardedVideo_Counter, counter);
    AnalyticsTenjin::OnRVShown(counter);
}

// Null either when there is no controller or when the controller has no remote settings yet;
// callers need just the one test.
RemoteController* Remote() {
    IGameController* controller = Controller();
    return controller != nullptr ? controller->RemoteSettings() : nullptr;
}

// Falls back to empty text without remote settings, so LogDHCohort can be called at any time.
std::string RemoteSegment() {
    const RemoteController* remote = Remote();
    return remote != nullptr ? remote->DH_Cohort() : std::string();
}

} // namespace

// ---- life cycle and context ----

void Analytics::Initialize() {
    // Attribution starts before the controller test, so it is initialized even when no save game
    // can be reached.
    AnalyticsTenjin::OnInitialize();
    IGameController* controller = Controller();
    if (controller == nullptr) {
        return;
    }
    const ISaveController& save = controller->SaveGame();
    // After this line the record exists, with a gameTime of 0.0 when nothing was stored. Save and
    // LogGameTime do nothing until then.
    state = save.GetObject<AnalyticsData>(SAVE_Analytics).value_or(AnalyticsData{});
    // A record of the earlier form carries the play time as "timePlayed"; the next save drops it.
    if (state->gameTime == 0.0) {
        // Reads the same entry a second time in its earlier form. A record holding just timePlayed
        // = 3600 loads above with gameTime 0.0, and the 3600 seconds are then carried over here. A
        // gameTime that is not zero is kept as it is.
        if (const auto landed = save.GetObject<LandedAnalyticsData>(SAVE_Analytics);
            landed && landed->timePlayed > 0.0) {
            state->gameTime = landed->timePlayed;
        }
    }
    DevLog::Log(nullptr, "[App] mode " + engine::Application::installerName());
    DevLog::Log(nullptr, "[App] name " + engine::Application::installerName());
    AnalyticsFirebase::SetCohort(controller->Cohort());
}

// The test of state matters: a save made before Initialize would otherwise have no record to
// write, and the stored play time must not be replaced by an empty one.
void Analytics::Save() {
    IGameController* controller = Controller();
    if (controller != nullptr && state) {
        controller->SaveGame().SetObject(SAVE_Analytics, *state);
    }
}

// Adds the seconds since the last call to the total over all runs. It can be called every frame,
// because SetGameTime itself lets a value through only about once a minute.
void Analytics::LogGameTime(float deltaTime) {
    if (state) {
        state->gameTime += deltaTime;
        AnalyticsFirebase::SetGameTime(state->gameTime);
    }
}

void Analytics::OnPause(bool paused) {
    AnalyticsTenjin::OnApplicationPause(paused);
}

void Analytics::LogContext() {
    AnalyticsCrashlytics::SetKeyValue("Store", engine::Application::installerName());
    AnalyticsCrashlytics::SetKeyValue("AppID", engine::Application::identifier());
}

void Analytics::LogCohort(CohortType cohort) {
    // None and Control leave the crash key unset. The app analytics property set in Initialize
    // makes no such exception.
    if (cohort != CohortType::None && cohort != CohortType::Control) {
        AnalyticsCrashlytics::SetKeyValue("Cohort", EnumNameOrNumber(cohort));
    }
}

// ---- sessions ----

void Analytics::HandleApplaunch(int launches, DateTime current, DateTime lastSeen) {
    IGameController* controller = Controller();
    // The time-out is in minutes; 5 stands in when there is no controller to ask.
    const int timeout = controller != nullptr ? controller->GameSettings().analytics.sessionTimeout : 5;
    // The whole time away, not only its minutes part (0-59), which would not count 62 minutes as away.
    const std::int64_t minutesAway = (current.Ticks() - lastSeen.Ticks()) / (DateTime::TicksPerSecond * 60);
    // The division drops part minutes and the test is strict. With a time-out of 5, being away 5
    // minutes 59 seconds gives 5 and is not counted, while 6 minutes is. A clock set back gives a
    // negative number, which is not counted unless this is the first launch.
    if (launches == 1 || minutesAway > timeout) {
        AnalyticsFirebase::LogApplaunch();
    }
}

void Analytics::LogSessionAction(SessionAction action, const IStageScript* stage) {
    // The remote cohort property is set first, so that it is up to date when the session event
    // goes out.
    LogDHCohort(RemoteSegment());
    AnalyticsFirebase::LogSessionAction(action, stage);
}

// ---- rewarded videos ----

void Analytics::LogRV(RVLogType log, AdPlacement placement, int boostState) {
    // Leaving before anything is counted keeps a kickstart video from being counted here as well
    // as in LogKickstartRV.
    if (placement == AdPlacement::Kickstart) {
        return;
    }
    // The text built from here on goes to the debug log only; the sinks get the original values.
    // It stays in this plain form for other placements and for a negative boost state.
    std::string text = std::string(KindName(log)) + ":" + EnumNameOrNumber(placement);
    if (boostState >= 0) {
        switch (placement) {
        case AdPlacement::MoneyStart:
            text = std::string(KindName(log)) + ":MoneyRV:MoneyStart";
            break;
        case AdPlacement::MoneyExtend:
            // The second extension of a used money video reads "Used:MoneyRV:MoneyExtend2".
            text = std::string(KindName(log)) + ":MoneyRV:MoneyExtend" + std::to_string(boostState);
            break;
        case AdPlacement::TowerSpeedStart:
            text = std::string(KindName(log)) + ":TowerSpeedRV:TowerSpeedStart";
            break;
        case AdPlacement::TowerSpeedExtend:
            text = std::string(KindName(log)) + ":TowerSpeedRV:TowerSpeedExtend" + std::to_string(boostState);
            break;
        default:
            break;
        }
    }
    engine::Debug::Log("RewardedVideos:" + text);
    // A video counts towards the attribution milestones once it is used, not when it is shown.
    if (log == RVLogType::Used) {
        CountRewardedVideo();
    }
    AnalyticsFirebase::LogRV(log, placement, boostState);
    EngineAnalytics::LogRV();
}

// These names appear in the debug line of LogKickstartRV. AnalyticsFirebase::LogKickstart has a
// separate switch with other spellings ("Money Boost" against "MoneyGift" here), so a new reward
// needs a case in both.
std::string Analytics::GetKickstartName(KickstartType reward) {
    switch (reward) {
    case KickstartType::MONEYBOOST:
        return "MoneyGift";
    case KickstartType::TOWERBOOST:
        return "TowerBoost";
    case KickstartType::PREMIUMSPOT:
        return "PremiumSpot";
    case KickstartType::RETRYGROUP:
        return "RetryGroup";
    case KickstartType::TOWERS:
        // A reward the event stages draw: it is named like the others, never left blank.
        return "Towers";
    default:
        return "";
    }
}

void Analytics::LogKickstartRV(RVLogType log, KickstartType reward) {
    engine::Debug::Log("RewardedVideos:" + TextFormat::Format("{0}:{1}:{2}", KindName(log), "Kickstart",
                                                              GetKickstartName(reward)));
    CountRewardedVideo();
    AnalyticsFirebase::LogKickstart(log, reward);
}

// ---- waves and stages ----

void Analytics::LogWaveStatus(WaveProgression status) {
    // Fills in the stage, wave and health from the current game state and hands them to the longer
    // overload. Without an active stage there is nothing to report.
    IGameController* controller = Controller();
    if (controller == nullptr || !controller->stageActive) {
        return;
    }
    IStageScript& stage = *controller->stageActive;
    // Without a level manager the wave is reported as one with no resistance.
    const Wave wave =
        controller->levelManager ? controller->levelManager->GetWaveResistance(stage) : Wave::NONE;
    // The stage chooses the health figure by status, so the status passed here must be the one
    // being reported.
    LogWaveStatus(status, stage, wave, stage.ReportedWaveHealth(status));
}

// Sends one wave result to the sinks, then asks the remote settings whether this wave has an event
// of its own or calls for a refresh. The order matters: event stages leave halfway, after the
// general reports and before the remote rules.
void Analytics::LogWaveStatus(WaveProgression status, IStageScript& stage, const Wave& wave,
                              const BigValue& health) {
    IGameController* controller = Controller();
    // 0 means that no player controller is there to give a wave number.
    const int waveOneBased = controller != nullptr && controller->playerController
                                 ? controller->playerController->WaveOneBased()
                                 : 0;
    const int minutes = stage.state.minutesSpentRound;
    LogDHCohort(RemoteSegment());
    if (status == WaveProgression::Completed && waveOneBased == 25) {
        AnalyticsTenjin::CustomEvent("Wave_25_Completed");
    }
    // An event stage counts its waves itself, so its own total is sent in place of the player's
    // progression wave.
    EngineAnalytics::Wave(status, stage, stage.IsEventStage() ? stage.WaveTotalOneBased() : waveOneBased);
    AnalyticsFirebase::LogWaveStatus(status, stage, wave, health, minutes);
    // The remote wave rules are keyed by progression wave, so an event stage stops here.
    if (stage.IsEventStage()) {
        return;
    }
    RemoteController* remote = Remote();
    // A null result covers both missing remote settings and missing wave rules. Past the test
    // below, remote is therefore known to be set.
    const auto* events = remote != nullptr ? remote->WaveEvents() : nullptr;
    if (events == nullptr) {
        return;
    }
    if (status == WaveProgression::Completed && events->CheckSendWaveComplete(waveOneBased)) {
        AnalyticsFirebase::LogWaveXCompleted(waveOneBased);
    }
    // Called for each status, not only for completed waves; whether an update is wanted is decided
    // by the flag in the first argument.
    remote->RequestUpdate(events->CheckRefreshWaveComplete(waveOneBased), {});
}

bool Analytics::LogWaveHealth(int waveOneBased, const BigValue& currentHealth) {
    if (waveOneBased > 50) {
        return false;
    }
    // The comparison comes before the cast because converting a double that does not fit into an
    // int is undefined. 1500.7 becomes 1500, and 3000000000 becomes 2147483647. Infinity and NaN
    // fail the comparison too and give the same upper limit.
    constexpr double limit = std::numeric_limits<std::int32_t>::max();
    const double value = currentHealth.ToDouble();
    const int health = value < limit ? static_cast<int>(value) : std::numeric_limits<std::int32_t>::max();
    const std::string name = TextFormat::Format("Wave{0}Health", waveOneBased);
    DevLog::Log(nullptr, name + " " + std::to_string(health));
    EngineAnalytics::LogWaveHealth(name, health);
    return true;
}

void Analytics::LogStageComplete(int stageNumber) {
    if (stageNumber == 1) {
        AnalyticsTenjin::CustomEvent("Stage_1_Completed");
    }
}

void Analytics::LogLossPercentageAmount(int count) {
    AnalyticsFirebase::LogLossPercentageAmount(count);
}

void Analytics::LogDHCohort(const std::string& cohort) {
    AnalyticsFirebase::SetDHCohort(cohort);
}

// With no active stage the map opening is not reported, and the stage that LogStageLoad later
// compares against stays unchanged.
void Analytics::LogOpenWorldmap() {
    IGameController* controller = Controller();
    if (controller != nullptr && controller->stageActive) {
        AnalyticsFirebase::LogOpenWorldMap(*controller->stageActive);
    }
}

void Analytics::LogStageLoad(const IStageScript& stage) {
    AnalyticsFirebase::LogStageLoad(stage, stage.Invasion() + 1);
}

void Analytics::LogEventStageFinished(const IEventStageCore& eventCore, const ITournamentView& tournament) {
    AnalyticsFirebase::LogEventStageFinished(eventCore, tournament);
}

void Analytics::Merge(TowerType type, int level) {
    DevLog::Log(nullptr, "TowerLevel:" + EnumNameOrNumber(type) + ":" + std::to_string(level));
}

// ---- tournaments ----

void Analytics::LogTournamentActive(bool active) {
    AnalyticsFirebase::LogTournamentActive(active);
}

void Analytics::LogTournamentsPlayed(std::uint32_t amount) {
    AnalyticsFirebase::LogTournamentsPlayed(amount);
}

// A start goes out as the same property and event as LogTournamentsPlayed, carrying the number
// played.
void Analytics::LogTournamentStart(std::uint32_t played) {
    AnalyticsFirebase::LogTournamentsPlayed(played);
}

void Analytics::LogTournamentRank(int rank) {
    AnalyticsFirebase::LogTournamentRank(rank);
}

// ---- currencies, purchases and shop ----

void Analytics::LogGemSource(ResourceItemType type, const std::string& id, float received) {
    // A gain sends the new balance. The type, id and amount are used just for the warning text.
    ReportOrWarn("LogGemSource", EnumNameOrNumber(type), id, received, [] { LogGemCount(); });
}

void Analytics::LogGemSink(ResourceItemType type, const std::string& id, int spent) {
    ReportOrWarn("LogGemSink", EnumNameOrNumber(type), id, spent, [&] {
        // The balance goes first, then the amount is added to the running total of gems spent. If
        // the first throws, the second is skipped and one warning covers both.
        LogGemCount();
        AnalyticsFirebase::LogGemSink(type, id, spent);
    });
}

// Reads the balance at the time of the call, so it should run after the gain or spend has been
// booked.
void Analytics::LogGemCount() {
    IGameController* controller = Controller();
    if (controller != nullptr && controller->premium) {
        AnalyticsFirebase::LogGemCount(controller->premium->Balance());
    }
}

void Analytics::LogMediumCurrencySink(MediumCurrencySink type, const std::string& id, int spent) {
    // Sinks other than daily deals return here without any report.
    if (type != MediumCurrencySink::DailyDeal) {
        return;
    }
    ReportOrWarn("LogMediumCurrencySink", EnumNameOrNumber(type), id, spent, [&] {
        IGameController* controller = Controller();
        // The deal's id is also its key in the save game, where its counter is stored; without a
        // controller the counter is 0.
        LogDailyDealPurchase(id, controller != nullptr ? controller->SaveGame().GetInt(id, 0) : 0);
    });
}

void Analytics::LogDailyDealPurchase(const std::string& id, int counter) {
    AnalyticsFirebase::LogDailyDeal(id, counter);
}

void Analytics::LogLootbox(LootBoxType type, bool /*fromShop*/) {
    try {
        AnalyticsFirebase::LogBuyLootbox(type);
    } catch (...) {
        // A report never stops a purchase.
    }
}

void Analytics::LogIAP(const std::string& /*prod*/, const std::string& id, bool restored) {
    // Building the text can throw as well as logging it, so both are inside the try.
    try {
        DevLog::Log(nullptr, (restored ? "[IAP] Restored purchase: " : "[IAP] Purchase: ") + id);
    } catch (...) {
    }
}

void Analytics::LogProductBought(const platform::StoreProduct& bought) {
    try {
        DevLog::Log(nullptr, std::string("IAP: has receipt: ") + (bought.receipt.empty() ? "False" : "True"));
        // A purchase without a definition gets an empty id, and its revenue is then looked up
        // under that empty id.
        const std::string id = bought.definition ? bought.definition->id : std::string();
        // One record is made and given to both sinks, so they report the same time and revenue.
        // Attribution comes first; if it throws, LogPurchase is not reached.
        const ProductStored record(bought, IGameController::CurrentTime(), IPurchaser::GetRevenue(id));
        AnalyticsTenjin::ConsumableSend(record);
        LogPurchase(record);
    } catch (const std::exception& error) {
        engine::Debug::LogError(error.what());
    } catch (...) {
        // Something thrown that is not a std::exception has no message to show, so a fixed text is
        // logged.
        engine::Debug::LogError("LogProductBought failed");
    }
}

// The place the shop was opened from is a static of IPurchaser, read now. It has to be set before
// the purchase completes.
void Analytics::LogPurchase(const ProductStored& product) {
    AnalyticsFirebase::LogPurchase(product, IPurchaser::lastOpenedFrom);
}

void Analytics::LogIAPBundle(const std::string& id, const std::string& size, bool restored) {
    // A size of "Small" is logged as "[IAP] Purchase: Gems:BoughtBundle_Small".
    LogIAP(id, "Gems:BoughtBundle_" + size, restored);
}

void Analytics::LogIAPStartPack(const std::string& id, bool restored) {
    LogIAP(id, "StarterPack", restored);
}

void Analytics::LogIAPHistory(const std::vector<std::string>& history) {
    AnalyticsFirebase::LogPurchaseHistory(history);
}

void Analytics::LogOpenShop() {
    AnalyticsFirebase::LogOpenShop();
}

// ---- cards ----

void Analytics::LogUpgradeBought(const std::string& cardName, int level) {
    AnalyticsFirebase::LogCardUpgrade(cardName, level);
}

// The roulette has a user property for its level besides the upgrade event that the other cards
// send.
void Analytics::LogRouletteUpgradeBought(int cardLevel) {
    AnalyticsFirebase::SetRouletteLevel(cardLevel);
    LogUpgradeBought("Roulette", cardLevel);
}

void Analytics::LogActiveCardsChanged(const std::vector<CardID>& cards) {
    AnalyticsFirebase::LogActiveCardsChanged(cards);
}

void Analytics::LogCardCount(CardRarity rarity, int count) {
    AnalyticsFirebase::SetCardCount(rarity, count);
}

void Analytics::LogCardTotal(CardRarity rarity, std::int64_t total) {
    AnalyticsFirebase::SetCardTotal(rarity, total);
}

void Analytics::LogOpenCollection() {
    AnalyticsFirebase::LogOpenCollection();
}

// ---- tutorial and remote settings ----

void Analytics::LogFtueTutorial(const std::string& eventName, bool finished) {
    // The step name is the same for start and finish, which lets the two events be paired.
    if (finished) {
        AnalyticsFirebase::LogFTUEFinish(eventName);
    } else {
        AnalyticsFirebase::LogFTUEStart(eventName);
    }
}

void Analytics::LogUserTimeline(const std::string& timelineID) {
    AnalyticsFirebase::SetUserTimeline(timelineID);
}

void Analytics::LogUserSegment(const std::string& segment) {
    AnalyticsFirebase::SetUserSegment(segment);
}

void Analytics::LogNotificationsStatus(bool notificationsEnabled) {
    AnalyticsFirebase::SetNotificationStatus(notificationsEnabled);
}

// Written to the development log alone; no sink receives it.
void Analytics::LogPlayfield(const std::string& setup) {
    DevLog::Log(nullptr, "Playfield:" + setup);
}

} // namespace vyr
