/*
 * Builds the events and user properties of app analytics and sends them to the platform.
 * Everything passes through SendEvent and SetUserProperty, which drop it unless IsActive allows
 * sending, so callers need no check of their own. Counters are kept in the save game and go up
 * even when nothing can be sent. Methods that report a stage first set the wave and stage
 * properties, then send the event, so that the event is seen with current values. Static fields
 * remember the next play time to report and the last stage seen through the world map.
 */
#include "services/AnalyticsFirebase.h"

#include "game/IEventStageCore.h"
#include "game/IGameController.h"
#include "game/IPurchaser.h"
#include "game/IStageScript.h"
#include "game/ITournamentView.h"
#include "game/ProductStored.h"
#include "lib/BigValue.h"
#include "lib/DevLog.h"
#include "lib/EnumNames.h"
#include "lib/ISaveController.h"
#include "platform/AppAnalytics.h"
#include "services/Analytics.h"
#include "services/FirebaseCore.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace vyr {

namespace {

// Null while there is no game controller; the counter methods then work without stored values.
ISaveController* Save() {
    IGameController* controller = IGameController::gameController.context();
    return controller != nullptr ? &controller->SaveGame() : nullptr;
}

// The prefix keeps these counters apart from other keys in the save game. Changing it would start
// each counter again from 0.
std::string CounterKey(const std::string& name) {
    return std::string(FirebaseCore::SavePrefix) + name;
}

// These words become part of event names, such as "Progression_Wave_Completed", so altering one
// starts a new event in the reports.
const char* StatusName(WaveProgression status) {
    switch (status) {
    case WaveProgression::Started:
        return "Started";
    case WaveProgression::Completed:
        return "Completed";
    case WaveProgression::Lost:
        return "Lost";
    case WaveProgression::Undefined:
        // Leaves the switch without a default, so a compiler can warn when a new status has no
        // case; values outside the enum also end at "Undefined".
        break;
    }
    return "Undefined";
}

const char* KindName(RVLogType log) {
    return log == RVLogType::Shown ? "Shown" : "Used";
}

} // namespace

// Returns the list itself so calls can be chained. Entries keep the order they were added in, and
// a repeated name is not merged.
AnalyticsFirebase::Dic& AnalyticsFirebase::Dic::Add(std::string name, std::string value) {
    entries.emplace_back(std::move(name), std::move(value));
    return *this;
}

AnalyticsFirebase::Dic& AnalyticsFirebase::Dic::Add(std::string name, double value) {
    return Add(std::move(name), NumberText(value));
}

// ---- sending ----

void AnalyticsFirebase::SendEvent(const std::string& name, const Dic& parameters) {
    // An empty list goes out through the overload without parameters.
    if (parameters.Empty()) {
        SendEvent(name);
        return;
    }
    if (IsActive()) {
        platform::AppAnalytics::LogEvent(name, parameters.Entries());
    }
}

void AnalyticsFirebase::SendEvent(const std::string& name) {
    if (IsActive()) {
        platform::AppAnalytics::LogEvent(name);
    }
}

// The single exit for user properties; the int and double overloads turn their value into text and
// come here. With cancel set nothing is sent, which lets a caller keep its bookkeeping while
// holding the property back.
void AnalyticsFirebase::SetUserProperty(const std::string& name, const std::string& value, bool cancel) {
    if (!cancel && IsActive()) {
        platform::AppAnalytics::SetUserProperty(name, value);
    }
}

void AnalyticsFirebase::SetUserProperty(const std::string& name, int value, bool cancel) {
    SetUserProperty(name, std::to_string(value), cancel);
}

void AnalyticsFirebase::SetUserProperty(const std::string& name, double value, bool cancel) {
    SetUserProperty(name, NumberText(value), cancel);
}

// Rounds up to a whole number before writing, so 12.3 is sent as "13" and a small remainder does
// not show as 0.
void AnalyticsFirebase::SetUserPropertyBigValue(const std::string& name, const BigValue& value, bool cancel) {
    SetUserProperty(name, NumberText(std::ceil(value.ToDouble())), cancel);
}

// Reads a counter without changing it; 0 means never counted or no save game.
int AnalyticsFirebase::SavedCounter(const std::string& name) {
    const ISaveController* save = Save();
    return save != nullptr ? save->GetInt(CounterKey(name), 0) : 0;
}

