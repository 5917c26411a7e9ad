#pragma once

#include "engine/Routine.h"
#include "game/AppBehaviour.h"
#include "game/IRemoteSettings.h"
#include "lib/JsonRecordReader.h"
#include "services/IRemoteController.h"
#include "services/IRemoteSystem.h"
#include "services/RemoteData.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

class ItemMultiplierCardSetup;
class ItemRandomMinMaxCardSetup;
class ItemValueCardSetup;
struct LootBoxData;

// The remote settings of the application scene: the default record of the content, whose plain values
// and blocks are replaced, key by key, by remote values that read and pass their checks. It talks to the
// remote-configuration service only through its backend.
class RemoteController : public AppBehaviour, public IRemoteSettings, public IRemoteController {
public:
    using RemoteData = vyr::RemoteData;
    using TimelineArray = remote::TimelineArray;
    using WaveRewards = remote::WaveRewards;
    using Lootboxes = remote::Lootboxes;
    using WaveEvent = remote::WaveEvent;
    using ReadDataTime = vyr::ReadDataTime;

    static constexpr const char* DefaultRecordFile = "settings/RemoteData.json";
    static constexpr const char* RC_DynamicHealth = "DynamicHealth";
    static constexpr const char* RC_BossRewards = "BossRewards";
    static constexpr const char* RC_BonusPickup = "BonusPickup";
    static constexpr const char* RC_BonusPickupSettings = "BonusPickupSettings";
    static constexpr const char* RC_CardValues = "CardValues";
    static constexpr const char* RC_RerollCost = "RerollCost";
    static constexpr const char* RC_TimelineID = "TimelineID";
    static constexpr const char* RC_Segment = "Segment";
    static constexpr const char* RC_WaveRewards = "WaveRewards";
    static constexpr const char* RC_WaveEvents = "WaveEvents";
    static constexpr const char* RC_StartingAir = "StartingAirHealth";
    static constexpr const char* RC_Lootboxes = "Lootboxes";
    static constexpr const char* RC_Timelines = "Timelines";
    static constexpr const char* RC_ABTest = "ABTest";
    static constexpr const char* RC_Firebase = "Firebase";

    // Seconds of real time a fetch (or the start-up's wait for the service platform) may take.
    float timeOut = 5.0f;
    // Cache age allowed for an ordinary fetch.
    TimeSpanSerializable refetchDataAfter = TimeSpanSerializable(720);

    // The default record of the content folder; throws SettingsLoadError naming the file and field.
    static RemoteData ReadDefaultRecord(const std::filesystem::path& contentFolder);
    // The "Lootboxes" block from its JSON text; throws JsonReadError naming the field.
    static Lootboxes ReadLootboxes(std::string_view json);

    void SelfAssign(AppController& appController) override;

    // The live record: the asset's, set with the scene; null without one.
    RemoteData* Data() override { return data_ ? &*data_ : nullptr; }
    const RemoteData* Data() const { return data_ ? &*data_ : nullptr; }
    // Replaces the record (the scene's asset, or a test's). A "DynamicHealth" block that fails its
    // check is refused with the reason logged, and the one in force is kept.
    void SetData(RemoteData data) override;
    // The backend to use instead of the service's (tests); before the component is initialised.
    void SetPlatform(std::unique_ptr<IRemoteSystem> platform) { platform_ = std::move(platform); }
    IRemoteSystem* Platform() const { return platform_.get(); }
    // The box settings whose catalogue takes the remote boxes; each new data rebuilds it.
    void SetLootBoxData(LootBoxData* lootBoxData);

    // Queries of the live record.
    RemoteDataStatus Status() const;
    bool HasData() const { return vyr::HasData(Status()); }
    bool HasNewData() const { return Status() == RemoteDataStatus::Updated; }
    bool IsFetching() const { return fetching_; }
    BigValue StartingAirHealth() const { return Record().startingAirHealth; }
    // The "Timelines" block; an empty one (31 days) when there is none.
    const TimelineArray& Timelines() const;
    TimeSpanSerializable AbandonAfter() const { return Timelines().abandonAfter; }
    // The timeline named by TimelineID; none without a match.
    const Timeline* CurrentTimeline() const;
    const std::string& TimelineID() const { return Record().timelineID; }
    void SetTimelineID(std::string id);
    const std::string& Segment() const { return Record().segment; }
    void SetSegment(std::string segment);
    const std::string& DH_Cohort() const override { return Segment(); }
    int RerollCost() const override { return Record().rerollCost; }
    const WaveEvent* WaveEvents() const;
    const std::vector<BaseLootboxDefinition>& Boxes() const;
    const vyr::ABTestSettings& ABTestSettings() const;
    const vyr::BonusPickupBalance& BonusPickupBalance() const override;
    const vyr::BonusPickupSettings& BonusPickupSettings() const override;
    const BossReward& PremiumBossReward() const override;
    const std::vector<std::optional<WaveReward>>* RemoteWaveRewards() const override;

