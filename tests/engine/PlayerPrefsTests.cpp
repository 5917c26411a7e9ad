/*
 * Checks that a key-value preference store keeps its values across a close and reopen, and gives
 * up as little as possible when its files are damaged. The fixture opens the static store on a
 * folder of its own; the tests save, change the files directly on disk, open again, and compare
 * both the values read and the bytes left behind. Two generations matter: the current file and its
 * .bak copy, which a good file becomes at the next write, while a bad one goes to a numbered
 * .corrupt name. The open store is shared static state, so loops that rebuild the folder close it
 * first.
 */
#include "engine/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TrickyTexts.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <vector>

namespace {

using engine::PlayerPrefs;
using engine::PlayerPrefsFile;

// Binary mode keeps \r\n and control bytes as they are on disk. A file that cannot be opened gives
// an empty string, because the iterator of a failed stream already equals the end iterator; a
// later test relies on that for a kept copy that need not exist.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream is a temporary, so it is flushed and closed at the end of
// the statement and the bytes are on disk before the next call opens the store.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(folder.Path()); }
    void TearDown() override { PlayerPrefs::Close(); }
    std::filesystem::path File() const { return folder.Path() / PlayerPrefsFile::FileName; }
    // Drops the values held in memory and loads from the same folder, so a check after it sees
    // what the file holds, not what was set.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(folder.Path());
    }

    // A member, so it exists before SetUp opens the store and is destroyed only after TearDown has
    // closed it.
    vyrtest::TempFolder folder;
};

TEST_F(PlayerPrefsTest, TypedValuesSurviveAReopen) {
    // Holds the bytes that would break a line-based format if written raw: the space between key
    // and value, the newline that ends an entry, \r, \t, the escape character itself and two
    // control bytes. The last two bytes are one UTF-8 letter. It serves as key and as value, so
    // both sides of the separator are covered.
    const std::string awkward = std::string("a b\\c\nd\re\tf\x01g\x7f") + "\xC3\xA9";
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int, so
    // negating that literal would not be an int expression.
    PlayerPrefs::SetInt("count", -2147483647 - 1);
    PlayerPrefs::SetFloat("speed", 0.1f);
    // The smallest positive float: a text form with a fixed number of decimals would read back as
    // 0.
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString(awkward, awkward);
    PlayerPrefs::SetString("empty", "");
    // An empty key is a key like others, not a sign of "no key".
    PlayerPrefs::SetString("", "empty key");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();

    EXPECT_EQ(PlayerPrefs::GetInt("count"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetString(awkward), awkward);
    // A stored empty text must differ from a missing key: HasKey is true, and the getter returns
    // the stored "" instead of the default it was given.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
}

TEST_F(PlayerPrefsTest, NaNIsKeptExactly) {
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    // NaN compares unequal to itself, so EXPECT_EQ could not pass here. The default of 1.0f makes
    // a lost value fail the test, since it is not NaN.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
}

TEST_F(PlayerPrefsTest, MissingKeyOrOtherTypeGivesTheDefault) {
    // Text that looks like a number is not converted: 5 is stored as a string, so the int and
    // float getters give their defaults, 7 and 1.5.
    PlayerPrefs::SetString("text", "5");
    EXPECT_EQ(PlayerPrefs::GetInt("text", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 3), 3);
    PlayerPrefs::SetInt("text", 5); // a new type replaces the old value
    EXPECT_EQ(PlayerPrefs::GetInt("text"), 5);
    // A key holds one value of one type. After SetInt the text "5" is gone, so the string getter
    // falls back to "d".
    EXPECT_EQ(PlayerPrefs::GetString("text", "d"), "d");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllAreSaved) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    // Puts both keys on disk first; without this the later check on "a" could pass although the
    // deletion was never written.
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Reopen();
    // DeleteAll counts as a change even though nothing new was set: if Save skipped it, the file
    // would still hold "b".
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SaveWithoutChangeDoesNotTouchTheFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    // Removing the file makes a write visible: had the second Save written anything, the file
    // would be back.
    std::filesystem::remove(File());
    PlayerPrefs::SetInt("a", 1); // same value: nothing to write
    PlayerPrefs::Save();
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PlayerPrefsTest, LeftoverTemporaryFileOfACrashedWriteIsIgnored) {
    PlayerPrefs::SetString("k", "good");
    PlayerPrefs::Save();
    // The store writes to a temporary name beside the file, so a crash can leave a half-written
    // one there. Such a leftover must neither be read nor stay.
    const std::filesystem::path temporary = File().string() + ".tmp";
    WriteFile(temporary, "vyr-prefs 1\ns k hal"); // the write stopped here
    const std::filesystem::path backupTemporary = File().string() + ".bak.tmp";
    WriteFile(backupTemporary, "vyr-prefs 1\ns k hal"); // or while the backup was made
    // Nothing is pending at this point, so "good" can come only from the real file; the leftovers
    // hold a cut value, "hal".
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("k"), "good");
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_FALSE(std::filesystem::exists(backupTemporary));
}