int AnalyticsFirebase::AddToUserProperty(const std::string& name, bool cancel) {
    return AddToUserProperty(name, 1, cancel);
}

// Starts a new counter from another one. If the other holds 12 and this one has no key yet, 12 is
// stored first and the call returns 13. Once the key exists the other counter is no longer looked
// at.
int AnalyticsFirebase::AddToUserProperty(const std::string& name, const std::string& otherCounter,
                                         bool cancel) {
    ISaveController* save = Save();
    // Tests for the key and not for the value 0, since a counter that is really at 0 must not be
    // filled again.
    if (save != nullptr && !save->HasKey(CounterKey(name))) {
        save->SetInt(CounterKey(name), save->GetInt(CounterKey(otherCounter), 0));
    }
    return AddToUserProperty(name, 1, cancel);
}

// Stores the raised total first and sends it second, so a cancelled or blocked property still
// counts. The new total is returned for milestone checks.
int AnalyticsFirebase::AddToUserProperty(const std::string& name, int amount, bool cancel) {
    ISaveController* save = Save();
    // Without a save game the result is just the amount added, so repeated calls do not build up.
    int value = amount;
    if (save != nullptr) {
        value = save->GetInt(CounterKey(name), 0) + amount;
        save->SetInt(CounterKey(name), value);
    }
    SetUserProperty(name, value, cancel);
    return value;
}

void AnalyticsFirebase::FirebaseInitialize() {
    FirebaseCore::DebugLog("Analytics", "Initializing");
    platform::AppAnalytics::SetAnalyticsCollectionEnabled(true);
    // Set after collection has been switched on, so nothing here treats the sink as ready before
    // the platform is.
    Initialized = true;
    FirebaseCore::DebugLog("Analytics", "Initialized");
}

// Clears the data held by the platform. The counters in the save game are not touched.
void AnalyticsFirebase::ResetAnalyticsData() {
    if (Initialized) {
        DevLog::Log(nullptr, "Reset analytics data.");
        platform::AppAnalytics::ResetAnalyticsData();
    }
}

// ---- helpers ----

std::string AnalyticsFirebase::NumberText(double value) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough and the error
    // code needs no test. There is no closing zero, which is why the string is built from the end
    // pointer.
    std::array<char, 32> buffer{};
    // Gives the shortest text that reads back as the same number, whatever the locale: 0.5 is
    // "0.5", and 1e20 is "1e+20".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Works out the revenue after the store's share and rounds it to cents: 9.99 gives 6.99. The
// single-precision share is slightly below 0.7, which can decide a half cent: 4.85 comes to
// 339.49999 cents and gives 3.39, where an exact 0.7 would give 339.5 and round to 3.40.
double AnalyticsFirebase::IsoRevenue(double unitPrice) {
    // The store's share, as the single-precision 0.7 the revenue reports have always used.
    const double share = static_cast<double>(0.7f);
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(unitPrice * share * 100.0) / 100.0;
}

std::string AnalyticsFirebase::GetLogType(const IStageScript& stage) {
    return stage.IsEventStage() ? "EventStage" : "Progression";
}

// "Wave" is the player's progression wave and is set on event stages too; an event stage adds its
// own wave under a second name, so neither overwrites the other.
void AnalyticsFirebase::SetPlayerWave(const IStageScript& stage) {
    const IGameController* controller = IGameController::gameController.context();
    if (controller != nullptr && controller->playerController) {
        SetUserProperty("Wave", controller->playerController->WaveOneBased());
    }
    if (stage.IsEventStage()) {
        SetUserProperty("EventStage_Wave", stage.WaveTotalOneBased());
    }
}

// Sets whether an event is being played, then the stage. "Stage" is left alone during an event, so
// it keeps the last progression stage.
void AnalyticsFirebase::SetStage(const IStageScript& stage) {
    SetUserProperty("In_Event", std::string(stage.IsEventStage() ? "True" : "False"));
    if (stage.IsEventStage()) {
        SetEventStage(stage.StageName());
    } else {
        SetUserProperty("Stage", stage.StageNumber());
    }
}

