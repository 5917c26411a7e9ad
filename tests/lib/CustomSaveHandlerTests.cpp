/*
 * Stores values, saves them and checks what a second store reads back, with preferences kept in a
 * temporary folder. A store holds its values as texts in a dictionary; Save turns a changed
 * dictionary into XML, gzip, AES and Base64 under one preferences entry, and Initialize undoes
 * these steps. The stores share that entry and the static key in DeviceStorage, so a store must be
 * initialised before a test encodes or decodes the entry by hand. Text that cannot be read in full
 * is copied to a numbered side entry before it is overwritten.
 */
#include "TestRecords.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "lib/CustomSaveHandler.h"
#include "lib/DeviceStorage.h"
#include "lib/TextFormat.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using vyr::Bytes;
using vyr::CustomSaveHandler;
using vyr::DateTime;
using vyr::DateTimeKind;
using vyr::DeviceStorage;
using vyr::SerializationExtensions;
using SaveData = CustomSaveHandler::SaveData;

class CustomSaveHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(folder.Path()); }
    void TearDown() override {
        PlayerPrefs::Close();
        // The key is static and would outlast the fixture, so a later test could pass with a key
        // it had not loaded itself.
        DeviceStorage::encryption.reset();
    }

    static vyr::SaveGameKeySettings Settings() { return vyr::SaveGameKeySettings::Load(VYR_CONTENT_DIR); }

    // A store component as the application scene holds it, not yet initialised.
    static CustomSaveHandler* AddStore() {
        return &engine::GameObject::Create("SaveGame").AddComponent<CustomSaveHandler>();
    }

    static CustomSaveHandler* NewStore() {
        CustomSaveHandler* store = AddStore();
        // The settings have to be in place first, since Initialize loads the key from them and
        // then reads the stored save game with it. A further call gives a new store on the same
        // entry, much like a restart of the application.
        store->ApplyKeySettings(Settings());
        store->Initialize(nullptr);
        return store;
    }

    // The raw text of the entry. Tests overwrite it with a marker behind the store's back to find
    // out whether a later call wrote.
    static std::string Stored() { return PlayerPrefs::GetString("Poziupw"); }

    // The stored save game taken apart by hand: Base64, AES, gzip, XML.
    static Bytes StoredXml() {
        const Bytes cipher = SerializationExtensions::FromStringBase64(Stored());
        Bytes xml;
        // The optional key is dereferenced here, so the test must have initialised a store with a
        // valid key before.
        vyr::ZipUtility::UnzipStream(xml, vyr::AESEncryptor::Decrypt(cipher, &*DeviceStorage::encryption));
        return xml;
    }

    static void StoreEncoded(const Bytes& xml) {
        // ZipStream packs its argument in place, hence the copy. The steps mirror StoredXml in
        // reverse and let a test plant XML that a store would not write itself; they need a loaded
        // key too.
        Bytes bytes = xml;
        vyr::ZipUtility::ZipStream(bytes, 2048);
        PlayerPrefs::SetString("Poziupw", SerializationExtensions::ToStringBase64(
                                              vyr::AESEncryptor::Encrypt(bytes, *DeviceStorage::encryption)));
    }

    vyrtest::TempFolder folder;
    engine::World world;
};

TEST_F(CustomSaveHandlerTest, TheKeySettingsInContentHoldAValidKey) {
    const vyr::SaveGameKeySettings settings = Settings();
    EXPECT_EQ(settings.SaveKey, "LostLedger");
    // 92 Base64 characters are 23 groups of four, which stand for 67 to 69 bytes.
    EXPECT_EQ(settings.AppKey.size(), 92u);
    EXPECT_TRUE(DeviceStorage::LoadData(settings.AppKey, settings.SaveKey));
}