// A good file as this store writes it: the save game, a counter, a setting.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    // Appends to the last name itself, where the / operator would start a new path component below
    // it. Applied twice it gives names such as file.bak.corrupt-1.
    return file.string() + suffix;
}

// The format in full: a header with a version number, then one line per value with a type letter
// (i, s or f), the key and the text, and a last line with the number of values. The count lets the
// load notice a file that was cut off between two lines.
const std::string goodFile = "vyr-prefs 1\n"
                             "i LaunchCount 7\n"
                             "s Poziupw PROGRESS\n"
                             "f Volume 0.5\n"
                             "end 3\n";

TEST_F(PlayerPrefsTest, FailedWriteKeepsThePreviousFileAndThePendingChange) {
    vyrtest::LogCapture log;
    const std::filesystem::path data = folder.Path() / "data";
    // Opens a second place while the fixture's store is still open; the new one takes over. The
    // folder does not exist yet, and the first Save is expected to succeed all the same.
    PlayerPrefs::Open(data);
    PlayerPrefs::SetString("k", "old");
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = ReadFile(data / PlayerPrefsFile::FileName);
    std::filesystem::rename(data, folder.Path() / "moved");
    // With a plain file at the folder's path, creating anything below it fails, whatever rights
    // the user running the test has.
    WriteFile(data, "a file where the data folder was"); // nothing can be written in it

    PlayerPrefs::SetString("k", "new");
    EXPECT_FALSE(PlayerPrefs::Save());
    // A failed Save must keep the change marked as pending, otherwise the retry below would find
    // nothing to write and "new" would be lost.
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Preferences not saved"));

    std::filesystem::remove(data);
    std::filesystem::rename(folder.Path() / "moved", data);
    // Compared byte for byte: the failed attempt left the earlier file as it was.
    EXPECT_EQ(ReadFile(data / PlayerPrefsFile::FileName), before);
    EXPECT_TRUE(PlayerPrefs::Save()); // still pending, so the retry writes
    // Opening the same folder again loads from disk, so "new" is shown to have been written and
    // not just remembered.
    PlayerPrefs::Open(data);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "new");
}