namespace {

// The part after "_" of an event stage id of the form "<name>_<a>-<b>"; empty (with the error) for any
// other shape.
std::string EventStagePart(const std::string& id) {
    // "Ice_3-2" splits at index 3 and gives "3-2". "Ice_3_2" has a second underscore, and
    // "Ice-3_2" has its dash on the wrong side, so both are refused.
    const std::size_t split = id.find('_');
    // The first test must stay first: with no underscore, split + 1 would wrap to 0 and the later
    // searches would run over the whole id.
    const bool valid = split != std::string::npos && id.find('_', split + 1) == std::string::npos &&
                       id.find('-', split + 1) != std::string::npos;
    if (!valid) {
        DevLog::LogError(
            nullptr, "Event stage name violation detected, this will corrupt event stage tracking: " + id);
        return {};
    }
    // A valid part holds at least the dash, so it is not empty, and callers can take empty text as
    // the sign of a bad id.
    return id.substr(split + 1);
}

} // namespace

// Checks the id, and logs an error for a bad one, but passes cancel so that the property is not
// sent. SetStage comes through here on each wave report; SetTimelyEventStage is the variant that
// sends.
void AnalyticsFirebase::SetEventStage(const std::string& id) {
    if (const std::string part = EventStagePart(id); !part.empty()) {
        SetUserProperty("EventStage", part, true);
    }
}

// Used at session starts and ends and when an event stage finishes.
void AnalyticsFirebase::SetTimelyEventStage(const std::string& id) {
    if (const std::string part = EventStagePart(id); !part.empty()) {
        SetUserProperty("EventStage", part);
    }
}

// Names the enemy group of a wave. A boss outranks resistance and armor. Otherwise the resistance
// picks the group and armor adds a suffix: SPLASH with armor is "Resist-Purple-Armored", and no
// known resistance with armor is "Normal-Armored".
std::string AnalyticsFirebase::GetGroupType(TowerType resist, bool hadArmor, bool wasBoss) {
    if (wasBoss) {
        return "Boss";
    }
    std::string group;
    switch (resist) {
    case TowerType::SPLASH:
        group = "Resist-Purple";
        break;
    case TowerType::SLOW:
        group = "Resist-Blue";
        break;
    case TowerType::DOT:
    case TowerType::DOTPOOL:
        group = "Resist-Green";
        break;
    case TowerType::STC:
    case TowerType::BARAGE:
        group = "Resist-Pink";
        break;
    // Returns at once, since the armor suffix would otherwise turn this into "Armored-Armored".
    case TowerType::AB:
        return "Armored";
    case TowerType::AIR:
        group = "Flying";
        break;
    default:
        group = "Normal";
        break;
    }
    if (hadArmor) {
        group += "-Armored";
    }
    return group;
}

std::string AnalyticsFirebase::CardToHex(CardID card) {
    std::array<char, 16> buffer{};
    // Going through unsigned makes the value fit %X: 26 gives "1A" and -1 gives "FFFFFFFF". Eight
    // digits and the closing zero fit well within the 16 characters.
    std::snprintf(buffer.data(), buffer.size(), "%X", static_cast<unsigned>(static_cast<std::int32_t>(card)));
    return buffer.data();
}

// ---- events and properties ----

void AnalyticsFirebase::LogRV(RVLogType log, AdPlacement placement, int boostState) {
    // Used videos are the ones checked for milestones, with the total that AddToUserProperty has
    // just stored.
    if (log == RVLogType::Used) {
        Track_X_RV_USED(AddToUserProperty(count_RV));
    } else {
        AddToUserProperty(count_RV_shown, count_RV);
    }
    Dic parameters;
    parameters.Add("Placement", EnumNameOrNumber(placement));
    // 0 is sent as "Initial", 2 as "Extend2"; a negative state sends no Boost_State at all.
    if (boostState >= 0) {
        parameters.Add("Boost_State",
                       boostState == 0 ? std::string("Initial") : "Extend" + std::to_string(boostState));
    }
    SendEvent(std::string(event_RV) + KindName(log), parameters);
}

