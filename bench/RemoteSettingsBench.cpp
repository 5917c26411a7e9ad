/*
 * Times how long a remote controller takes to read a full set of remote settings. The helpers
 * build JSON text for offers and loot boxes, which is wrapped into one table of keys and values
 * and handed to the config service as the server's answer. The service fetches and activates that
 * table once, before the timed loop, so the loop measures the reading and not the fetch. A check
 * after the loop fails the run if the blocks did not arrive.
 */
#include "app/AppTestSupport.h"
#include "game/GameSettings.h"
#include "platform/RemoteConfigService.h"
#include "services/FirebaseCore.h"
#include "services/RemoteConfigFirebase.h"
#include "services/RemoteController.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// The backend with fetched values in force.
class FetchedBackend : public vyr::RemoteConfigFirebase {
public:
    // The status is set on construction, so the controller is given a backend that already reports
    // updated values.
    FetchedBackend() { SetStatus(vyr::RemoteDataStatus::Updated); }
};

// Joins the offers with commas but adds no brackets, so the caller must supply the enclosing
// array. IDs run from 0 to count - 1, and a count of 0 gives an empty text.
std::string Offers(int count) {
    std::string offers;
    for (int id = 0; id < count; ++id) {
        offers += (id > 0 ? "," : "") + std::string(R"({"ID": )") + std::to_string(id) +
                  R"(, "storeID": "A_Offer_1", "theme": 2, "offer": {"valueTypeA": 3, "lootboxA": {"lootbox":
                  "Master"}, "amountA": 2, "valueTypeB": 0, "amountB": 500, "hours": 24}})";
    }
    return offers;
}

// Builds a bare list like Offers. The names are numbered from 0, so four boxes end with Remote3,
// the name the benchmark looks for afterwards; change the count and that check together.
std::string Boxes(int count) {
    std::string boxes;
    for (int n = 0; n < count; ++n) {
        boxes +=
            (n > 0 ? "," : "") + std::string(R"({"name": "Remote)") + std::to_string(n) +
            R"(", "boxType": 1, "useCardDropAmount": true, "cardAmount": 6, "dropRange": {"min": 1, "max": 3},
                 "addCards": [{"card": 100100, "amount": 2}], "addRarities": [{"rarity": 2, "amount": 1}]})";
    }
    return boxes;
}

// A remote snapshot with every block the read takes.
platform::RemoteConfigService::Values EveryBlock() {
    std::string timelines = R"({"abandonAfter": {"ticks": 26784000000000}, "set": [)";
    for (const char* name : {"Starter", "Spring", "Summer"}) {
        // The comma goes before every name except one starting with "St". That is Starter, the
        // first in the list; another first name, or a second one in "St", would break the JSON.
        timelines += (name[0] == 'S' && name[1] == 't' ? "" : ",") + std::string(R"({"name": ")") + name +
                     R"(", "timeline": {"timeInBetween": {"ticks": 864000000000}, "offers": [)" + Offers(6) +
                     "]}}";
    }
    timelines += "]}";
    return {
        {"Firebase", R"({"analytics": true, "crashlytics": true, "remoteConfig": true})"},
        {"RerollCost", "4"},
        {"TimelineID", "Spring"},
        {"Segment", "Whales"},
        {"BonusPickup",
         R"({"moneyBagDropChance": {"chance": 0.2}, "moneyBagReward": 12, "rouletteBagReward": 3})"},
        {"BonusPickupSettings", R"({"mediumCurrencyBagUnlockWave": 7, "rouletteLimitEnabled": true})"},
        {"BossRewards", R"({"premiumBase": 20, "premiumFactor": 0.5})"},
        {"CardValues", R"({"MoneyMultiplier": 2.5, "Paintbrushes": [{"min": 100, "max": 300, "stepSize": 50},
            {"min": 300, "max": 600, "stepSize": 50}, {"min": 800, "max": 1500, "stepSize": 100}],
            "Gems": [5, 15, 40]})"},
        {"WaveRewards",
         R"({"set": [{"mediumCurrency": {"coreValue": 50}}, {"mediumCurrency": {"coreValue": 100}},
            {"mediumCurrency": {"coreValue": 150}}]})"},
        {"ABTest", R"({"percentageToTest": {"chance": 1.0}, "runningABTests": [41, 42]})"},
        {"Timelines", timelines},
        {"Lootboxes", std::string(R"({"set": [)") + Boxes(4) + "]}"},
    };
}

// One read of every key and block, as after each wave report that fetches.
void BM_ReadRemoteSettings(benchmark::State& state) {
    vyrtest::AppWorld app;
    vyr::FirebaseCore::Initialize();
    platform::RemoteConfigService& service = platform::RemoteConfigService::Instance();
    // The order matters: the values must be on the server before the fetch, and fetched values
    // come into force on activation.
    service.SetServerValues(EveryBlock());
    service.FetchAsync(0, nullptr, {});
    service.Activate();
    vyr::GameSettingsData settings = vyr::GameSettings::ReadContent(VYR_CONTENT_DIR);
    auto& remote = app.world.CreateGameObject("Remote").AddComponent<vyr::RemoteController>();
    remote.SetData(vyr::RemoteController::ReadDefaultRecord(VYR_CONTENT_DIR));
    remote.SetPlatform(std::make_unique<FetchedBackend>());
    // The controller gets a pointer to the boxes inside settings, not a set of its own, so the
    // check below can look for the remote boxes there.
    remote.SetLootBoxData(&settings.lootboxes);
    for (auto _ : state) {
        remote.ReadRemoteSettings();
        benchmark::DoNotOptimize(remote.Data());
    }
    // A read that skipped the blocks would look fast, so a missing last box or a missing current
    // timeline turns the result into an error.
    if (settings.lootboxes.FindBox("Remote3") == nullptr || remote.CurrentTimeline() == nullptr) {
        state.SkipWithError("the remote blocks were not taken");
    }
}
BENCHMARK(BM_ReadRemoteSettings)->Unit(benchmark::kMicrosecond);

} // namespace
