#include "services/Analytics.h"

#include "app/GameController.h"
#include "app/GameSettings.h"
#include "battle/StageScript.h"
#include "economy/PremiumCurrencyController.h"
#include "lib/BigValue.h"
#include "lib/ISaveController.h"
#include "lib/TextFormat.h"
#include "platform/AppAnalytics.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace vyr {

namespace {

GameController* Controller() {
    return BaseGameController::gameController.get();
}

} // namespace

void Analytics::Initialize() {
    GameController* controller = Controller();
    if (controller == nullptr) {
        return;
    }
    data = controller->SaveGame().GetObject<AnalyticData>(SAVE_AnalyticData).value_or(AnalyticData{});
    LogCohort(controller->Cohort());
}

void Analytics::Save() {
    GameController* controller = Controller();
    if (controller != nullptr && data) {
        controller->SaveGame().SetObject(SAVE_AnalyticData, *data);
    }
}

void Analytics::LogContext() {
    platform::AppAnalytics::SetUserProperty("Store", "local");
    platform::AppAnalytics::SetUserProperty("AppID", "vyr");
}

void Analytics::LogCohort(CohortType cohort) {
    if (static_cast<int>(cohort) >= 2) {
        platform::AppAnalytics::SetUserProperty("Cohort", std::to_string(static_cast<int>(cohort)));
    }
}

void Analytics::HandleApplaunch(int launches, DateTime current, DateTime lastSeen) {
    GameController* controller = Controller();
    const int timeout = controller != nullptr ? controller->GameSettings().analytics.sessionTimeout : 0;
    const std::int64_t minutesAway = (current.Ticks() - lastSeen.Ticks()) / (DateTime::TicksPerSecond * 60);
    if (launches == 1 || minutesAway > timeout) {
        platform::AppAnalytics::LogEvent("App_Launch", {{"launches", std::to_string(launches)}});
    }
}

void Analytics::LogGameTime(float deltaTime) {
    if (data) {
        data->timePlayed += deltaTime;
    }
}

void Analytics::LogGemCount() {
    GameController* controller = Controller();
    if (controller != nullptr && controller->premium) {
        platform::AppAnalytics::SetUserProperty("Gems", controller->premium->PremiumValueString());
    }
}

void Analytics::LogNotificationsStatus(bool enabled) {
    platform::AppAnalytics::SetUserProperty("Notifications", enabled ? "true" : "false");
}

void Analytics::LogSessionAction(SessionAction action, const StageScript* stage) {
    static_cast<void>(stage);
    platform::AppAnalytics::LogEvent(action == SessionAction::Start ? "Session_Start" : "Session_End");
}

void Analytics::LogOpenWorldmap() {
    platform::AppAnalytics::LogEvent("Open_Worldmap");
}

void Analytics::LogTournamentsPlayed(std::uint32_t amount) {
    platform::AppAnalytics::SetUserProperty("Events_Played", std::to_string(amount));
    platform::AppAnalytics::LogEvent("Events", {{"Played", std::to_string(amount)}});
}

void Analytics::LogOpenCollection() {
    platform::AppAnalytics::LogEvent("Gacha_Collection_Opened");
}

void Analytics::LogFtueNewSpot(int finished) {
    platform::AppAnalytics::LogEvent("FTUE-3-NewSpot", {{"finished", std::to_string(finished)}});
}

void Analytics::LogRV(RVLogType log, AdPlacement placement, int boostState) {
    platform::AppAnalytics::LogEvent(log == RVLogType::Shown ? "RV_Shown" : "RV_Used",
                                     {{"placement", std::to_string(static_cast<int>(placement))},
                                      {"boost_state", std::to_string(boostState)}});
}

void Analytics::LogKickstartRV(RVLogType log, KickstartType reward2) {
    platform::AppAnalytics::LogEvent(
        log == RVLogType::Shown ? "RV_Shown" : "RV_Used",
        {{"placement", "Kickstart"}, {"reward2", std::to_string(static_cast<int>(reward2))}});
}

void Analytics::LogCardCount(CardRarity rarity, int count) {
    platform::AppAnalytics::SetUserProperty("Card_Count_" + EnumNameOrNumber(rarity), std::to_string(count));
}