void AnalyticsFirebase::LogKickstart(RVLogType log, KickstartType reward) {
    if (log == RVLogType::Used) {
        Track_X_RV_USED(AddToUserProperty(count_RV));
    } else {
        AddToUserProperty(count_RV_shown);
    }
    // A reward without a case is still reported, with an empty name.
    const char* rewardName = "";
    switch (reward) {
    case KickstartType::MONEYBOOST:
        rewardName = "Money Boost";
        break;
    case KickstartType::TOWERBOOST:
        rewardName = "Tower Boost";
        break;
    case KickstartType::PREMIUMSPOT:
        rewardName = "Premium Spot";
        break;
    case KickstartType::RETRYGROUP:
        rewardName = "Retry Group";
        break;
    case KickstartType::TOWERS:
        rewardName = "Towers";
        break;
    default:
        break;
    }
    SendEvent(std::string(event_RV) + KindName(log),
              Dic().Add("Placement", "Kickstart").Add("Kickstart_Reward", rewardName));
}

// Sends an event at fixed totals, so 24 going to 25 sends "25_RV_Used". The match is exact: it
// relies on the counter rising by one per call, and a jump over a total would miss its event.
void AnalyticsFirebase::Track_X_RV_USED(int counter) {
    if (counter == 10 || counter == 25 || counter == 50 || counter == 80 || counter == 100) {
        SendEvent(std::to_string(counter) + "_RV_Used");
    }
}

void AnalyticsFirebase::LogWaveStatus(WaveProgression status, IStageScript& stage, const Wave& wave,
                                      const BigValue& health, int minutes) {
    // Properties come before the events below, so each event is tied to the current wave and
    // stage.
    SetPlayerWave(stage);
    SetStage(stage);
    // The end of a stage is reported before its last wave. Event stages are left out, because
    // their end goes through LogEventStageFinished.
    if (status == WaveProgression::Completed && !stage.IsEventStage() && stage.IsLastRound()) {
        LogStageStatus(WaveProgression::Completed, stage);
    }
    // The flag is kept on the stage, so replaying the first wave does not report the stage start
    // again while it remains set.
    if (status == WaveProgression::Started && !stage.LoggedStart() && stage.IsFirstWave()) {
        stage.SetLoggedStart(true);
        LogStageStatus(WaveProgression::Started, stage);
    }
    // The name is put together from stage type and status, for example "EventStage_Wave_Lost". The
    // wave number's parameter also changes name with the stage type, which keeps the two kinds of
    // wave apart.
    SendEvent(GetLogType(stage) + "_Wave_" + StatusName(status),
              Dic()
                  .Add("EnemyType", GetGroupType(wave.resistance, wave.isArmored, stage.IsBossWave()))
                  .Add("RoundTime", minutes)
                  .Add("Health", health.ValueString())
                  .Add(stage.IsEventStage() ? "EventStage_wave" : "Stage_wave", stage.WaveTotalOneBased()));
}

void AnalyticsFirebase::LogStageStatus(WaveProgression status, const IStageScript& stage) {
    SetPlayerWave(stage);
    SetStage(stage);
    // Whole minutes, with the rest cut off: 150 seconds are sent as 2.
    const int minutes = static_cast<int>(stage.state.timeSpentStage / 60.0);
    SendEvent(GetLogType(stage) + "_Stage_" + StatusName(status), Dic().Add("StageTime", minutes));
}

void AnalyticsFirebase::LogWaveXCompleted(int waveOneBased) {
    SendEvent("Wave_" + std::to_string(waveOneBased) + "_Completed");
}

void AnalyticsFirebase::LogSessionAction(SessionAction action, const IStageScript* stage) {
    // Stage properties are skipped when no stage is active, but the session event is still sent.
    // An event stage takes the variant that really sends its "EventStage" property.
    if (stage != nullptr) {
        if (stage->IsEventStage()) {
            SetTimelyEventStage(stage->StageName());
        } else {
            SetStage(*stage);
        }
        SetPlayerWave(*stage);
    }
    SendEvent(action == SessionAction::Start ? "Session_Start" : "Session_End");
}

// Looks up the active stage itself to choose between the event and progression names; with no
// active stage it counts as progression.
void AnalyticsFirebase::LogLossPercentageAmount(int count) {
    const IGameController* controller = IGameController::gameController.context();
    const bool eventStage =
        controller != nullptr && controller->stageActive && controller->stageActive->IsEventStage();
    SetUserProperty(eventStage ? "Loss_Percentage_Amount_Event" : "Loss_Percentage_Amount", count);
    SendEvent(eventStage ? "Loss_Percentage_Activated_Event" : "Loss_Percentage_Activated");
}

