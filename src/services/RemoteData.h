#pragma once

#include "game/BaseLootboxDefinition.h"
#include "game/BonusPickupBalance.h"
#include "game/BonusPickupSettings.h"
#include "game/BossReward.h"
#include "game/DynamicHealth.h"
#include "game/IRemoteConfig.h"
#include "game/Timeline.h"
#include "game/WaveReward.h"
#include "lib/BigValue.h"
#include "lib/TimeSpanSerializable.h"
#include "services/ABTestSettings.h"
#include "services/CardValues.h"
#include "services/FirebaseCore.h"

#include <optional>
#include <string>
#include <vector>

namespace vyr {

struct LootBoxData;

// Base of the remote array blocks: one field `set`, absent when the JSON has none.
template <class E>
class Arr : public IRemoteConfig {
public:
    std::optional<std::vector<E>> set;
};

namespace remote {

// "Timelines": the offer timelines and how long unfinished purchases are kept.
class TimelineArray : public Arr<Timeline> {
public:
    static constexpr const char* RecordName = "TimelineArray";
    static constexpr int DefaultAbandonAfterMinutes = 31 * 1440;

    TimeSpanSerializable abandonAfter = TimeSpanSerializable(DefaultAbandonAfterMinutes);
    // Not read or stored: the catalogue the offers' boxes must be found in (none skips that check).
    const LootBoxData* lootboxes = nullptr;

    std::string_view FieldName() const override { return "Timelines"; }
    // Repairs an abandonAfter below one day to 31 days, then every timeline must pass (each rejection
    // logged); an absent set throws.
    bool SanityCheck(GameContext* game) override;

    template <class V>
    void Visit(V& v) {
        v("set", set);
        v("abandonAfter", abandonAfter);
    }
};

// "WaveRewards": the reward pattern; an entry may be absent (null).
class WaveRewards : public Arr<std::optional<WaveReward>> {
public:
    static constexpr const char* RecordName = "WaveRewards";

    std::string_view FieldName() const override { return "WaveRewards"; }
    // Fails for an absent or empty set or one with an absent entry.
    bool SanityCheck(GameContext* game) override;

    template <class V>
    void Visit(V& v) {
        v("set", set);
    }
};

// "Lootboxes": box definitions that join the lootbox catalogue. The catalogue is rebuilt once the
// block has been taken over, so an accepted box is found by name at once.
class Lootboxes : public Arr<BaseLootboxDefinition> {
public:
    static constexpr const char* RecordName = "Lootboxes";

    std::string_view FieldName() const override { return "Lootboxes"; }
    bool SanityCheck(GameContext*) override { return true; }

    template <class V>
    void Visit(V& v) {
        v("set", set);
    }
};

// Which one-based player waves send the wave-completed event, and which fetch remote settings forced.
struct WaveEvent {
    static constexpr const char* RecordName = "WaveEvent";

    std::optional<std::vector<int>> sendEvent;
    std::optional<std::vector<int>> refresh;

    static bool CheckWave(int wave, const std::optional<std::vector<int>>& array);
    bool CheckSendWaveComplete(int wave) const { return CheckWave(wave, sendEvent); }
    bool CheckRefreshWaveComplete(int wave) const { return CheckWave(wave, refresh); }

    template <class V>
    void Visit(V& v) {
        v("sendEvent", sendEvent);
        v("refresh", refresh);
    }
};

} // namespace remote

// The remote settings record: the default from content/settings/RemoteData.json, its plain values and
// blocks replaced by remote values that read and pass their checks.
struct RemoteData {
    static constexpr const char* RecordName = "RemoteData";
    static constexpr const char* StartingAirHealthFieldName = "StartingAirHealth";
    static constexpr const char* SegmentFieldName = "Segment";
    static constexpr const char* TimelineFieldName = "TimelineID";
    static constexpr const char* RerollCostFieldName = "RerollCost";

    BigValue startingAirHealth = BigValue(20.0);
    std::string segment = "NoFirebase";
    std::string timelineID = "Starter";
    // Gems per card of a reroll; -1 (no remote value) means the default price.
    int rerollCost = -1;
    std::optional<DynamicHealth> dynamicHealth;
    std::optional<BonusPickupBalance> bonusPickup;
    std::optional<vyr::BonusPickupSettings> bonusPickupSettings;
    std::optional<BossReward> bossReward;
    std::optional<CardValues> cardValues;
    std::optional<remote::WaveRewards> WaveRewards;
    std::optional<remote::Lootboxes> boxes;
    std::optional<remote::TimelineArray> timelines;
    std::optional<remote::WaveEvent> waveEvents;
    std::optional<ABTestSettings> abTest;
    std::optional<FirebaseCore::EnabledSystems> enabledSystems;

    template <class V>
    void Visit(V& v) {
        v("startingAirHealth", startingAirHealth);
        v("segment", segment);
        v("timelineID", timelineID);
        v("rerollCost", rerollCost);
        v("dynamicHealth", dynamicHealth);
        v("bonusPickup", bonusPickup);
        v("bonusPickupSettings", bonusPickupSettings);
        v("bossReward", bossReward);
        v("cardValues", cardValues);
        v("WaveRewards", WaveRewards);
        v("boxes", boxes);
        v("timelines", timelines);
        v("waveEvents", waveEvents);
        v("abTest", abTest);
        v("enabledSystems", enabledSystems);
    }
};

} // namespace vyr