void Analytics::LogCardTotal(CardRarity rarity, std::int64_t total) {
    platform::AppAnalytics::SetUserProperty("Card_Total_" + EnumNameOrNumber(rarity), std::to_string(total));
}

void Analytics::LogUpgradeBought(const std::string& cardType, int level) {
    platform::AppAnalytics::LogEvent("Gacha_Card_Levelup",
                                     {{"Card_Type", cardType}, {"Level", std::to_string(level)}});
}

void Analytics::LogRouletteUpgradeBought(int level) {
    LogUpgradeBought("Roulette", level);
    platform::AppAnalytics::SetUserProperty("Cards_Roulette_Level", std::to_string(level));
}

void Analytics::LogLootbox(LootBoxType type, bool /*fromShop*/) {
    try {
        platform::AppAnalytics::LogEvent("Gacha_Buy_Lootbox", {{"Lootbox_Type", EnumNameOrNumber(type)}});
    } catch (const std::exception&) {
        // A report never stops a purchase.
    }
}

void Analytics::LogActiveCardsChanged(const std::vector<CardID>& /*cards*/) {
    platform::AppAnalytics::LogEvent("Gacha_Deck_Change");
}

void Analytics::LogWaveStatus(WaveProgression status, const StageScript& stage, const std::string& health) {
    platform::AppAnalytics::LogEvent(
        status == WaveProgression::Completed ? "Wave_Completed" : "Wave_Lost",
        {{"wave", std::to_string(stage.WaveAllOneBased())},
         // Event stages have no number: their name stands in.
         {"stage", stage.IsEventStage() ? stage.StageName() : std::to_string(stage.StageNumber())},
         {"health", health}});
}

void Analytics::LogStageComplete(int stageNumber) {
    if (stageNumber == 1) {
        platform::AppAnalytics::LogEvent("Stage_1_Completed");
    }
}

void Analytics::LogFtueBossDefeated(bool finished) {
    platform::AppAnalytics::LogEvent("FTUE-4-BossDefeat", {{"finished", finished ? "true" : "false"}});
}

void Analytics::LogFtueBossLootBox(bool finished) {
    platform::AppAnalytics::LogEvent("FTUE-5-BossLootbox", {{"finished", finished ? "true" : "false"}});
}

void Analytics::LogWaveHealth(int waveOneBased, const BigValue& health) {
    if (waveOneBased > 50) {
        return;
    }
    const double value =
        std::min(health.ToDouble(), static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    platform::AppAnalytics::LogEvent(TextFormat::Format("Wave{0}Health", waveOneBased),
                                     {{"Health", std::to_string(static_cast<std::int32_t>(value))}});
}

void Analytics::LogFtueMergeFirst(bool finished) {
    platform::AppAnalytics::LogEvent("FTUE-1-Merge", {{"finished", finished ? "true" : "false"}});
}

void Analytics::LogFtueMergeSecond(bool finished) {
    platform::AppAnalytics::LogEvent("FTUE-2-Merge", {{"finished", finished ? "true" : "false"}});
}

void Analytics::LogFtueBuyLootbox(bool finished) {
    platform::AppAnalytics::LogEvent("FTUE-7-BuyLootbox", {{"finished", finished ? "true" : "false"}});
}

void Analytics::LogEventStageFinished(int rank, const std::string& eventStage, int milestonesClaimed,
                                      int milestonesUnlocked) {
    platform::AppAnalytics::LogEvent("EventStage_Finished",
                                     {{"EventRank", std::to_string(rank)},
                                      {"EventStage", eventStage},
                                      {"MilestoneClaimed", std::to_string(milestonesClaimed)},
                                      {"MilestoneUnlocked", std::to_string(milestonesUnlocked)}});
}

void Analytics::LogDHCohort(const std::string& cohort) {
    platform::AppAnalytics::SetUserProperty("DH_Cohort", cohort);
}

void Analytics::LogLossPercentageAmount(int count, bool eventStage) {
    platform::AppAnalytics::SetUserProperty(
        eventStage ? "Loss_Percentage_Amount_Event" : "Loss_Percentage_Amount", std::to_string(count));
    platform::AppAnalytics::LogEvent(eventStage ? "Loss_Percentage_Activated_Event"
                                                : "Loss_Percentage_Activated");
}

} // namespace vyr