// One value of each supported kind goes through the whole chain, first checked in the raw XML and
// then through a store that has only the saved text to go by.
TEST_F(CustomSaveHandlerTest, FullSaveGameRoundTrip) {
    const DateTime online = DateTime::FromParts(2025, 6, 1, 12, 30, 0, DateTimeKind::Utc, 4321);
    {
        auto store = NewStore();
        store->SetString("LastAppVersion", "1.15.2");
        store->SetInt("Runs", -7);
        store->SetFloat("volume", 0.1f);
        store->SetBool("CanUseCollection", true);
        store->WriteTimestamp("lastTimeOnline", online);
        store->SetObject("PlayerState", vyrtest::Spot{"player", 12});
        store->Save();
    }
    const Bytes xml = StoredXml();
    // Three bytes of the UTF-8 byte order mark and the twelve characters of the root tag make the
    // 15 compared here.
    EXPECT_EQ(std::string(xml.begin(), xml.begin() + 15), "\xEF\xBB\xBF<dictionary>");

    auto store = NewStore();
    EXPECT_EQ(store->GetString("LastAppVersion", ""), "1.15.2");
    EXPECT_EQ(store->GetInt("Runs", 0), -7);
    // Compared exactly: the stored text must carry enough digits to give the same float back.
    EXPECT_EQ(store->GetFloat("volume", 0), 0.1f);
    EXPECT_TRUE(store->GetBool("CanUseCollection", false));
    const DateTime read = store->ReadTimestamp("lastTimeOnline", DateTime());
    EXPECT_EQ(read, online);
    EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(store->GetObject<vyrtest::Spot>("PlayerState"), (vyrtest::Spot{"player", 12}));
    // An object lives in the same dictionary as the strings, as Base64 text under its key, so
    // GetString returns its encoded form.
    EXPECT_EQ(store->GetString("PlayerState", "").substr(0, 4), "77u/");
    // Reading must not count as a change, or a mere start and Save would rewrite the entry.
    EXPECT_FALSE(store->HasChanges());
}

TEST_F(CustomSaveHandlerTest, TimestampIsTheDecimalBinaryFormWithTheUtcBit) {
    auto store = NewStore();
    const DateTime time(638000000000000000, DateTimeKind::Utc);
    store->WriteTimestamp("t", time);
    // The ticks fit below bit 62, so setting that bit for UTC leaves them intact, and the whole
    // number is stored in decimal.
    EXPECT_EQ(store->GetString("t", ""), std::to_string(638000000000000000 | (std::int64_t{1} << 62)));
}

TEST_F(CustomSaveHandlerTest, LocalAndUnspecifiedTimestampsKeepTheirInstantAndKind) {
    // A fixed offset of minus five hours makes local time differ from UTC on whatever machine runs
    // the test.
    DateTime::SetOffsetProvider([](std::int64_t) { return -5 * 3600 * DateTime::TicksPerSecond; });
    auto store = NewStore();
    const DateTime utc = DateTime::FromParts(2025, 1, 2, 3, 0, 0, DateTimeKind::Utc);
    for (const DateTime& time : {utc.ToLocalTime(), DateTime(utc.Ticks(), DateTimeKind::Unspecified)}) {
        store->WriteTimestamp("t", time);
        const DateTime read = store->ReadTimestamp("t", DateTime());
        EXPECT_EQ(read, time);
        // Comparing the instants catches a lost kind: a local time that came back as UTC with the
        // same ticks would be five hours off.
        EXPECT_EQ(read.ToUniversalTime(), time.ToUniversalTime());
    }
    // The provider is static, so it is taken out again before other tests work with local times.
    DateTime::SetOffsetProvider({});
}

TEST_F(CustomSaveHandlerTest, SaveWritesOnlyAfterAChange) {
    auto store = NewStore();
    store->SetString("a", "1");
    store->Save();
    // If the next Save wrote, it would replace this marker; its survival shows that an unchanged
    // dictionary is not encoded again.
    PlayerPrefs::SetString("Poziupw", "marker");
    store->Save();
    EXPECT_EQ(Stored(), "marker");
    store->SetString("a", "1"); // the same text: no change, no encoding
    EXPECT_FALSE(store->HasChanges());
    store->Save();
    EXPECT_EQ(Stored(), "marker");
    store->SetString("a", "2");
    store->Save();
    EXPECT_NE(Stored(), "marker");
}

TEST_F(CustomSaveHandlerTest, DeleteKeyWritesAtOnceOnlyForAPresentKey) {
    auto store = NewStore();
    store->SetString("a", "1");
    store->Save();
    PlayerPrefs::SetString("Poziupw", "marker");
    store->DeleteKey("missing");
    EXPECT_EQ(Stored(), "marker");
    // No Save follows: DeleteKey stores the result itself, which the marker's disappearance and
    // the new store both confirm. The absent key above left the marker alone.
    store->DeleteKey("a");
    EXPECT_NE(Stored(), "marker");
    EXPECT_FALSE(NewStore()->HasKey("a"));
}