// A folder where the write puts its temporary file or the backup is moved to a numbered name of its own
// and the save goes on, at once and in every later save.
TEST_F(PlayerPrefsTest, AFolderInTheWayIsSetAsideAndTheSaveGoesOn) {
    // The three names a save needs beside the file itself: its own temporary, the backup, and the
    // backup's temporary.
    for (const char* inTheWay : {".tmp", ".bak", ".bak.tmp"}) {
        SCOPED_TRACE(inTheWay);
        PlayerPrefs::Close();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        PlayerPrefs::Open(folder.Path());
        PlayerPrefs::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        const std::filesystem::path blocked = WithSuffix(File(), inTheWay);
        // After a single save there may be nothing at this name; remove then just returns false.
        // If there is a file, it has to go before a folder can take its place.
        std::filesystem::remove(blocked);
        // The folder is not empty, so a simple remove or a rename over it would fail. Its content
        // also shows later that it was moved whole.
        std::filesystem::create_directories(blocked / "inside");
        // The first number is taken, so the folder has to go to .aside-2 and this file must keep
        // its text.
        WriteFile(WithSuffix(blocked, ".aside-1"), "an earlier one");
        const vyrtest::LogCapture log;
        // The save of 2 meets the folder and has to move it; the save of 3 finds the name free
        // again. Both must succeed.
        for (const int value : {2, 3}) {
            PlayerPrefs::SetInt("a", value);
            EXPECT_TRUE(PlayerPrefs::Save());
        }
        EXPECT_TRUE(std::filesystem::is_directory(WithSuffix(blocked, ".aside-2") / "inside"));
        EXPECT_EQ(ReadFile(WithSuffix(blocked, ".aside-1")), "an earlier one");
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
        // The file went through 1, 2 and 3, so the backup holds the generation before the last, 2.
        // That proves that backups are made again after the folder was moved.
        EXPECT_NE(ReadFile(WithSuffix(File(), ".bak")).find("i a 2\n"), std::string::npos);
    }
}

// What the load found is kept for the player: the kind of damage, where the values came from, and where
// the damaged copies went.
TEST_F(PlayerPrefsTest, TheLoadReportsEachKindOfDamage) {
    struct Case {
        const char* kind;
        std::function<void(const std::filesystem::path&)> damage;
        const char* problem;
        // False for the deleted case alone: there are no bytes left to keep.
        bool keptAside;
    };
    const std::vector<Case> cases{
        {"garbage", [](const std::filesystem::path& p) { WriteFile(p, "garbage"); },
         "is not a preferences file", true},
        {"empty", [](const std::filesystem::path& p) { WriteFile(p, ""); }, "is empty", true},
        {"deleted", [](const std::filesystem::path& p) { std::filesystem::remove(p); }, "is missing", false},
        {"folder",
         [](const std::filesystem::path& p) {
             // A directory cannot be created while a file has that name.
             std::filesystem::remove(p);
             std::filesystem::create_directory(p);
         },
         "is a folder", true},
    };
    for (const Case& c : cases) {
        // Each damage is applied once to the file and once to the backup, with the other
        // generation left good, which makes eight rounds.
        for (const bool backup : {false, true}) {
            SCOPED_TRACE(std::string(c.kind) + (backup ? " backup" : " file"));
            PlayerPrefs::Close();
            std::filesystem::remove_all(folder.Path());
            std::filesystem::create_directories(folder.Path());
            // Both generations hold the same text, so LaunchCount is 7 whichever is read, and
            // fromBackup tells which one it was.
            WriteFile(File(), goodFile);
            WriteFile(WithSuffix(File(), ".bak"), goodFile);
            const std::filesystem::path damaged = backup ? WithSuffix(File(), ".bak") : File();
            c.damage(damaged);
            const vyrtest::LogCapture log;
            PlayerPrefs::Open(folder.Path());
            const PlayerPrefsFile::LoadReport& report = PlayerPrefs::Loaded();
            EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), 7) << "the other generation is used";
            EXPECT_EQ(report.fromBackup, !backup);
            // A missing backup is normal, as a store saved only once has none, so it is reported
            // as no problem. The deleted case therefore expects "is missing" when the file is gone
            // but "" when the backup is gone; the other kinds expect the same text for both.
            EXPECT_EQ(backup ? report.backupProblem : report.fileProblem,
                      backup && !c.keptAside ? "" : c.problem);
            EXPECT_EQ(report.keptAside.size(), c.keptAside ? 1u : 0u);
            if (c.keptAside) {
                EXPECT_EQ(report.keptAside.front(), WithSuffix(damaged, ".corrupt-1"));
                // The copy is there right after Open, before any save.
                EXPECT_TRUE(std::filesystem::exists(WithSuffix(damaged, ".corrupt-1")));
            }
        }
    }
}

