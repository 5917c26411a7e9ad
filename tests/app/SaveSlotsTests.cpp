/*
 * Checks that save slots written to disk load back into the two key-value stores they came from,
 * and that bad names, missing files and unreadable data are refused. The fixture points the
 * application's data path at a temporary folder, then sets up a slots component whose entries say
 * which store each key belongs to. Most tests save or plant files, call RefreshSlotsList so the
 * in-memory list matches the folder, and then compare the stores, the list and the file count.
 */
#include "app/AppTestSupport.h"
#include "app/SaveSlots.h"
#include "engine/Application.h"
#include "lib/SerializationExtensions.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Devices = vyr::SaveSlots::SaveDevices;

struct SaveSlotsFixture : ::testing::Test {
    vyrtest::TempFolder folder;
    // Must stay above appController, whose initialiser calls into it; members are built in the
    // order they are declared.
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::SaveSlots* slots = nullptr;

    SaveSlotsFixture() {
        // Path and version are set before Initialize, and the version turns up later as the first
        // line of a saved slot's note.
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Application::SetVersion("2.3.4");
        slots = &app.world.CreateGameObject("SaveSlots", &appController.transform())
                     .AddComponent<vyr::SaveSlots>();
        slots->saveSlotEntries.entries = {{"PlayerState", Devices::SaveGame},
                                          {"LaunchCount", Devices::Preferences}};
        slots->Initialize(appController);
    }
    fs::path SlotFolder() const { return folder.Path() / "SaveSlots"; }
    int FileCount() const {
        // A directory_iterator on a missing folder throws, so a folder that was never made counts
        // as zero files.
        if (!fs::exists(SlotFolder())) {
            return 0;
        }
        return static_cast<int>(
            std::distance(fs::directory_iterator(SlotFolder()), fs::directory_iterator()));
    }
};

TEST(SaveSlotsNextOpenSlot, IsTheFirstGapOrTheCount) {
    struct Case {
        std::vector<int> ids;
        int expected;
    };
    // Ids 0, 1, 3 leave a gap at 2; 0, 1, 2 have none, so the count 3 is next; a lone 1 leaves 0
    // open.
    const std::vector<Case> cases = {{{0, 1, 3}, 2}, {{0, 1, 2}, 3}, {{}, 0}, {{1}, 0}};
    for (const auto& [ids, expected] : cases) {
        vyrtest::AppWorld app;
        auto& slots = app.world.CreateGameObject("SaveSlots").AddComponent<vyr::SaveSlots>();
        for (int id : ids) {
            slots.savegames.push_back({id, "", ""});
        }
        EXPECT_EQ(slots.NextOpenSlot(), expected) << ids.size() << " slots";
    }
}

TEST_F(SaveSlotsFixture, ASavedSlotLoadsBackIntoBothStoresWritingEachOnce) {
    app.saveGame->SetString("PlayerState", "player-record");
    app.preferences->SetString("LaunchCount", "7");
    ASSERT_TRUE(slots->SaveSlotData(slots->NextOpenSlot(), true));
    ASSERT_EQ(FileCount(), 1);
    // rfind with position 0 can only match at the start, so 0 means the note begins with the
    // version line.
    EXPECT_EQ(slots->savegames.front().saveInfo.rfind("v2.3.4\n", 0), 0u)
        << slots->savegames.front().saveInfo;

    // Both live values are changed after saving, so only a real load can bring the saved ones
    // back.
    app.saveGame->SetString("PlayerState", "later");
    app.preferences->SetString("LaunchCount", "99");
    // Counted after those changes, so the plus one below belongs to the load alone.
    const int saveGameWrites = app.saveGame->saveCalls;
    const int preferenceWrites = app.preferences->saveCalls;
    slots->RefreshSlotsList();
    ASSERT_EQ(slots->SlotCount(), 1);
    ASSERT_TRUE(slots->LoadSlotData(0, false));
    EXPECT_EQ(app.saveGame->GetString("PlayerState", ""), "player-record");
    EXPECT_EQ(app.preferences->GetString("LaunchCount", ""), "7");
    EXPECT_EQ(app.saveGame->saveCalls, saveGameWrites + 1);
    EXPECT_EQ(app.preferences->saveCalls, preferenceWrites + 1);
}