TEST_F(CustomSaveHandlerTest, DeleteAllStoresAnEmptyDictionary) {
    auto store = NewStore();
    store->SetString("a", "1");
    store->Save();
    // Writes at once as well. What is stored is a valid save game without entries, not an absent
    // or empty entry.
    store->DeleteAll();
    const Bytes xml = StoredXml();
    EXPECT_EQ(std::string(xml.begin(), xml.end()), "\xEF\xBB\xBF<dictionary />");
    EXPECT_FALSE(NewStore()->HasKey("a"));
}

TEST_F(CustomSaveHandlerTest, CountersBooleansAndNumberTexts) {
    auto store = NewStore();
    // The second argument is the value to start from when the key is absent: 5 + 1 = 6, which is
    // also stored.
    EXPECT_EQ(store->IncrementCounter("GameCount", 5), 6);
    EXPECT_EQ(store->GetInt("GameCount", 0), 6);
    EXPECT_EQ(store->IncrementCounter("LaunchCount", 0), 1);
    store->SetInt("Runs", 2147483647);
    EXPECT_EQ(store->IncrementCounter("Runs", 0), -2147483647 - 1); // wraps, as the format's reference

    // Just "0" and "1" decide the result. The text "2" is tried with both defaults to show that it
    // gives the default and does not count as true.
    struct BoolCase {
        const char* stored;
        bool defaultValue;
        bool expected;
    };
    for (const BoolCase& c :
         {BoolCase{"0", true, false}, BoolCase{"1", false, true}, BoolCase{"2", true, true},
          BoolCase{"2", false, false}, BoolCase{"x", true, true}}) {
        store->SetString("flag", c.stored);
        EXPECT_EQ(store->GetBool("flag", c.defaultValue), c.expected) << c.stored;
    }
    EXPECT_TRUE(store->GetBool("missing", true));

    // 2147483648 is one above the largest int and is refused, not wrapped. Blanks around a number
    // are accepted, as " 42 " shows below.
    for (const char* bad : {"", "abc", "1.5", "2147483648", "1,5"}) {
        store->SetString("n", bad);
        EXPECT_EQ(store->GetInt("n", 9), 9) << bad;
    }
    store->SetString("n", " 42 ");
    EXPECT_EQ(store->GetInt("n", 9), 42);
    // "1.5" is left out here because it is a valid float; a comma is not accepted as a decimal
    // mark.
    for (const char* bad : {"", "abc", "1,5"}) {
        store->SetString("f", bad);
        EXPECT_EQ(store->GetFloat("f", 2.5f), 2.5f) << bad;
    }
    EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
}

TEST_F(CustomSaveHandlerTest, NumbersAreStoredInTheInvariantFormWhateverTheDisplayCulture) {
    const vyr::Culture previous = vyr::TextFormat::Display();
    // With these separators a number formatted for display would look different from "1234.5", and
    // a save game could then not be read after a change of language.
    vyr::TextFormat::SetDisplayCulture(vyr::Culture{".", ",", "-", "%"});
    auto store = NewStore();
    store->SetFloat("f", 1234.5f);
    // The smallest normal float, which needs both an exponent and full precision in its text.
    store->SetFloat("tiny", 1.17549435e-38f);
    EXPECT_EQ(store->GetString("f", ""), "1234.5");
    EXPECT_EQ(store->GetFloat("f", 0), 1234.5f);
    EXPECT_EQ(store->GetFloat("tiny", 0), 1.17549435e-38f);
    // The display culture is shared by the whole process, so it is put back for the tests that
    // follow.
    vyr::TextFormat::SetDisplayCulture(previous);
}

