/*
 * Holds the record of remote settings and answers queries from it, with defaults or the card's own
 * values for absent blocks. OnInitialize creates the platform and launches StartUp, which waits
 * for it and begins the first fetch under a time-out. OnRemoteChanges ends that time-out, copies
 * the platform's values into data_ through ReadRemoteSettings and runs the queued callbacks.
 * fetching_ ties these together: it is set from StartTimeOut until the result or the time-out, and
 * WaitUntilReady waits on it. A record must be in data_ before a read, which otherwise only logs
 * an error.
 */
#include "services/RemoteController.h"

#include "engine/Debug.h"
#include "engine/Time.h"
#include "game/AppContext.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/LootBoxData.h"
#include "game/SettingsFile.h"
#include "lib/DevLog.h"
#include "lib/EnumNames.h"
#include "services/Analytics.h"
#include "services/FirebaseCore.h"
#include "services/ItemMultiplierCardSetup.h"
#include "services/ItemRandomMinMaxCardSetup.h"
#include "services/ItemValueCardSetup.h"
#include "services/RemoteConfigFirebase.h"

namespace vyr {

namespace {

// The entry of a Common / Rare / Epic card (0 / 1 / 2) when the list is long enough.
template <class T>
const T* EntryOf(const std::vector<T>& list, CardID card, CardID common, CardID rare, CardID epic) {
    std::size_t index = 0;
    if (card == common) {
        index = 0;
    } else if (card == rare) {
        index = 1;
    } else if (card == epic) {
        index = 2;
    } else {
        return nullptr;
    }
    // The list may be shorter than three: with two entries Common and Rare get theirs and Epic
    // gives null, which makes the callers use the card's own value.
    return index < list.size() ? &list[index] : nullptr;
}

// Gives a reference into the block, or to one default object per type that all calls share. A
// reference into the block lasts only while the block keeps that value.
template <class T>
const T& OrDefault(const std::optional<T>& block) {
    static const T fallback{};
    return block ? *block : fallback;
}

} // namespace

void RemoteController::SelfAssign(AppController&) {
    appController->remoteSettings = this;
}

RemoteData RemoteController::ReadDefaultRecord(const std::filesystem::path& contentFolder) {
    return SettingsFile::Read<RemoteData>(contentFolder, DefaultRecordFile);
}

RemoteController::Lootboxes RemoteController::ReadLootboxes(std::string_view json) {
    return JsonRecordReader::Read<Lootboxes>(JsonRecordReader::Parse(json));
}

GameContext* RemoteController::GameForChecks() const {
    return GameController();
}

const RemoteData& RemoteController::Record() const {
    static const RemoteData empty{};
    return data_ ? *data_ : empty;
}

// Takes over a whole record. A dynamicHealth block that fails its SanityCheck is replaced by the
// one in use, or dropped when there is no record yet, so this has to happen before data_ is
// overwritten. The catalogue is rebuilt once the new record is in place.
void RemoteController::SetData(RemoteData data) {
    if (data.dynamicHealth && !data.dynamicHealth->SanityCheck(IGameController::gameController.context())) {
        data.dynamicHealth = data_ ? data_->dynamicHealth : std::nullopt;
    }
    data_ = std::move(data);
    RebuildCatalogue();
}

void RemoteController::SetLootBoxData(LootBoxData* lootBoxData) {
    lootBoxData_ = lootBoxData;
    if (lootBoxData_ != nullptr) {
        lootBoxData_->assetRemoteData = this;
        lootBoxData_->UpdateList();
    }
}

void RemoteController::RebuildCatalogue() {
    if (lootBoxData_ != nullptr) {
        lootBoxData_->UpdateList();
    }
}

// ---- queries

RemoteDataStatus RemoteController::Status() const {
    return platform_ != nullptr ? platform_->Status() : RemoteDataStatus::NotInitialized;
}

const RemoteController::TimelineArray& RemoteController::Timelines() const {
    return OrDefault(Record().timelines);
}

// Gives the first timeline whose name equals timelineID, or null when there is no set or no match.
// The pointer leads into the record, so it goes stale when the timelines are replaced.
const Timeline* RemoteController::CurrentTimeline() const {
    const TimelineArray& timelines = Timelines();
    if (!timelines.set) {
        return nullptr;
    }
    for (const Timeline& timeline : *timelines.set) {
        if (timeline.name == Record().timelineID) {
            return &timeline;
        }
    }
    return nullptr;
}

void RemoteController::SetTimelineID(std::string id) {
    if (data_) {
        data_->timelineID = std::move(id);
    }
}

void RemoteController::SetSegment(std::string segment) {
    if (data_) {
        data_->segment = std::move(segment);
    }
}

const RemoteController::WaveEvent* RemoteController::WaveEvents() const {
    return Record().waveEvents ? &*Record().waveEvents : nullptr;
}

const std::vector<BaseLootboxDefinition>& RemoteController::Boxes() const {
    static const std::vector<BaseLootboxDefinition> none;
    const std::optional<Lootboxes>& boxes = Record().boxes;
    return boxes && boxes->set ? *boxes->set : none;
}

const ABTestSettings& RemoteController::ABTestSettings() const {
    return OrDefault(Record().abTest);
}

const BonusPickupBalance& RemoteController::BonusPickupBalance() const {
    return OrDefault(Record().bonusPickup);
}

const BonusPickupSettings& RemoteController::BonusPickupSettings() const {
    return OrDefault(Record().bonusPickupSettings);
}

const BossReward& RemoteController::PremiumBossReward() const {
    return OrDefault(Record().bossReward);
}

// Null means no rewards block or no set, which a caller can tell apart from a set that is empty.
const std::vector<std::optional<WaveReward>>* RemoteController::RemoteWaveRewards() const {
    const std::optional<WaveRewards>& rewards = Record().WaveRewards;
    return rewards && rewards->set ? &*rewards->set : nullptr;
}

// ---- card values

float RemoteController::RemoteConfig(const ItemMultiplierCardSetup& card) const {
    const std::optional<CardValues>& block = Record().cardValues;
    // Only C_Money has a remote multiplier, and 0 or less counts as not given: with 2.5 the card
    // yields 2.5, with 0 it keeps its own multiplier.
    if (block && card.cardID == CardID::C_Money && block->MoneyMultiplier > 0.0f) {
        return block->MoneyMultiplier;
    }
    return card.multiplier;
}

BigValue RemoteController::RemoteConfig(const ItemRandomMinMaxCardSetup& card) const {
    const RandomItemValue* range = nullptr;
    if (const std::optional<CardValues>& block = Record().cardValues) {
        range = EntryOf(block->Paintbrushes, card.cardID, CardID::C_MediumCurrency, CardID::R_MediumCurrency,
                        CardID::E_MediumCurrency);
    }
    if (range != nullptr) {
        return ItemRandomMinMaxCardSetup::RollValue(range->min, range->max, range->stepSize,
                                                    range->Stepped());
    }
    return ItemRandomMinMaxCardSetup::RollValue(card.min, card.max, card.stepSize, card.stepped);
}

BigValue RemoteController::RemoteConfig(const ItemValueCardSetup& card) const {
    const int* gems = nullptr;
    if (const std::optional<CardValues>& block = Record().cardValues) {
        gems = EntryOf(block->Gems, card.cardID, CardID::C_Gems, CardID::R_Gems, CardID::E_Gems);
    }
    return gems != nullptr ? BigValue(static_cast<double>(*gems)) : card.value;
}

void RemoteController::HandleDynamicHealth(const DynamicHealth* dh) {
    if (dh == nullptr || !data_ || !HasData()) {
        return;
    }
    std::string text;
    platform_->GetString(RC_DynamicHealth, text);
    if (text.empty()) {
        // No remote block: the normal case, not an error.
        return;
    }
    // Read into a local block first, so a failed read leaves the record's dynamicHealth as it was.
    std::optional<DynamicHealth> block = DynamicHealth{};
    if (ReadFromJSON(RC_DynamicHealth, false, block)) {
        data_->dynamicHealth = std::move(block);
    } else {
        DevLog::LogError(this, "[RemoteSettings] Dynamic Health resulted in error");
    }
}

// ---- start-up, fetches and the time-out

void RemoteController::EnsurePlatform() {
    if (platform_ == nullptr) {
        platform_ = std::make_unique<RemoteConfigFirebase>();
    }
}

void RemoteController::OnInitialize() {
    EnsurePlatform();
    StartCoroutine(StartUp());
}

// Success and failure both end the waits, so callers still have to test CanInitialize. platform_
// is used unchecked: EnsurePlatform has to come first.
bool RemoteController::PlatformSettled() const {
    return platform_->CanInitialize() || FirebaseCore::StartupFailed();
}

engine::Routine RemoteController::WaitForPlatform() {
    // Real time, so a paused game clock does not stretch the wait. The deadline is absolute:
    // started at 4 s with a timeOut of 10, it falls at 14 s.
    const double deadline = engine::Time::realtimeSinceStartup() + static_cast<double>(timeOut);
    co_await engine::WaitUntil(
        [this, deadline] { return PlatformSettled() || engine::Time::realtimeSinceStartup() >= deadline; });
    if (!platform_->CanInitialize() && !reportedNoPlatform_) {
        reportedNoPlatform_ = true;
        DevLog::LogForced(this,
                          "[RemoteSettings] The service platform did not start: the default settings stand");
    }
}

engine::Routine RemoteController::StartUp() {
    DevLog::Log(this, "[RemoteSettings] Waiting for Platform to finish loading");
    // Unbounded: a platform that starts late still brings its values; the readiness wait is bounded.
    co_await engine::WaitUntil([this] { return PlatformSettled(); });
    if (!platform_->CanInitialize()) {
        co_return;
    }
    DevLog::Log(this, "[RemoteSettings] Platform is done! Loading Remote Settings stuff!");
    InitializeRemoteSettings();
}

// StartUp and WaitUntilReady can both get here. Once the status has left NotInitialized, a running
// fetch or data already present ends the call, so a second arrival does not start the time-out
// over.
void RemoteController::InitializeRemoteSettings() {
    if (Status() == RemoteDataStatus::NotInitialized) {
        platform_->Initialize(*this);
    } else if (fetching_ || HasData()) {
        return;
    }
    DevLog::LogWithTime(this, "[RemoteSettings] starting ");
    StartTimeOut();
}

// Stops an earlier time-out first, so that an old one cannot end a newer fetch.
void RemoteController::StartTimeOut() {
    StopTimeOut();
    fetching_ = true;
    timeOutTracker_ = StartCoroutine(TimeOutSequence());
}

void RemoteController::StopTimeOut() {
    if (timeOutTracker_) {
        StopCoroutine(timeOutTracker_);
    }
    timeOutTracker_ = {};
    fetching_ = false;
}

engine::Routine RemoteController::TimeOutSequence() {
    co_await engine::WaitForSecondsRealtime(timeOut);
    // The sequence is at its own end here and drops its handle itself, so a later StopTimeOut
    // finds nothing to stop.
    timeOutTracker_ = {};
    fetching_ = false;
    DevLog::LogWithTime(this, "[RemoteSettings] timed out");
    // Compares by the enum's numeric order, so a status's value decides whether the platform is
    // told: those up to and including Initialized_NoCache are.
    if (static_cast<int>(Status()) <= static_cast<int>(RemoteDataStatus::Initialized_NoCache)) {
        platform_->TimedOut();
    }
}

// Starts a fetch or joins the running one. The callback runs in OnRemoteChanges; after a time-out
// it stays queued until a later result arrives. Without a platform the request is dropped along
// with its callback.
void RemoteController::RequestUpdate(bool forced, std::function<void()> callback) {
    if (platform_ == nullptr) {
        return;
    }
    if (fetching_) {
        // The running fetch answers this request too.
        DevLog::LogWithTime(this, "[RemoteSettings] already fetching");
        if (callback) {
            callbacksOnDataUpdate_.push_back(std::move(callback));
        }
        return;
    }
    DevLog::LogWithTime(this, forced ? "[RemoteSettings] Request Update Forced"
                                     : "[RemoteSettings] Request Update");
    if (callback) {
        callbacksOnDataUpdate_.push_back(std::move(callback));
    }
    platform_->RequestUpdate(forced);
    StartTimeOut();
}

void RemoteController::OnRemoteChanges() {
    // A result can also come after the time-out: fetching_ is then already false, and the values
    // are still read.
    if (fetching_) {
        DevLog::LogWithTime(this, "[RemoteSettings] on Time");
        StopTimeOut();
    }
    DevLog::LogWithTime(this, "[RemoteSettings] Fetched");
    ReadRemoteSettings();
    // The queue is emptied before the callbacks run, so one that calls RequestUpdate adds to a
    // fresh list instead of the one being walked.
    std::vector<std::function<void()>> callbacks = std::move(callbacksOnDataUpdate_);
    callbacksOnDataUpdate_.clear();
    for (std::function<void()>& callback : callbacks) {
        callback();
    }
}

// Being ready does not promise remote values: the platform wait gives up after timeOut, and a
// time-out clears fetching_ just as a result does. The record may then still hold its earlier
// values.
engine::Routine RemoteController::WaitUntilReady() {
    EnsurePlatform();
    co_await WaitForPlatform();
    if (platform_->CanInitialize() && Status() == RemoteDataStatus::NotInitialized) {
        InitializeRemoteSettings();
    }
    co_await engine::WaitWhile([this] { return fetching_; });
}

// ---- the read

void RemoteController::ReadBlockedSystems() {
    ReadFromJSON(RC_Firebase, false, data_->enabledSystems);
    if (data_->enabledSystems) {
        FirebaseCore::SetSystems(*data_->enabledSystems);
    }
}

// Copies the remote values into the record in a fixed order; the service switches are applied
// before the Analytics calls. A std::exception is logged and ends the read there: blocks already
// read keep their new values, later ones are not reached, and OnRemoteChanges still runs its
// callbacks.
void RemoteController::ReadRemoteSettings() {
    try {
        if (!data_ || platform_ == nullptr) {
            DevLog::LogError(this, "[RemoteSettings] Has no Data");
            return;
        }
        platform_->ReadRemoteSettings(ReadDataTime::Before);
        DevLog::LogWithTime(this, "[RemoteSettings] " + EnumNameOrNumber(Status()));
        ReadBlockedSystems();
        platform_->GetInt(RC_RerollCost, data_->rerollCost);
        platform_->GetString(RC_TimelineID, data_->timelineID);
        Analytics::LogUserTimeline(data_->timelineID);
        DevLog::LogWithTime(this, "[RemoteSettings] Timeline: " + data_->timelineID);
        platform_->GetString(RC_Segment, data_->segment);
        Analytics::LogUserSegment(data_->segment);
        DevLog::LogWithTime(this, "[RemoteSettings] Segment: " + data_->segment);
        ReadFromJSON(RC_BonusPickup, false, data_->bonusPickup);
        ReadFromJSON(RC_BonusPickupSettings, false, data_->bonusPickupSettings);
        ReadFromJSON(RC_BossRewards, false, data_->bossReward);
        ReadFromJSON(RC_CardValues, false, data_->cardValues);
        ReadFromJSON(RC_WaveRewards, true, data_->WaveRewards);
        ReadFromJSON(RC_ABTest, false, data_->abTest);
        // The catalogue is known before the timelines, whose boxes are checked against it.
        if (const AppContext* app = appController.context();
            app != nullptr && app->GameSettings() != nullptr) {
            lootBoxData_ = &app->GameSettings()->lootboxes;
            lootBoxData_->assetRemoteData = this;
        }
        ReadFromJSON(RC_Timelines, false, data_->timelines);
        if (ReadFromJSON(RC_Lootboxes, false, data_->boxes)) {
            // Rebuilt after the block was taken, so an accepted box is found by name at once.
            RebuildCatalogue();
        }
        platform_->ReadRemoteSettings(ReadDataTime::After);
    } catch (const std::exception& e) {
        DevLog::LogError(this, "[RemoteSettings] Error: {0}", e.what());
    }
}

} // namespace vyr