void AnalyticsFirebase::LogEventStageFinished(const IEventStageCore& eventCore,
                                              const ITournamentView& tournament) {
    SetTimelyEventStage(eventCore.EventName());
    SendEvent("EventStage_Finished", Dic()
                                         .Add("EventRank", tournament.PlayerRank())
                                         .Add("EventStage", eventCore.EventName())
                                         .Add("MilestoneClaimed", tournament.CalculateMilestonesClaimed())
                                         .Add("MilestoneUnlocked", tournament.FirstLockedMilestoneIndex()));
}

void AnalyticsFirebase::LogFTUEStart(const std::string& step) {
    SendEvent("FTUE_Tutorial_Step_Started", Dic().Add("Step", step));
}

void AnalyticsFirebase::LogFTUEFinish(const std::string& step) {
    SendEvent("FTUE_Tutorial_Step_Completed", Dic().Add("Step", step));
}

void AnalyticsFirebase::LogCardUpgrade(const std::string& cardName, int level) {
    SendEvent("Gacha_Card_Levelup", Dic().Add("Card_Type", cardName).Add("Level", level));
}

// Joins the cards in the given order as hex numbers, so cards 10 and 26 give "A,1A". The comma
// goes in front of every card but the first.
void AnalyticsFirebase::LogActiveCardsChanged(const std::vector<CardID>& cards) {
    std::string equipped;
    for (const CardID card : cards) {
        if (!equipped.empty()) {
            equipped += ',';
        }
        equipped += CardToHex(card);
    }
    // The list is held back by the cancel flag; the deck change event goes out without it.
    SetUserProperty("Cards_Equipped", equipped, true);
    SendEvent("Gacha_Deck_Change");
}

void AnalyticsFirebase::LogOpenCollection() {
    SendEvent("Gacha_Collection_Opened");
}

void AnalyticsFirebase::LogBuyLootbox(LootBoxType boxType) {
    SendEvent("Gacha_Buy_Lootbox", Dic().Add("Lootbox_Type", EnumNameOrNumber(boxType)));
}

void AnalyticsFirebase::LogOpenShop() {
    SendEvent("Gacha_Shop_Opened");
}

void AnalyticsFirebase::LogOpenWorldMap(const IStageScript& stage) {
    SetStage(stage);
    SetPlayerWave(stage);
    SendEvent(GetLogType(stage) + "_WorldMap_Opened");
    // Remembers where the map was opened, for LogStageLoad to compare with. An event stage is
    // stored as 0, and Reset puts back -1, meaning that the map has not been opened.
    openmapPrevStage = stage.IsEventStage() ? 0 : stage.StageNumber();
}

void AnalyticsFirebase::LogStageLoad(const IStageScript& stage, int /*invasion*/) {
    // Must use the same numbering as LogOpenWorldMap. If the map is opened on stage 3, loading 3
    // again sends nothing, while loading 4 sends the event.
    const int n = stage.IsEventStage() ? 0 : stage.StageNumber();
    // Only a stage entered from the world map, and not the same one again.
    if (openmapPrevStage < 0 || openmapPrevStage == n) {
        return;
    }
    SetStage(stage);
    SetPlayerWave(stage);
    SendEvent(GetLogType(stage) + "_Stage_Entered");
    // Storing the new stage means that loading it once more, as after a restart, is not reported
    // as another entry.
    openmapPrevStage = n;
}

void AnalyticsFirebase::LogTournamentsPlayed(std::uint32_t amount) {
    SetUserProperty("Events_Played", std::to_string(amount));
    SendEvent("Events", Dic().Add("Played", amount));
}

void AnalyticsFirebase::LogTournamentRank(int rank) {
    SetUserProperty("Events_Rank", rank);
}

void AnalyticsFirebase::LogTournamentActive(bool active) {
    SetUserProperty("Event_Active", std::string(active ? "True" : "False"));
}

void AnalyticsFirebase::SetUserSegment(const std::string& segment) {
    SetUserProperty("Segment", segment);
}