TEST_F(CustomSaveHandlerTest, TimestampFailures) {
    auto store = NewStore();
    const DateTime fallback(5, DateTimeKind::Utc);
    EXPECT_EQ(store->ReadTimestamp("missing", fallback), fallback);
    // Zero is a readable number but does not count as a time, so the fallback is returned. Text
    // that is no number throws instead, unlike in GetInt and GetFloat.
    store->SetString("t", "0");
    EXPECT_EQ(store->ReadTimestamp("t", fallback), fallback);
    store->SetString("t", "yesterday");
    EXPECT_THROW(store->ReadTimestamp("t", fallback), std::invalid_argument);
}

TEST_F(CustomSaveHandlerTest, ObjectsMissingOrUnreadableGiveTheDefault) {
    auto store = NewStore();
    EXPECT_FALSE(store->GetObject<vyrtest::Spot>("missing"));
    vyrtest::Spot spot{"x", 1};
    store->GetObject("missing", spot, vyrtest::Spot{"default", 2});
    EXPECT_EQ(spot, (vyrtest::Spot{"default", 2}));
    store->SetString("bad", "!!!");
    EXPECT_FALSE(store->GetObject<vyrtest::Spot>("bad"));
    // Filled beforehand, so finding it empty afterwards proves that the failed read reset it.
    std::optional<vyrtest::Spot> out = vyrtest::Spot{};
    store->GetObject("bad", out);
    EXPECT_FALSE(out);
    // Well-formed Base64 of another type: decoding succeeds as far as the XML, yet the content
    // does not fit Spot and the default is used.
    store->SetString("other",
                     SerializationExtensions::SerializeToBase64(vyrtest::BaseState{}, false, nullptr));
    store->GetObject("other", spot, vyrtest::Spot{"default", 3});
    EXPECT_EQ(spot, (vyrtest::Spot{"default", 3}));
}

TEST_F(CustomSaveHandlerTest, ObjectThatCannotBeWrittenKeepsTheStoredOne) {
    auto store = NewStore();
    store->SetObject("spot", vyrtest::Spot{"good", 1});
    vyrtest::LogCapture log;
    vyrtest::StageState unwritable;
    unwritable.kind = static_cast<vyrtest::Kind>(9); // a kind without a name
    // Writing fails before the dictionary is touched: the error is logged, no exception reaches
    // the caller, and the earlier Spot stays under the key.
    store->SetObject("spot", unwritable);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[VYR]: Could not save Object to spot \nException: "));
    EXPECT_EQ(store->GetObject<vyrtest::Spot>("spot"), (vyrtest::Spot{"good", 1}));
}

// An empty entry is treated like having no save game. The dictionary exists and is unchanged, so
// Save leaves the entry as it is, and nothing is logged.
TEST_F(CustomSaveHandlerTest, EmptyStoredValueGivesAnEmptySaveGameAndNoWrite) {
    PlayerPrefs::SetString("Poziupw", "");
    vyrtest::LogCapture log;
    auto store = NewStore();
    ASSERT_NE(store->Data(), nullptr);
    EXPECT_TRUE(store->Data()->empty());
    store->Save();
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CustomSaveHandlerTest, UnreadableSaveGameIsBackedUpBeforeItIsReplaced) {
    // The first text is not Base64; the other two are, but what they hold is not a save game.
    const char* unreadable[] = {"not base64 at all", "AAAA", "QUJDREVGR0hJSktMTU5PUA=="};
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        // Removes the side entry of the previous text too, so that the numbering starts at 1 for
        // each.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("Poziupw", text);
        vyrtest::LogCapture log;
        auto store = NewStore();
        EXPECT_TRUE(store->Data()->empty());
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "could not be read"));
        EXPECT_EQ(Stored(), text); // nothing is written on reading
        store->SetString("fresh", "1");
        // The first write after a failed read copies the old text to the side entry before
        // replacing it, and the log names that entry.
        store->Save();
        EXPECT_EQ(PlayerPrefs::GetString("Poziupw.unreadable-1"), text);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Poziupw.unreadable-1"));
        EXPECT_EQ(NewStore()->GetString("fresh", ""), "1");
    }
}

TEST_F(CustomSaveHandlerTest, ASecondUnreadableSaveGameDoesNotReplaceTheFirstBackup) {
    PlayerPrefs::SetString("Poziupw.unreadable-1", "older");
    PlayerPrefs::SetString("Poziupw", "broken");
    vyrtest::LogCapture log;
    auto store = NewStore();
    store->SetString("a", "1");
    store->Save();
    EXPECT_EQ(PlayerPrefs::GetString("Poziupw.unreadable-1"), "older");
    // The first free number is taken: 1 is occupied, so the text goes to 2.
    EXPECT_EQ(PlayerPrefs::GetString("Poziupw.unreadable-2"), "broken");
}

