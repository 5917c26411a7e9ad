/*
 * Times the saving and loading of a game of realistic size, and the parts of that work. A made-up
 * save is a dictionary of texts, in which the stage records are themselves serialized to Base64
 * before they go in. The whole dictionary then becomes XML and is compressed, encrypted and turned
 * into Base64; decoding takes the same road back. Separate benchmarks time the XML step, the
 * compression with encryption, and a single stage record, so that a change in the total can be
 * traced to its part.
 */
#include "lib/BigValue.h"
#include "lib/CustomSaveHandler.h"
#include "lib/SerializationExtensions.h"
#include "lib/TimeSpanSerializable.h"

#include <benchmark/benchmark.h>

namespace {

using vyr::BigValue;
using SaveData = vyr::CustomSaveHandler::SaveData;

// Visit hands the visitor a name and a reference for each field, which is how the serializer
// learns the record's contents; a new field has to be added there too. The benchmarks fill this
// struct by position, so the order of the fields matters as well.
struct TowerData {
    static constexpr const char* RecordName = "TowerData";
    int legacyType = 0;
    int activeCard = 0;
    int mergeLevel = 1;
    int spawnNumber = 0;
    template <class V>
    void Visit(V& v) {
        v("legacyType", legacyType);
        v("activeCard", activeCard);
        v("mergeLevel", mergeLevel);
        v("spawnNumber", spawnNumber);
    }
};

// Shaped like a stage's saved record: money, counters, health and its tower setup.
struct StageRecord {
    // The record's name differs from the type's, so renaming the struct leaves this text as it is.
    static constexpr const char* RecordName = "StageState";
    BigValue money;
    BigValue dynamicHealth;
    int wave = 0;
    int invasion = 0;
    bool bossFailed = false;
    vyr::TimeSpanSerializable played;
    vyr::SerializableDictionary<std::string, TowerData> towers;
    template <class V>
    void Visit(V& v) {
        v("money", money);
        v("dynamicHealth", dynamicHealth);
        v("wave", wave);
        v("invasion", invasion);
        v("bossFailed", bossFailed);
        v("played", played);
        v("towers", towers);
    }
};

// The key is made on the first call and kept, so the text encoded in the decode benchmark's setup
// can be decoded with the same key.
const vyr::AESKey& Key() {
    static const vyr::AESKey key = vyr::AESEncryptor::GenerateSymmetricKey();
    return key;
}

// 200 entries: plain numbers, texts and timestamps, and 22 stage records as Base64 XML (about 60 KB of XML).
SaveData RealisticSaveGame() {
    SaveData data;
    // The counts add up to the 200 entries: 98 counters, 40 pairs of boost and time, and 22
    // stages.
    for (int n = 0; n < 98; ++n) {
        data["counter_" + std::to_string(n)] = std::to_string(n * 37);
    }
    for (int n = 0; n < 40; ++n) {
        // The number is pasted in as text, not added: n = 7 gives "127.25" and n = 39 gives
        // "1239.25".
        data["boost_" + std::to_string(n)] = "12" + std::to_string(n) + ".25";
        data["lastTime_" + std::to_string(n)] = std::to_string(5250000000000000000LL + n);
    }
    for (int n = 0; n < 22; ++n) {
        StageRecord stage;
        stage.money = BigValue(123456789.0 * (n + 1));
        stage.dynamicHealth = BigValue(1.0e12 / (n + 1));
        stage.wave = n;
        stage.invasion = n / 3;
        stage.played = vyr::TimeSpanSerializable(n);
        for (int spot = 0; spot < 4; ++spot) {
            // Spot 3, for instance, gets type 3, card 4, merge level 3 % 5 + 1 = 4 and spawn
            // number 9.
            stage.towers["spot_" + std::to_string(spot)] = TowerData{spot, spot + 1, spot % 5 + 1, spot * 3};
        }
        data["Stage_" + std::to_string(n)] =
            vyr::SerializationExtensions::SerializeToBase64(stage, false, nullptr);
    }
    return data;
}

void BM_SaveGameEncode(benchmark::State& state) {
    const SaveData data = RealisticSaveGame();
    // This XML is made just for its size, shown as a counter, and stays outside the timed loop.
    const vyr::Bytes xml = vyr::SerializationExtensions::SerializeToByteArray(data, false, nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vyr::SerializationExtensions::SerializeToBase64(data, true, &Key()));
    }
    state.counters["entries"] = static_cast<double>(data.size());
    state.counters["xml_bytes"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_SaveGameEncode)->Unit(benchmark::kMillisecond);

// The XML step alone.
void BM_SaveGameXml(benchmark::State& state) {
    const SaveData data = RealisticSaveGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vyr::SerializationExtensions::SerializeToByteArray(data, false, nullptr));
    }
}
BENCHMARK(BM_SaveGameXml)->Unit(benchmark::kMicrosecond);

// The floor the encode is measured against: deflate at level 9 and AES over the same XML bytes.
void BM_SaveGameDeflateAndAesOnly(benchmark::State& state) {
    const vyr::Bytes xml =
        vyr::SerializationExtensions::SerializeToByteArray(RealisticSaveGame(), false, nullptr);
    for (auto _ : state) {
        // Each round needs its own copy, because ZipStream works on the buffer it is given and the
        // next round must start from plain XML again. The copying is part of the measured time.
        vyr::Bytes bytes = xml;
        vyr::ZipUtility::ZipStream(bytes, 2048);
        benchmark::DoNotOptimize(vyr::AESEncryptor::Encrypt(bytes, Key()));
    }
}
BENCHMARK(BM_SaveGameDeflateAndAesOnly)->Unit(benchmark::kMillisecond);

void BM_SaveGameDecode(benchmark::State& state) {
    // Encoding happens once, before the loop, so the rounds time decoding alone.
    const std::string text =
        vyr::SerializationExtensions::SerializeToBase64(RealisticSaveGame(), true, &Key());
    for (auto _ : state) {
        benchmark::DoNotOptimize(vyr::SerializationExtensions::DeserializeFromBase64<std::optional<SaveData>>(
            text, std::nullopt, true, &Key()));
    }
    // This is the length of the Base64 text, which spends 4 characters on every 3 bytes: 3000
    // encrypted bytes are stored as 4000.
    state.counters["stored_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveGameDecode)->Unit(benchmark::kMillisecond);

void BM_StageRecordEncode(benchmark::State& state) {
    // Apart from its four towers the record keeps its default values, and it is encoded without a
    // key, as the stages inside the full save are.
    StageRecord stage;
    for (int spot = 0; spot < 4; ++spot) {
        stage.towers["spot_" + std::to_string(spot)] = TowerData{spot, spot + 1, 2, 3};
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(vyr::SerializationExtensions::SerializeToBase64(stage, false, nullptr));
    }
}
BENCHMARK(BM_StageRecordEncode)->Unit(benchmark::kMicrosecond);

} // namespace