void AnalyticsFirebase::SetUserTimeline(const std::string& timelineID) {
    SetUserProperty("Timeline", timelineID);
}

void AnalyticsFirebase::SetCohort(CohortType cohort) {
    SetUserProperty("AB_Test", EnumNameOrNumber(cohort));
}

// Adds the amount spent to a lifetime total and sends that total; the kind of purchase is not part
// of it.
void AnalyticsFirebase::LogGemSink(ResourceItemType /*type*/, const std::string& /*id*/, int spent) {
    AddToUserProperty(count_GemsSpent, spent, false);
}

void AnalyticsFirebase::LogGemCount(const BigValue& gems) {
    SetUserPropertyBigValue("GemCount", gems);
}

void AnalyticsFirebase::LogApplaunch() {
    // The true is the cancel flag, not an amount: the session count goes up by one in the save
    // game, but the property is not sent.
    AddToUserProperty(count_Sessions, true);
}

void AnalyticsFirebase::SetGameTime(double gameTime) {
    // Lets one value through and then waits until play time has passed it by more than 60 seconds.
    // A call at 130.0 passes 2 whole minutes on and moves the limit to 190.0, so calls up to and
    // including 190.0 are ignored.
    if (updateNextGameTime < gameTime) {
        updateNextGameTime = gameTime + 60.0;
        SetUserProperty("GameTime", static_cast<int>(gameTime / 60.0), true);
    }
}

void AnalyticsFirebase::SetNotificationStatus(bool enabled) {
    SetUserProperty("Notifications", std::string(enabled ? "True" : "False"), true);
}

void AnalyticsFirebase::SetRouletteLevel(int level) {
    SetUserProperty("Cards_Roulette_Level", level, true);
}

void AnalyticsFirebase::SetCardCount(CardRarity rarity, int count) {
    // The rarity is part of the property name, so each rarity has a property of its own.
    SetUserProperty("Card_Count_" + EnumNameOrNumber(rarity), count, true);
}

void AnalyticsFirebase::SetCardTotal(CardRarity rarity, std::int64_t total) {
    SetUserProperty("Card_Total_" + EnumNameOrNumber(rarity), std::to_string(total), true);
}

void AnalyticsFirebase::LogDailyDeal(const std::string& id, int counter) {
    // The deal's own id serves as the property name.
    SetUserProperty(id, counter, true);
}

void AnalyticsFirebase::LogPurchase(const ProductStored& product, const std::string& lastOpenedFrom) {
    std::string itemId = product.storeID;
    // The record's store id is preferred. Only when it is empty is the purchaser asked, and if
    // that gives nothing either, the purchase is still reported with an empty item id.
    if (itemId.empty()) {
        const IPurchaser* purchaser =
            IGameController::gameController ? IGameController::gameController->PurchaserView() : nullptr;
        if (purchaser != nullptr) {
            itemId = purchaser->GetStoreSpecificID(product.id).value_or(std::string());
        }
    }
    Dic parameters;
    parameters.Add(platform::AppAnalytics::ParameterItemId, itemId)
        .Add(platform::AppAnalytics::ParameterQuantity, 1)
        .Add(platform::AppAnalytics::ParameterCurrency, product.iso)
        .Add(platform::AppAnalytics::ParameterPrice, product.unitPrice)
        .Add("Type", product.type);
    // The product "RV" puts its placement under a separate name, so it stays out of the normal
    // "Placement" figures. Opened from "Menu", it sends "RV_Menu".
    if (product.id == "RV") {
        parameters.Add("RV_Placement", product.id + "_" + lastOpenedFrom);
    } else {
        parameters.Add("Placement", product.id + "_" + lastOpenedFrom);
    }
    // Two figures are sent: one worked out from the unit price in the buyer's currency, and the
    // revenue already stored in the record.
    parameters.Add("Iso_Revenue", IsoRevenue(product.unitPrice)).Add("Revenue", product.revenue);
    SendEvent("InAppPurchase", parameters);
}

// Puts the static fields back for a fresh start. Since Initialized is cleared as well,
// FirebaseInitialize has to run again to set it. Counters in the save game stay.
void AnalyticsFirebase::Reset() {
    Initialized = false;
    Blocked = false;
    updateNextGameTime = 0.0;
    openmapPrevStage = -1;
}

} // namespace vyr