// The save-game line of a preferences file on disk changed: a letter into another Base64 letter (the
// top bit of its six flipped, so the bytes differ) at the start, the middle or the end, or a letter removed.
enum class Damage { LetterAtStart, LetterInTheMiddle, LetterAtTheEnd, LetterRemoved };

std::string Damaged(std::string text, Damage damage) {
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Padding is skipped because '=' is not among the 64 letters and could not be looked up below.
    const std::size_t last = text.find_last_not_of('=');
    const std::size_t at = damage == Damage::LetterAtStart    ? 0
                           : damage == Damage::LetterAtTheEnd ? last
                                                              : text.size() / 2;
    if (damage == Damage::LetterRemoved) {
        // The length is then no longer a multiple of four, a different kind of damage from a
        // changed letter.
        return text.erase(at, 1);
    }
    // Moving 32 places in the alphabet flips the top bit: 'A' at 0 becomes 'g' at 32, and 'g'
    // becomes 'A' again. The low bits of the last letter before padding may carry no data, so
    // changing just those could leave the bytes equal.
    text[at] = letters[(letters.find(text[at]) + 32) % 64];
    return text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the value of the save-game line in a preferences file; returns the damaged value.
std::string DamageSaveLine(const std::filesystem::path& file, Damage damage) {
    std::string text = ReadFile(file);
    // The leading line break ties the match to the start of a line, and the trailing blank keeps
    // it from matching the numbered side entries, whose names begin the same way.
    const std::string prefix = "\ns Poziupw ";
    const std::size_t start = text.find(prefix) + prefix.size();
    const std::size_t end = text.find('\n', start);
    const std::string value = Damaged(text.substr(start, end - start), damage);
    text.replace(start, end - start, value);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return value;
}

bool Decodes(const std::optional<std::string>& text) {
    if (!text) {
        return false;
    }
    // Two ways to fail are told apart: text that cannot be decoded gives the empty default, while
    // a dictionary that was read in part reports a read error. The text counts as readable just
    // when neither happened. The key must be loaded.
    const auto data = SerializationExtensions::DeserializeFromBase64<std::optional<SaveData>>(
        *text, std::nullopt, true, &*DeviceStorage::encryption);
    return data && !data->HadReadError();
}

// Two generations on disk (the file holds round 2, its backup round 1), then the file's save-game line
// damaged, and the backup's too in the last cases: the backup's save game plays on where it reads, the
// damaged text is kept aside, standard output hears which, and a backup that reads is never replaced by
// a file whose save game does not.
TEST_F(CustomSaveHandlerTest, ADamagedSaveGameLineIsRestoredFromTheBackupGeneration) {
    const std::filesystem::path file = folder.Path() / engine::PlayerPrefsFile::FileName;
    const std::filesystem::path backup = folder.Path() / "prefs.txt.bak";
    struct Case {
        Damage damage;
        bool backupDamaged;
    };
    for (const Case c : {Case{Damage::LetterAtStart, false}, Case{Damage::LetterInTheMiddle, false},
                         Case{Damage::LetterAtTheEnd, false}, Case{Damage::LetterRemoved, false},
                         Case{Damage::LetterInTheMiddle, true}, Case{Damage::LetterRemoved, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "damage " << static_cast<int>(c.damage) << ", backup damaged " << c.backupDamaged);
        // Closed, emptied and opened again so that a case finds no entries, backups or side files
        // of the one before, and the numbers in the expected names start at 1.
        PlayerPrefs::Close();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        PlayerPrefs::Open(folder.Path());
        CustomSaveHandler* first = NewStore();
        // The store's Save changes the entry, and PlayerPrefs::Save writes the file, moving the
        // former file to the backup. After two rounds the file holds "2" and the backup "1".
        for (const char* round : {"1", "2"}) {
            first->SetString("round", round);
            first->Save();
            ASSERT_TRUE(PlayerPrefs::Save());
        }
        const std::string damaged = DamageSaveLine(file, c.damage);
        if (c.backupDamaged) {
            DamageSaveLine(backup, c.damage);
        }
        // Opened again so that the damaged text is taken from disk and not from the values still
        // in memory.
        PlayerPrefs::Close();
        PlayerPrefs::Open(folder.Path());

        vyrtest::LogCapture log;
        CustomSaveHandler* store = NewStore();
        // Round 1 is what the backup held. When both generations are damaged the dictionary is
        // empty and the default comes back.
        EXPECT_EQ(store->GetString("round", "none"), c.backupDamaged ? "none" : "1");
        if (c.backupDamaged) {
            EXPECT_NE(
                store->LoadReport().find("could not be read, nor one in its backup: a new game was started; "
                                         "the damaged saves are kept in " +
                                         folder.Path().string() + " (" + file.string() + ".corrupt-1, " +
                                         backup.string() + ".corrupt-1, and under \"Poziupw.unreadable-1\""),
                std::string::npos)
                << store->LoadReport();
        } else {
            EXPECT_EQ(store->LoadReport(), "save game restored from the backup of " + file.string() + " (" +
                                               backup.string() + "); the damaged one is kept as " +
                                               file.string() +
                                               ".corrupt-1 and under \"Poziupw.unreadable-1\"");
        }
        // Several rounds, because each write turns the present file into the backup: the damaged
        // file must not take the place of the one generation that still reads.
        for (const char* round : {"3", "4", "5"}) {
            store->SetString("round", round);
            store->Save();
            ASSERT_TRUE(PlayerPrefs::Save());
            // Where the backup was damaged too there was no readable generation to protect, so
            // those cases pass here regardless.
            EXPECT_TRUE(Decodes(PlayerPrefs::BackupString("Poziupw")) || c.backupDamaged)
                << "after round " << round << " the backup's save game still reads";
        }
        // The side entry holds the main file's damaged text even when the backup was damaged as
        // well, and later saves do not overwrite it.
        EXPECT_EQ(PlayerPrefs::GetString("Poziupw.unreadable-1"), damaged);
        EXPECT_NE(ReadFile(file.string() + ".corrupt-1").find("\ns Poziupw " + damaged + "\n"),
                  std::string::npos);
        EXPECT_EQ(std::filesystem::exists(backup.string() + ".corrupt-1"), c.backupDamaged);
        // A last reopening proves that the rounds after the recovery reached the disk.
        PlayerPrefs::Close();
        PlayerPrefs::Open(folder.Path());
        EXPECT_EQ(NewStore()->GetString("round", ""), "5");
    }
}

// Without a file (an in-memory store) there is no backup generation: nothing is restored or reported.
TEST_F(CustomSaveHandlerTest, AnUnreadableSaveGameInMemoryReportsNothing) {
    PlayerPrefs::Close();
    PlayerPrefs::SetString("Poziupw", "QUJDREVGR0hJSktMTU5PUA==");
    const vyrtest::LogCapture log;
    CustomSaveHandler* store = NewStore();
    // The store still starts with an empty dictionary to play on, as it does when a file is open;
    // just the report stays empty.
    EXPECT_TRUE(store->Data()->empty());
    EXPECT_TRUE(store->LoadReport().empty());
}

TEST_F(CustomSaveHandlerTest, SaveGameWrittenWithAnotherKeyReadsEmpty) {
    {
        auto store = NewStore();
        store->SetString("a", "1");
        store->Save();
    }
    const std::string written = Stored();
    vyrtest::LogCapture log;
    auto store = AddStore();
    store->SaveKey = "OtherMask!";
    // The key is generated with the same SaveKey that is set above, because loading needs the two
    // to match. Both must be set before Initialize, which also replaces the shared key.
    store->AppKey = SerializationExtensions::ToStringBase64(DeviceStorage::GenerateKey("OtherMask!"));
    store->Initialize(nullptr);
    EXPECT_FALSE(store->HasKey("a"));
    store->SetString("b", "2");
    store->Save();
    // A save game under a different key is handled like damaged text: it reads as empty and is
    // kept aside before the first write.
    EXPECT_EQ(PlayerPrefs::GetString("Poziupw.unreadable-1"), written);
}

// A read that stops early (a key twice, an element that is not an item, stray text, XML that breaks
// off) keeps what was whole, and the stored text is copied aside before the first write, so the rest
// of it is never lost.
TEST_F(CustomSaveHandlerTest, PartlyReadableSaveGameKeepsItsEntriesAndIsBackedUp) {
    // Entry a comes first and is whole in each case, so it must survive. Entry b, where present,
    // is well formed but stands after the point where reading stops, so it must not appear.
    const std::string a = "<item><key><string>a</string></key><value><string>1</string></value></item>";
    const std::string b = "<item><key><string>b</string></key><value><string>3</string></value></item>";
    const std::string twice = "<item><key><string>a</string></key><value><string>2</string></value></item>";
    for (const std::string& tail :
         {twice + b + "</dictionary>", std::string("<item><key><string>c</string></key><val"),
          std::string("<note>kept by a newer version</note>") + b + "</dictionary>",
          std::string("stray text") + b + "</dictionary>"}) {
        SCOPED_TRACE(tail);
        // Clears the side entry of the previous case, so this one gets number 1 again.
        PlayerPrefs::DeleteAll();
        NewStore(); // loads the key
        const std::string xml = "\xEF\xBB\xBF<dictionary>" + a + tail;
        StoreEncoded(Bytes(xml.begin(), xml.end()));
        const std::string stored = Stored();
        vyrtest::LogCapture log;
        auto store = NewStore();
        EXPECT_EQ(store->GetString("a", ""), "1");
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_FALSE(store->HasKey("c"));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "[SDIC] Read Exception "));
        store->SetString("d", "4");
        store->Save();
        // The copy is the full encoded text, so it still contains the entries that the reader did
        // not reach.
        EXPECT_EQ(PlayerPrefs::GetString("Poziupw.unreadable-1"), stored);
    }
}