TEST_F(PlayerPrefsTest, EveryWriteKeepsThePreviousFileAsTheBackup) {
    PlayerPrefs::SetInt("generation", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string first = ReadFile(File());
    // The first save has no earlier generation to copy.
    EXPECT_FALSE(std::filesystem::exists(WithSuffix(File(), ".bak"))) << "nothing to keep before the first";
    PlayerPrefs::SetInt("generation", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The backup is the earlier file byte for byte, not a new encoding of the values.
    EXPECT_EQ(ReadFile(WithSuffix(File(), ".bak")), first);
    const std::string second = ReadFile(File());
    PlayerPrefs::SetInt("generation", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(WithSuffix(File(), ".bak")), second);
    EXPECT_FALSE(std::filesystem::exists(WithSuffix(File(), ".bak.tmp")));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("generation"), 3);
}

// Each damage: the file as found, what reads from it, and whether an error is logged.
struct Damage {
    const char* name;
    std::string text;
    std::map<std::string, PlayerPrefsFile::Value> values;
    // Also decides where the file goes at the next write: a file that logs nothing counts as good
    // and becomes .bak, one that logs becomes .corrupt-1.
    bool logged;
};

const std::vector<Damage>& Damages() {
    // What goodFile holds; most damage costs nothing of it.
    const std::map<std::string, PlayerPrefsFile::Value> whole = {
        {"LaunchCount", 7}, {"Poziupw", std::string("PROGRESS")}, {"Volume", 0.5f}};
    // Built once, on the first call, so the returned reference stays valid. In "a key twice" the
    // first value, 7, wins, and "end 4" matches its four entry lines, so the repeat is the only
    // fault; in "a wrong count" the same "end 4" stands after three. Extra, after the end line, is
    // not in the expected map: reading stops counting there.
    static const std::vector<Damage> damages = {
        {"CRLF line ends",
         "vyr-prefs 1\r\ni LaunchCount 7\r\ns Poziupw PROGRESS\r\nf Volume 0.5\r\nend 3\r\n", whole, false},
        {"a bad integer",
         "vyr-prefs 1\ni LaunchCount seven\ns Poziupw PROGRESS\nf Volume 0.5\nend 3\n",
         {{"Poziupw", std::string("PROGRESS")}, {"Volume", 0.5f}},
         true},
        {"a line of another tool",
         "vyr-prefs 1\ni LaunchCount 7\n# edited by hand\ns Poziupw PROGRESS\nf Volume 0.5\nend 3\n", whole,
         true},
        {"no end line", "vyr-prefs 1\ni LaunchCount 7\ns Poziupw PROGRESS\nf Volume 0.5\n", whole, true},
        {"cut off inside a line",
         "vyr-prefs 1\ni LaunchCount 7\ns Poziupw PROGRESS\nf Volu",
         {{"LaunchCount", 7}, {"Poziupw", std::string("PROGRESS")}},
         true},
        {"a wrong count", "vyr-prefs 1\ni LaunchCount 7\ns Poziupw PROGRESS\nf Volume 0.5\nend 4\n", whole,
         true},
        {"a key twice",
         "vyr-prefs 1\ni LaunchCount 7\ni LaunchCount 8\ns Poziupw PROGRESS\nf Volume 0.5\nend 4\n", whole,
         true},
        {"text after the end",
         "vyr-prefs 1\ni LaunchCount 7\ns Poziupw PROGRESS\nf Volume 0.5\nend 3\ni Extra 1\n", whole, true},
    };
    return damages;
}

// Gathers the keys that exist into a map that can be compared whole. Each known key needs the
// getter of its own type, because another one would return a default. Missing keys are left out,
// so the comparison also shows that nothing extra, such as Extra, was loaded.
std::map<std::string, PlayerPrefsFile::Value> ReadBack(const std::vector<std::string>& keys) {
    std::map<std::string, PlayerPrefsFile::Value> values;
    for (const std::string& key : keys) {
        if (PlayerPrefs::HasKey(key)) {
            if (key == "LaunchCount") {
                values.emplace(key, PlayerPrefs::GetInt(key));
            } else if (key == "Volume") {
                values.emplace(key, PlayerPrefs::GetFloat(key));
            } else {
                values.emplace(key, PlayerPrefs::GetString(key));
            }
        }
    }
    return values;
}

TEST_F(PlayerPrefsTest, ADamagedLineLosesOnlyThatLine) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        PlayerPrefs::Close();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        // No backup is written here, so a lost value stays lost and the map shows what the damaged
        // file alone gives.
        WriteFile(File(), damage.text);
        vyrtest::LogCapture log;
        PlayerPrefs::Open(folder.Path());
        EXPECT_EQ(ReadBack({"LaunchCount", "Poziupw", "Volume", "Extra"}), damage.values);
        EXPECT_EQ(log.Lines().size() != 0, damage.logged);

        // The file as it was stays on disk until it is first rewritten, then it is kept aside (a good
        // file becomes the backup).
        EXPECT_EQ(ReadFile(File()), damage.text);
        // 8 differs from what any of these files gives (7, or no value for the bad integer), so
        // there is a change and Save has to write.
        PlayerPrefs::SetInt("LaunchCount", 8);
        ASSERT_TRUE(PlayerPrefs::Save());
        const std::filesystem::path kept = WithSuffix(File(), damage.logged ? ".corrupt-1" : ".bak");
        EXPECT_EQ(ReadFile(kept), damage.text);
        Reopen();
        // The rewrite carries over the values that were read from the damaged file, not just the
        // one set afterwards.
        EXPECT_EQ(PlayerPrefs::GetString("Poziupw"), "PROGRESS");
        EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), 8);
    }
}

