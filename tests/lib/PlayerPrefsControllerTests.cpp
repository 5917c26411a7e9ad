/*
 * These tests check that the preferences component passes typed values, counters and objects on to
 * the engine's static preferences, and that saving and deleting reach the stored data. Each test
 * opens the preferences on its own temporary folder and closes them at the end, because that store
 * is shared by the whole process. The last test adds a save-game component, whose data lies in the
 * same store under a key of its own.
 */
#include "TestRecords.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "lib/CustomSaveHandler.h"
#include "lib/DeviceStorage.h"
#include "lib/PlayerPrefsController.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using vyr::PlayerPrefsController;

class PlayerPrefsControllerTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(folder.Path()); }
    void TearDown() override {
        PlayerPrefs::Close();
        // The encryption is static as well and would outlive the test that set it up, so it is
        // dropped here.
        vyr::DeviceStorage::encryption.reset();
    }
    vyrtest::TempFolder folder;
    engine::World world;
    PlayerPrefsController& preferences =
        engine::GameObject::Create("Preferences").AddComponent<PlayerPrefsController>();
};

TEST_F(PlayerPrefsControllerTest, ForwardsTypedValuesToTheEnginePreferences) {
    preferences.Initialize(nullptr);
    preferences.SetInt("LaunchCount", 3);
    preferences.SetFloat("MoneyBoostTime", 12.25f);
    preferences.SetString("currentLanguage", "de");
    // Reading through the engine rather than the component shows that the value has really been
    // passed on under the same key.
    EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("MoneyBoostTime"), 12.25f);
    EXPECT_EQ(preferences.GetString("currentLanguage", ""), "de");
    EXPECT_EQ(preferences.GetInt("missing", 4), 4);
    EXPECT_TRUE(preferences.HasKey("LaunchCount"));
    preferences.DeleteKey("LaunchCount");
    EXPECT_FALSE(preferences.HasKey("LaunchCount"));
    // The counter does not exist yet, so it starts from the given 0 and the call returns the
    // raised value 1.
    EXPECT_EQ(preferences.IncrementCounter("Runs", 0), 1);
    preferences.SetBool("ShownMergeInfo", true);
    EXPECT_TRUE(preferences.GetBool("ShownMergeInfo", false));
}

TEST_F(PlayerPrefsControllerTest, ObjectsArePlainBase64Texts) {
    preferences.SetObject("spot", vyrtest::Spot{"a", 2});
    // Four Base64 characters stand for three bytes, so this pins how the encoded text begins; the
    // next line checks that the whole object comes back.
    EXPECT_EQ(PlayerPrefs::GetString("spot").substr(0, 4), "77u/");
    EXPECT_EQ(preferences.GetObject<vyrtest::Spot>("spot"), (vyrtest::Spot{"a", 2}));
}

TEST_F(PlayerPrefsControllerTest, SaveWritesThePreferencesFile) {
    preferences.SetInt("a", 1);
    preferences.Save();
    // Closing and opening again makes the value come from the file and not from memory.
    PlayerPrefs::Close();
    PlayerPrefs::Open(folder.Path());
    EXPECT_EQ(preferences.GetInt("a", 0), 1);
}

TEST_F(PlayerPrefsControllerTest, DeleteAllAlsoRemovesTheSaveGame) {
    vyr::CustomSaveHandler& saveGame =
        engine::GameObject::Create("SaveGame").AddComponent<vyr::CustomSaveHandler>();
    // The keys are handed over before the component is initialised and before it saves anything.
    saveGame.ApplyKeySettings(vyr::SaveGameKeySettings::Load(VYR_CONTENT_DIR));
    saveGame.Initialize(nullptr);
    saveGame.SetString("a", "1");
    saveGame.Save();
    // Without this check the later one could pass simply because the save game had never been
    // written.
    ASSERT_TRUE(PlayerPrefs::HasKey("Poziupw"));
    preferences.SetInt("LaunchCount", 1);
    preferences.DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Poziupw"));
    EXPECT_FALSE(PlayerPrefs::HasKey("LaunchCount"));
    EXPECT_TRUE(saveGame.HasKey("a")); // the save-game component keeps its dictionary
}

} // namespace