TEST_F(CustomSaveHandlerTest, AlteredGzipCommentStillReads) {
    {
        auto store = NewStore();
        store->SetString("a", "1");
        store->Save();
    }
    Bytes zipped = vyr::AESEncryptor::Decrypt(SerializationExtensions::FromStringBase64(Stored()),
                                              &*DeviceStorage::encryption);
    // Byte 3 of a gzip header holds the flags, and 0x10 says that just a comment follows the ten
    // fixed bytes. The comment therefore starts at index 10.
    ASSERT_EQ(zipped[3], 0x10);
    // Picks a letter that differs from the present one, so the byte does change. The gzip checksum
    // covers the data and not this comment, hence the save game must still read.
    zipped[10] = zipped[10] == 'A' ? 'B' : 'A';
    PlayerPrefs::SetString("Poziupw", SerializationExtensions::ToStringBase64(
                                          vyr::AESEncryptor::Encrypt(zipped, *DeviceStorage::encryption)));
    EXPECT_EQ(NewStore()->GetString("a", ""), "1");
}

TEST_F(CustomSaveHandlerTest, ATextXmlCannotHoldNeverStopsTheSaves) {
    auto store = NewStore();
    store->SetString("a", "good");
    store->Save();
    vyrtest::LogCapture log;
    // The length 4 is given because the text contains a zero byte, and the literal is split so
    // that 'd' is not taken as another digit of the hex escape.
    store->SetString("PlayerName", std::string("b\0\x01"
                                               "d",
                                               4));
    store->Save();
    // The flag is cleared, so the save went through in spite of the characters that had to be
    // replaced.
    EXPECT_FALSE(store->HasChanges());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"PlayerName\" holds characters XML cannot hold"));
    const Bytes xml = StoredXml();
    // A numeric reference to such a character would be invalid XML as well and would make the
    // whole save game unreadable on the next start.
    EXPECT_EQ(std::string(xml.begin(), xml.end()).find("&#"), std::string::npos);
    // Each of the two characters became U+FFFD, three bytes in UTF-8, while the letters around
    // them stayed.
    EXPECT_EQ(NewStore()->GetString("PlayerName", ""), "b\xEF\xBF\xBD\xEF\xBF\xBD"
                                                       "d");
    store->SetString("a", "better");
    store->Save();
    EXPECT_EQ(NewStore()->GetString("a", ""), "better");
}

