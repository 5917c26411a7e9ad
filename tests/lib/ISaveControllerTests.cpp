/*
 * Stores stage records in a CustomSaveHandler, breaks the text of some and checks how the store
 * treats a record it cannot read. Such a read logs an error and gives nothing, or the caller's
 * fallback. The broken text stays in place until a new object is written over it, and is then kept
 * under a numbered key. Launch saves and reopens the preferences in between, so the checks also
 * cover what was written to the folder.
 */
#include "TestRecords.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "lib/CustomSaveHandler.h"
#include "lib/DeviceStorage.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using vyr::SerializationExtensions;
using vyrtest::StageState;

// The save game as the game keeps it: a store over the preferences file, reopened like a new launch.
class ISaveControllerTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(folder.Path()); }
    // Both the preferences and the encryption are static, so they are put back here to keep one
    // test's state out of the next.
    void TearDown() override {
        PlayerPrefs::Close();
        vyr::DeviceStorage::encryption.reset();
    }

    // Ends the current store, if there is one, and starts a new one on the same folder. The order
    // matters: the store saves into PlayerPrefs, PlayerPrefs saves to its file, and only then are
    // the object destroyed and the preferences closed. A reference from an earlier call dangles
    // afterwards.
    vyr::CustomSaveHandler& Launch() {
        if (store != nullptr) {
            store->Save();
            PlayerPrefs::Save();
            engine::Object::DestroyImmediate(&store->gameObject());
            PlayerPrefs::Close();
            PlayerPrefs::Open(folder.Path());
        }
        store = &engine::GameObject::Create("SaveGame").AddComponent<vyr::CustomSaveHandler>();
        store->ApplyKeySettings(vyr::SaveGameKeySettings::Load(VYR_CONTENT_DIR));
        store->Initialize(nullptr);
        return *store;
    }

    static StageState Stage(double money) {
        StageState stage;
        stage.money = money;
        stage.title = "harbour";
        return stage;
    }

    // A stage record's stored text, its XML changed on the way.
    static std::string Damaged(const std::function<std::string(std::string)>& change) {
        // The Base64 layer is taken off to reach the XML and put back after the change, so the
        // damage sits in the record and not in its wrapping.
        const vyr::Bytes bytes = SerializationExtensions::FromStringBase64(
            SerializationExtensions::SerializeToBase64(Stage(250.0), false, nullptr));
        const std::string xml = change(std::string(bytes.begin(), bytes.end()));
        return SerializationExtensions::ToStringBase64(vyr::Bytes(xml.begin(), xml.end()));
    }

    vyrtest::TempFolder folder;
    engine::World world;
    vyr::CustomSaveHandler* store = nullptr;
};

TEST_F(ISaveControllerTest, AnUnreadableRecordIsLoggedAndKeptUntilItIsReplaced) {
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"money reads seven", Damaged([](std::string xml) {
             // Skips the seven characters of the opening tag, so only the text between the tags is
             // replaced.
             const std::size_t money = xml.find("<money>") + 7;
             return xml.replace(money, xml.find("</money>") - money, "seven");
         })},
        {"cut-off XML", Damaged([](std::string xml) { return xml.substr(0, xml.size() / 2); })},
        {"not Base64", "!!not a record"},
    };
    for (const auto& [name, text] : damages) {
        SCOPED_TRACE(name);
        PlayerPrefs::DeleteAll();
        // The store of the previous round still holds its records. With the pointer null, Launch
        // does not save them into the preferences just emptied.
        store = nullptr;
        Launch().SetString("Stage_1", text);
        // This second launch saves Stage_1 and reopens the preferences before Stage_2 is added;
        // the third one below then reads both back.
        Launch().SetObject("Stage_2", Stage(99.0));

        vyr::CustomSaveHandler& save = Launch();
        const vyrtest::LogCapture log;
        EXPECT_FALSE(save.GetObject<StageState>("Stage_1"));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "StageState record \"Stage_1\" could not be read"));
        EXPECT_EQ(save.GetObject<StageState>("Stage_2")->money, 99.0) << "the other records read";
        StageState fallback;
        save.GetObject("Stage_1", fallback, Stage(1.0));
        EXPECT_EQ(fallback.money, 1.0);
        // Stage_1 was read twice, once for each form of GetObject, and left one line.
        EXPECT_EQ(log.Lines().size(), 1u) << "logged once, however often it is read";

        save.SetObject("Stage_1", Stage(5.0)); // the game's new record replaces it
        EXPECT_EQ(save.GetString("Stage_1.unreadable-1", ""), text);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "kept under \"Stage_1.unreadable-1\""));

        vyr::CustomSaveHandler& next = Launch();
        EXPECT_EQ(next.GetString("Stage_1.unreadable-1", ""), text);
        EXPECT_EQ(next.GetObject<StageState>("Stage_1")->money, 5.0);
        EXPECT_EQ(next.GetObject<StageState>("Stage_2")->money, 99.0);
    }
}

TEST_F(ISaveControllerTest, OnlyTheTextFoundUnreadableIsKept) {
    vyr::CustomSaveHandler& save = Launch();
    save.SetObject("Stage_1", Stage(3.0)); // never read: nothing to keep
    EXPECT_FALSE(save.HasKey("Stage_1.unreadable-1"));

    const vyrtest::LogCapture log;
    save.SetString("Stage_2", "broken");
    EXPECT_FALSE(save.GetObject<StageState>("Stage_2"));
    save.SetString("Stage_2", "broken again"); // replaced by other means meanwhile
    // The text stored now is not the one that failed to read, and "broken again" was never read
    // itself, so nothing is put aside.
    save.SetObject("Stage_2", Stage(4.0));
    EXPECT_FALSE(save.HasKey("Stage_2.unreadable-1")) << "what was read is gone already";

    save.SetString("Stage_3.unreadable-1", "an earlier one");
    save.SetString("Stage_3", "broken");
    EXPECT_FALSE(save.GetObject<StageState>("Stage_3"));
    // Number 1 is already taken, so the broken text goes to number 2 and the earlier copy is not
    // overwritten.
    save.SetObject("Stage_3", Stage(6.0));
    EXPECT_EQ(save.GetString("Stage_3.unreadable-1", ""), "an earlier one");
    EXPECT_EQ(save.GetString("Stage_3.unreadable-2", ""), "broken");
}

} // namespace
