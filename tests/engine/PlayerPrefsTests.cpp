#include "engine/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

namespace {

using engine::PlayerPrefs;
using engine::PlayerPrefsFile;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(folder.Path()); }
    void TearDown() override { PlayerPrefs::Close(); }
    std::filesystem::path File() const { return folder.Path() / PlayerPrefsFile::FileName; }
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(folder.Path());
    }

    vyrtest::TempFolder folder;
};

TEST_F(PlayerPrefsTest, TypedValuesSurviveAReopen) {
    const std::string awkward = std::string("a b\\c\nd\re\tf\x01g\x7f") + "\xC3\xA9";
    PlayerPrefs::SetInt("count", -2147483647 - 1);
    PlayerPrefs::SetFloat("speed", 0.1f);
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString(awkward, awkward);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("", "empty key");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();

    EXPECT_EQ(PlayerPrefs::GetInt("count"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetString(awkward), awkward);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
}

TEST_F(PlayerPrefsTest, NaNIsKeptExactly) {
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
}

TEST_F(PlayerPrefsTest, MissingKeyOrOtherTypeGivesTheDefault) {
    PlayerPrefs::SetString("text", "5");
    EXPECT_EQ(PlayerPrefs::GetInt("text", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 3), 3);
    PlayerPrefs::SetInt("text", 5); // a new type replaces the old value
    EXPECT_EQ(PlayerPrefs::GetInt("text"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("text", "d"), "d");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllAreSaved) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SaveWithoutChangeDoesNotTouchTheFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    std::filesystem::remove(File());
    PlayerPrefs::SetInt("a", 1); // same value: nothing to write
    PlayerPrefs::Save();
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PlayerPrefsTest, LeftoverTemporaryFileOfACrashedWriteIsIgnored) {
    PlayerPrefs::SetString("k", "good");
    PlayerPrefs::Save();
    const std::filesystem::path temporary = File().string() + ".tmp";
    WriteFile(temporary, "vyr-prefs 1\ns k hal"); // the write stopped here
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("k"), "good");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(PlayerPrefsTest, FailedWriteKeepsThePreviousFileAndThePendingChange) {
    vyrtest::LogCapture log;
    PlayerPrefs::SetString("k", "old");
    PlayerPrefs::Save();
    const std::string before = ReadFile(File());
    const std::filesystem::path temporary = File().string() + ".tmp";
    std::filesystem::create_directory(temporary); // the temporary file cannot be opened

    PlayerPrefs::SetString("k", "new");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Preferences not saved"));

    std::filesystem::remove(temporary);
    EXPECT_TRUE(PlayerPrefs::Save()); // still pending, so the retry writes
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("k"), "new");
}

TEST_F(PlayerPrefsTest, UnreadableFileIsKeptAsideAndLogged) {
    const std::vector<std::string> unreadable = {
        "garbage",
        "vyr-prefs 1\ni a 1\n",              // cut before its end line
        "vyr-prefs 1\ni a x\nend 1\n",       // not a number
        "vyr-prefs 1\ni a 1\nend 2\n",       // count does not match
        "vyr-prefs 1\ni a 1\ni a 2\nend 2\n" // the same key twice
    };
    for (std::size_t n = 0; n < unreadable.size(); ++n) {
        SCOPED_TRACE(unreadable[n]);
        PlayerPrefs::Close();
        WriteFile(File(), unreadable[n]);
        vyrtest::LogCapture log;
        PlayerPrefs::Open(folder.Path());
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        const std::filesystem::path aside = File().string() + ".corrupt-" + std::to_string(n + 1);
        EXPECT_EQ(ReadFile(aside), unreadable[n]);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "unreadable"));
        PlayerPrefs::SetInt("b", 1);
        PlayerPrefs::Save();
        EXPECT_EQ(ReadFile(aside), unreadable[n]); // never overwritten
    }
}

TEST(PlayerPrefsFileTest, EncodeThenDecodeIsTheSameMap) {
    const std::map<std::string, PlayerPrefsFile::Value> values = {
        {"i", 42}, {"f", 3.25f}, {"s", std::string("x y")}, {"\\s", std::string("\\x41")}};
    const auto decoded = PlayerPrefsFile::Decode(PlayerPrefsFile::Encode(values));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, values);
}

TEST(PlayerPrefsFileTest, InMemoryStoreSavesNothing) {
    PlayerPrefsFile store;
    store.Set("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.FilePath().empty());
}

} // namespace