TEST_F(CustomSaveHandlerTest, EmptyKeyMaterialThrowsAndLeavesNoDictionary) {
    CustomSaveHandler& store = *AddStore();
    store.AppKey = "";
    EXPECT_THROW(store.Initialize(nullptr), std::runtime_error);
    // Without a dictionary, lookups answer as if the key were absent, whereas setting a value
    // throws, so the loss does not pass unnoticed.
    EXPECT_EQ(store.Data(), nullptr);
    EXPECT_FALSE(store.ContainsKey("a"));
    EXPECT_EQ(store.GetString("a", "d"), "d");
    EXPECT_THROW(store.SetString("a", "1"), std::logic_error);
    store.Save(); // nothing to write
    EXPECT_FALSE(PlayerPrefs::HasKey("Poziupw"));
}

TEST_F(CustomSaveHandlerTest, KeyMaterialThatIsNotBase64Throws) {
    CustomSaveHandler& store = *AddStore();
    store.AppKey = "not*base64";
    // A different exception from the one for empty key material, which lets a caller tell the two
    // apart.
    EXPECT_THROW(store.Initialize(nullptr), std::invalid_argument);
}

TEST_F(CustomSaveHandlerTest, InvalidKeyMaterialWarnsAndWorksWithoutEncryption) {
    std::vector<std::string> warnings;
    // The handler refers to the local list, and the event outlives this test, so the token is kept
    // to remove the handler again below.
    const auto token = vyr::DevLog::OnLogWarning().Add(
        [&warnings](const engine::Object*, std::string_view message) { warnings.emplace_back(message); });
    CustomSaveHandler& store = *AddStore();
    // Valid Base64 of a length that fits, but not a valid key. This leads to a warning and no
    // exception, and the store goes on without a key.
    store.AppKey = SerializationExtensions::ToStringBase64(Bytes(69, 'A'));
    store.Initialize(nullptr);
    vyr::DevLog::OnLogWarning().Remove(token);
    EXPECT_EQ(warnings, std::vector<std::string>{"[VYR]: Could not load data"});
    store.SetString("a", "1");
    store.Save();
    // Written without the encryption step: plain gzip under Base64.
    Bytes xml;
    vyr::ZipUtility::UnzipStream(xml, SerializationExtensions::FromStringBase64(Stored()));
    EXPECT_NE(std::string(xml.begin(), xml.end()).find("<string>a</string>"), std::string::npos);
}