    // The currency cards' values: the remote "CardValues" block where it covers the card, else the
    // card's own values.
    float RemoteConfig(const ItemMultiplierCardSetup& card) const;
    BigValue RemoteConfig(const ItemRandomMinMaxCardSetup& card) const;
    BigValue RemoteConfig(const ItemValueCardSetup& card) const;
    // Reads the remote "DynamicHealth" block into the record; the stage's own settings stay as they are.
    void HandleDynamicHealth(const DynamicHealth* dh);

    // Asks the backend for new values. A request while a fetch is timed joins it; every callback runs
    // once, when values arrive.
    void RequestUpdate(bool forced, std::function<void()> callback);
    void RequestForcedUpdate() { RequestUpdate(true, {}); }
    // Ends when the remote settings are ready, their fetch timed out, or the service platform failed or
    // did not start within the time-out.
    engine::Routine WaitUntilReady();

    // The backend's side.
    vyr::IGameController* GameController() const override { return AppBehaviour::GameController(); }
    // The game controller as the remote blocks' checks see it; null without one.
    GameContext* GameForChecks() const;
    bool ReadFromJSON(std::string_view key, bool allowNull,
                      std::optional<FirebaseCore::EnabledSystems>& block) override {
        return ReadFromJSON<FirebaseCore::EnabledSystems>(key, allowNull, block);
    }
    void OnRemoteChanges() override;
    TimeSpanSerializable RefetchDataAfter() const override { return refetchDataAfter; }

    // Reads a JSON block over a copy of the current one; takes it only when it passes its check.
    template <class T>
    bool ReadFromJSON(std::string_view key, bool allowNull, std::optional<T>& block);
    // Reads every remote value and block, in key order.
    void ReadRemoteSettings();

protected:
    void OnInitialize() override;

private:
    const RemoteData& Record() const;
    engine::Routine StartUp();
    // The service platform started, or will not start this run.
    bool PlatformSettled() const;
    engine::Routine WaitForPlatform();
    void EnsurePlatform();
    void InitializeRemoteSettings();
    void StartTimeOut();
    void StopTimeOut();
    engine::Routine TimeOutSequence();
    void ReadBlockedSystems();
    void RebuildCatalogue();
    // What a block's check needs of this controller: the timelines' boxes must be in the catalogue.
    template <class T>
    void PrepareCandidate(T& /*block*/) const {}
    void PrepareCandidate(remote::TimelineArray& block) const { block.lootboxes = lootBoxData_; }

    std::optional<RemoteData> data_;
    std::unique_ptr<IRemoteSystem> platform_;
    engine::Coroutine timeOutTracker_;
    bool fetching_ = false;
    bool reportedNoPlatform_ = false;
    std::vector<std::function<void()>> callbacksOnDataUpdate_;
    LootBoxData* lootBoxData_ = nullptr;
};

template <class T>
bool RemoteController::ReadFromJSON(std::string_view key, bool allowNull, std::optional<T>& block) {
    if (platform_ == nullptr || !vyr::HasData(platform_->Status())) {
        return false;
    }
    const std::string name(key);
    std::string text;
    platform_->GetString(name, text);
    if (text.empty()) {
        DevLog::Log(this, "[RemoteSettings] Read {0} is empty '{1}'", name, text);
        return false;
    }
    try {
        // A copy of the block in force, so the JSON changes only the fields it names.
        std::optional<T> candidate = block ? block : std::optional<T>(T{});
        PrepareCandidate(*candidate);
        JsonRecordReader::ReadValue(JsonRecordReader::Parse(text), candidate, {});
        if (candidate) {
            if (!candidate->SanityCheck(GameForChecks())) {
                DevLog::Log(this, "[RemoteSettings] Read {0} did not pass sanity check", name);
                return false;
            }
        } else if (!allowNull) {
            DevLog::Log(this, "[RemoteSettings] Read {0} resulted in null", name);
            return false;
        }
        block = std::move(candidate);
        return true;
    } catch (const std::exception& e) {
        DevLog::LogError(this, "[RemoteSettings] Reading {0} caused exception: {1}", name, e.what());
        return false;
    }
}

} // namespace vyr