TEST_F(PlayerPrefsTest, AnUnreadableOrMissingFileFallsBackToTheBackup) {
    // "empty" and "removed" have the same text, so the name decides below whether the file is
    // written at all.
    const std::vector<std::pair<const char*, std::string>> unreadable = {
        {"garbage", "garbage\n"},
        {"empty", ""},
        {"another format", "<prefs><LaunchCount>7</LaunchCount></prefs>"},
        {"removed", ""},
    };
    for (const auto& [name, text] : unreadable) {
        SCOPED_TRACE(name);
        PlayerPrefs::Close();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        WriteFile(WithSuffix(File(), ".bak"), goodFile);
        // Wrapped in a std::string to compare the characters; comparing the two pointers would
        // compare addresses.
        if (std::string(name) != "removed") {
            WriteFile(File(), text);
        }
        vyrtest::LogCapture log;
        PlayerPrefs::Open(folder.Path());
        EXPECT_EQ(PlayerPrefs::GetString("Poziupw"), "PROGRESS");
        EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), 7);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "its backup")) << "the fallback is logged";

        PlayerPrefs::SetInt("LaunchCount", 8);
        ASSERT_TRUE(PlayerPrefs::Save());
        // An unreadable file must not move into .bak at this write, or the only good copy would be
        // replaced by garbage.
        EXPECT_EQ(ReadFile(WithSuffix(File(), ".bak")), goodFile) << "the backup stays the last good file";
        if (std::string(name) != "removed") {
            EXPECT_EQ(ReadFile(WithSuffix(File(), ".corrupt-1")), text);
        }
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), 8);
        EXPECT_EQ(PlayerPrefs::GetString("Poziupw"), "PROGRESS");
    }
}