TEST_F(SaveSlotsFixture, OverwritingKeepsTheSlotsFileAndRefusingLeavesItAlone) {
    app.saveGame->SetString("PlayerState", "first");
    ASSERT_TRUE(slots->SaveSlotData(0, true));
    slots->RefreshSlotsList();
    const std::string name = slots->saveFileNames.at(0);

    app.saveGame->SetString("PlayerState", "second");
    EXPECT_FALSE(slots->SaveSlotData(0, false)) << "an existing file stays without overwrite";
    ASSERT_TRUE(slots->SaveSlotData(0, true));
    EXPECT_EQ(FileCount(), 1);
    EXPECT_EQ(slots->saveFileNames.at(0), name);
    EXPECT_EQ(slots->SlotCount(), 2) << "the list shows the new entry until the next refresh";
    slots->RefreshSlotsList();
    ASSERT_TRUE(slots->LoadSlotData(0, false));
    EXPECT_EQ(app.saveGame->GetString("PlayerState", ""), "second");
}

TEST_F(SaveSlotsFixture, ASlotNameWithAPathIsRefused) {
    vyr::SaveSlots::SlotData data;
    data.emplace("PlayerState", "x");
    // Covers a parent path, a subfolder, a backslash path, an empty name and a bare parent
    // reference.
    for (const std::string name : {"../escape.dat", "sub/inner.dat", "..\\win.dat", "", ".."}) {
        EXPECT_FALSE(slots->HandleSaveSlotData(name, data, true)) << name;
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "escape.dat"));
    EXPECT_EQ(FileCount(), 0);

    fs::create_directories(SlotFolder());
    // The file outside the slot folder exists and holds slot data, so the refusal below comes from
    // its name and not from a failed read.
    vyr::SerializationExtensions::SerializeToFile(data, folder.Path() / "outside.dat", true, nullptr);
    slots->saveFileNames = {"../outside.dat"};
    EXPECT_FALSE(slots->LoadSlotData(0, false));
    EXPECT_EQ(app.saveGame->GetString("PlayerState", ""), "");
}

TEST_F(SaveSlotsFixture, MissingOrUnreadableSlotsChangeNothing) {
    slots->saveFileNames = {"gone.dat"};
    EXPECT_FALSE(slots->LoadSlotData(0, false));
    EXPECT_FALSE(slots->LoadSlotData(5, false)) << "an id outside the list";

    fs::create_directories(SlotFolder());
    vyr::SaveSlots::SlotData data;
    data.note = "kept";
    vyr::SerializationExtensions::SerializeToFile(data, SlotFolder() / "good.dat", true, nullptr);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // refresh reads the folder.
    std::ofstream(SlotFolder() / "broken.dat") << "not a slot";
    slots->RefreshSlotsList();
    ASSERT_EQ(slots->SlotCount(), 1);
    EXPECT_EQ(slots->savegames.front().saveInfo, "kept");
    EXPECT_EQ(slots->saveFileNames, std::vector<std::string>{"good.dat"});

    // Two bytes that are no valid state must not cause a write to the save game.
    slots->LoadState(vyr::Bytes{9, 9});
    EXPECT_EQ(app.saveGame->saveCalls, 0);
}

TEST_F(SaveSlotsFixture, ANewNoteRewritesTheSlotAndDeletingRemovesIt) {
    ASSERT_TRUE(slots->SaveSlotData(0, true));
    slots->RefreshSlotsList();
    slots->ReplaceNoteInfo(0, "boss fight");
    // Reading the folder again shows that the note reached the file, and that the slot was
    // rewritten and not added a second time.
    slots->RefreshSlotsList();
    ASSERT_EQ(slots->SlotCount(), 1);
    EXPECT_EQ(slots->savegames.front().saveInfo, "boss fight");
    slots->DeleteSlot(0);
    EXPECT_EQ(FileCount(), 0);
}

} // namespace