TEST_F(CustomSaveHandlerTest, StepsCanBeSwitchedOff) {
    auto store = AddStore();
    store->ApplyKeySettings(Settings());
    // The switches are set before Initialize, since it already reads the stored text with them;
    // the second store needs the same settings to read what the first one wrote.
    store->compressed = false;
    store->encrypted = false;
    store->Initialize(nullptr);
    store->SetString("a", "1");
    store->Save();
    EXPECT_EQ(Stored().substr(0, 4), "77u/");
    auto again = AddStore();
    again->ApplyKeySettings(Settings());
    again->compressed = false;
    again->encrypted = false;
    again->Initialize(nullptr);
    EXPECT_EQ(again->GetString("a", ""), "1");
}

TEST_F(CustomSaveHandlerTest, ResetChangeFlagAndSaveOnDestroy) {
    auto store = NewStore();
    store->SetString("a", "1");
    // Drops the pending change but not the value: Save then finds nothing to do, and the entry is
    // not even created.
    store->ResetChangeFlag();
    store->Save();
    EXPECT_FALSE(PlayerPrefs::HasKey("Poziupw"));
    store->SetString("a", "2");
    engine::Object::Destroy(store);
    // Destroy takes effect during the world's step, and the store saves itself then. No explicit
    // Save is called for "2".
    world.Step(1.0f / 60);
    EXPECT_EQ(NewStore()->GetString("a", ""), "2");
    CustomSaveHandler* quiet = NewStore();
    quiet->SetString("a", "3");
    // With the switch off the change to "3" is lost on destruction, and the earlier "2" remains
    // stored.
    quiet->saveOnQuit = false;
    engine::Object::Destroy(quiet);
    world.Step(1.0f / 60);
    EXPECT_EQ(NewStore()->GetString("a", ""), "2");
}

} // namespace