TEST_F(PlayerPrefsTest, ADamagedFileTakesWhatItLostFromTheBackup) {
    PlayerPrefs::Close();
    WriteFile(WithSuffix(File(), ".bak"), goodFile);
    // The newer file was cut off inside the save game's line.
    WriteFile(File(), "vyr-prefs 1\ni LaunchCount 8\ns Poziupw PROG");
    vyrtest::LogCapture log;
    PlayerPrefs::Open(folder.Path());
    // The values are merged key by key. LaunchCount is whole in the file, so its newer 8 beats the
    // backup's 7. The Poziupw line has no line end and counts as cut, so PROG is dropped for
    // PROGRESS. Volume was never reached and also comes from the backup.
    EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), 8);
    EXPECT_EQ(PlayerPrefs::GetString("Poziupw"), "PROGRESS")
        << "the save game is the backup's, not a cut one";
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "taken from its backup"));
}

TEST_F(PlayerPrefsTest, BothUnreadableStartsFreshAndKeepsBoth) {
    PlayerPrefs::Close();
    WriteFile(File(), "garbage one");
    WriteFile(WithSuffix(File(), ".bak"), "garbage two");
    vyrtest::LogCapture log;
    PlayerPrefs::Open(folder.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("LaunchCount"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no readable backup"));
    // Three saves let two good files pass through .bak after the garbage, so the kept copies are
    // shown to survive later writes and not just the first.
    for (int launch = 1; launch <= 3; ++launch) {
        PlayerPrefs::SetInt("LaunchCount", launch);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    EXPECT_EQ(ReadFile(WithSuffix(File(), ".corrupt-1")), "garbage one");
    EXPECT_EQ(ReadFile(WithSuffix(File(), ".bak.corrupt-1")), "garbage two");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), 3);
}

// A file whose lines all read may still hold a value its owner cannot use: marked damaged, it is kept
// aside instead of replacing a backup that may hold the good value; the backup reads as it is on disk.
TEST_F(PlayerPrefsTest, AFileMarkedDamagedNeverBecomesTheBackup) {
    for (const bool backupToo : {false, true}) {
        SCOPED_TRACE(backupToo ? "the backup marked too" : "only the file marked");
        PlayerPrefs::Close();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        PlayerPrefs::Open(folder.Path());
        PlayerPrefs::SetString("save", "good");
        ASSERT_TRUE(PlayerPrefs::Save());
        // The second save turns the file with "good" into the backup, which leaves "damaged" in
        // the file and "good" in .bak.
        PlayerPrefs::SetString("save", "damaged");
        ASSERT_TRUE(PlayerPrefs::Save());
        Reopen();
        EXPECT_EQ(PlayerPrefs::FilePath(), File());
        EXPECT_EQ(PlayerPrefs::BackupString("save"), std::optional<std::string>("good"));
        // A missing key gives nullopt, which a caller can tell from a stored empty text.
        EXPECT_EQ(PlayerPrefs::BackupString("other"), std::nullopt);
        // The name the next kept copy would get; nothing has been set aside yet, so the number is
        // 1.
        EXPECT_EQ(PlayerPrefsFile::AsidePath(File()), WithSuffix(File(), ".corrupt-1"));
        const vyrtest::LogCapture log;
        PlayerPrefs::MarkFileDamaged();
        if (backupToo) {
            PlayerPrefs::MarkBackupDamaged();
        }
        // The first write moves the marked file to .corrupt-1 and leaves .bak alone, so "good"
        // stays. The second finds a good file, "mended", which becomes the backup; the old .bak is
        // replaced then, after being kept aside if it was marked.
        for (const char* value : {"mended", "later"}) {
            PlayerPrefs::SetString("save", value);
            ASSERT_TRUE(PlayerPrefs::Save());
            if (std::string(value) == "mended") {
                EXPECT_EQ(PlayerPrefs::BackupString("save"), std::optional<std::string>("good"))
                    << "the first write keeps the backup";
            }
        }
        EXPECT_NE(ReadFile(WithSuffix(File(), ".corrupt-1")).find("s save damaged\n"), std::string::npos);
        EXPECT_EQ(PlayerPrefs::BackupString("save"), std::optional<std::string>("mended"));
        const std::string keptBackup = ReadFile(WithSuffix(File(), ".bak.corrupt-1"));
        // With only the file marked there is no .bak.corrupt-1, ReadFile returns "" and the search
        // finds nothing, which matches backupToo being false.
        EXPECT_EQ(keptBackup.find("s save good\n") != std::string::npos, backupToo)
            << "a backup marked damaged is kept aside before it is replaced";
    }
}

TEST_F(PlayerPrefsTest, AKeptFileIsNeverOverwritten) {
    PlayerPrefs::Close();
    WriteFile(WithSuffix(File(), ".corrupt-1"), "older");
    WriteFile(File(), "garbage");
    const vyrtest::LogCapture log;
    PlayerPrefs::Open(folder.Path());
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(WithSuffix(File(), ".corrupt-1")), "older");
    // The number moves on to the first free one, so both copies remain.
    EXPECT_EQ(ReadFile(WithSuffix(File(), ".corrupt-2")), "garbage");
}

