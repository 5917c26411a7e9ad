// libFuzzer target: whatever the bytes, the preferences-file reader keeps what reads, the save-game decoder
// gives an empty or a read dictionary and the record readers give the default or a record; nothing crashes,
// hangs or trips a sanitizer. The first byte picks the layer the rest is fed to.
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "lib/CustomSaveHandler.h"
#include "lib/JsonRecordReader.h"
#include "lib/RecordText.h"
#include "lib/SaveGameKeySettings.h"
#include "lib/SerializationExtensions.h"
#include "lib/TimeSpanSerializable.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using SaveData = vyr::CustomSaveHandler::SaveData;

enum class Shade { DARK, LIGHT };

struct Leaf {
    static constexpr const char* RecordName = "Leaf";
    std::string name;
    float weight = 1.0f;
    bool operator==(const Leaf&) const = default;
    template <class V>
    void Visit(V& v) {
        v.Attribute("name", name);
        v("weight", weight);
    }
};

struct Tree {
    static constexpr const char* RecordName = "Tree";
    int age = 0;
    unsigned long long rings = 0;
    double height = 0;
    bool alive = true;
    Shade shade = Shade::DARK;
    std::string species;
    vyr::DateTime planted;
    vyr::TimeSpanSerializable growth;
    std::vector<Leaf> leaves;
    std::vector<std::vector<short>> grid;
    std::optional<Leaf> crown;
    vyr::SerializableDictionary<Shade, Leaf> byShade;
    template <class V>
    void Visit(V& v) {
        v("age", age);
        v("rings", rings);
        v("height", height);
        v("alive", alive);
        v("shade", shade);
        v("species", species);
        v("planted", planted);
        v("growth", growth);
        v("leaves", leaves);
        v("grid", grid);
        v("crown", crown);
        v("byShade", byShade);
    }
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

using Entries = std::unordered_map<std::string, std::string>;

Entries WriteAndRead(const SaveData& data) {
    const vyr::Bytes bytes = vyr::SerializationExtensions::SerializeToByteArray(data, true, nullptr);
    if (bytes.empty()) {
        Fail("a read dictionary could not be written");
    }
    const auto again = vyr::SerializationExtensions::DeserializeFromByteArray<std::optional<SaveData>>(
        bytes, std::nullopt, true, nullptr);
    if (!again) {
        Fail("a written dictionary could not be read");
    }
    return *again;
}

bool HoldsOnlyXmlText(const Entries& entries) {
    std::string replaced;
    for (const auto& [key, value] : entries) {
        if (&vyr::RecordText::ForXml(key, replaced, "") != &key ||
            &vyr::RecordText::ForXml(value, replaced, "") != &value) {
            return false;
        }
    }
    return true;
}

// What was read must write and read back to the same dictionary. Characters XML cannot hold (which a
// lenient read lets through) come back as U+FFFD; from then on the dictionary must be stable.
void CheckRoundTrip(const SaveData& data) {
    const Entries& read = data;
    const Entries again = WriteAndRead(data);
    if (HoldsOnlyXmlText(read)) {
        if (again != read) {
            Fail("a read dictionary did not read back the same");
        }
        return;
    }
    SaveData written;
    static_cast<Entries&>(written) = again;
    if (WriteAndRead(written) != again) {
        Fail("a dictionary written with replacement characters did not read back the same");
    }
}

void DecodeStoredSaveGame(const std::string& text) {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetString("Poziupw", text);
    static const vyr::SaveGameKeySettings settings = vyr::SaveGameKeySettings::Load(VYR_CONTENT_DIR);
    engine::World world;
    vyr::CustomSaveHandler& store =
        engine::GameObject::Create("SaveGame").AddComponent<vyr::CustomSaveHandler>();
    store.saveOnQuit = false;
    store.ApplyKeySettings(settings);
    store.Initialize(nullptr);
    if (store.Data() == nullptr) {
        Fail("no dictionary after Initialize");
    }
    if (engine::PlayerPrefs::GetString("Poziupw") != text) {
        Fail("reading changed the stored save game");
    }
}

// The preferences file as found on disk: what it reads writes and reads back whole, and the save game
// in it goes on to the save-game decoder.
void DecodePreferencesFile(const std::string& text) {
    const auto contents = engine::PlayerPrefsFile::Decode(text);
    if (!contents) {
        return;
    }
    const std::string written = engine::PlayerPrefsFile::Encode(contents->values);
    const auto again = engine::PlayerPrefsFile::Decode(written);
    // Compared as text: a NaN read is not equal to itself.
    if (!again || !again->problems.empty() || engine::PlayerPrefsFile::Encode(again->values) != written) {
        Fail("what a preferences file read did not write and read back whole");
    }
    const auto save = contents->values.find("Poziupw");
    if (save != contents->values.end()) {
        if (const std::string* stored = std::get_if<std::string>(&save->second)) {
            DecodeStoredSaveGame(*stored);
        }
    }
}

void DecodeDictionary(const vyr::Bytes& bytes, bool compressed) {
    const auto data = vyr::SerializationExtensions::DeserializeFromByteArray<std::optional<SaveData>>(
        bytes, std::nullopt, compressed, nullptr);
    if (data) {
        CheckRoundTrip(*data);
    }
}

void DecodeRecord(const vyr::Bytes& bytes) {
    const auto tree = vyr::SerializationExtensions::DeserializeFromByteArray<std::optional<Tree>>(
        bytes, std::nullopt, false, nullptr);
    if (tree) {
        vyr::SerializationExtensions::SerializeToByteArray(*tree, false, nullptr);
    }
}

void ReadJson(const std::string& text) {
    try {
        Tree tree;
        vyr::JsonRecordReader::Overwrite(vyr::JsonRecordReader::Parse(text), tree);
    } catch (const vyr::JsonReadError&) {
    }
}

} // namespace

template <>
struct vyr::EnumNames<Shade> {
    static constexpr const char* TypeName = "Shade";
    static constexpr EnumName<Shade> Names[] = {{Shade::DARK, "DARK"}, {Shade::LIGHT, "LIGHT"}};
};

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetSink([](engine::LogType, const std::string&) {}); // logged errors are expected here
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const vyr::Bytes bytes(data + 1, data + size);
    const std::string text(bytes.begin(), bytes.end());
    switch (data[0] % 6) {
    case 0:
        DecodeStoredSaveGame(text);
        break;
    case 1:
        DecodeDictionary(bytes, true);
        break;
    case 2:
        DecodeDictionary(bytes, false);
        break;
    case 3:
        DecodeRecord(bytes);
        break;
    case 5:
        DecodePreferencesFile(text);
        break;
    default:
        ReadJson(text);
        break;
    }
    return 0;
}