TEST_F(PlayerPrefsTest, WhatCannotBeLinkedIsMovedAside) {
    PlayerPrefs::Close();
    std::filesystem::create_directory(File()); // a folder has no second name
    // Content inside shows that the folder is moved with what it holds, and not replaced by an
    // empty one.
    WriteFile(File() / "inside", "x");
    const vyrtest::LogCapture log;
    PlayerPrefs::Open(folder.Path());
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(ReadFile(WithSuffix(File(), ".corrupt-1") / "inside"), "x");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST(PlayerPrefsFileTest, EncodeThenDecodeIsTheSameMap) {
    // The last pair already looks escaped: a backslash and an s as key, \x41 as text. Unless the
    // backslash itself is escaped, they would decode to a space and to the letter A.
    const std::map<std::string, PlayerPrefsFile::Value> values = {
        {"i", 42}, {"f", 3.25f}, {"s", std::string("x y")}, {"\\s", std::string("\\x41")}};
    const auto decoded = PlayerPrefsFile::Decode(PlayerPrefsFile::Encode(values));
    // An assertion, because the result is dereferenced in the next lines.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->values, values);
    EXPECT_TRUE(decoded->problems.empty());
}

TEST(PlayerPrefsFileTest, InMemoryStoreSavesNothing) {
    // Built without a path, the store has nowhere to write; Save still reports success, so callers
    // need no special case.
    PlayerPrefsFile store;
    store.Set("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.FilePath().empty());
}

// Each byte the way the store always wrote it, one at a time.
std::string EscapedByteByByte(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // char may be signed, and then 0xC3 would be negative: it would count as below 0x20 and
        // give a negative index into hex.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == ' ') {
            out += "\\s";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            // The named escapes have to be tested before the range check, because \n, \r and \t
            // are below 0x20 too and would come out as \x0A, \x0D and \x09.
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            // High half first, always two digits: 0x01 gives 0 and 1, 0x7F gives 7 and F.
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

TEST(PlayerPrefsFileTest, EncodeWritesEveryTextAsEscapedByteByByte) {
    // The expected text is spelled out by hand, so the format is pinned without help from the
    // function above. The two UTF-8 bytes pass through unescaped.
    EXPECT_EQ(PlayerPrefsFile::Encode({{"a b", std::string("x\\y\x01\x7F\xC3\xA9")}}),
              "vyr-prefs 1\ns a\\sb x\\\\y\\x01\\x7F\xC3\xA9\nend 1\n");
    for (const std::string& text : vyrtest::TrickyTexts()) {
        // The prefix gives a key that is not empty even where the text is.
        const std::string key = "k" + text;
        ASSERT_EQ(PlayerPrefsFile::Encode({{key, text}}),
                  "vyr-prefs 1\ns " + EscapedByteByByte(key) + " " + EscapedByteByByte(text) + "\nend 1\n");
    }
}

} // namespace
