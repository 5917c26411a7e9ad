#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One preferences file: typed values under string keys, loaded whole and written atomically
// (temporary file, fsync, rename), so a crash during a write leaves the previous file as it was. Every
// write keeps the file it replaces as "<file>.bak", the fallback when the file cannot be read. A damaged
// file loses only its damaged lines, and is kept aside as "<file>.corrupt-<n>" before it is replaced; a
// file that does not read at all (garbage, empty, a folder, no read right) is moved there at load. What
// stands in a write's way (a folder named like the temporary file or the backup) is moved to
// "<name>.aside-<n>" and the write goes on. Numbered names are never reused.
class PlayerPrefsFile {
public:
    using Value = std::variant<int, float, std::string>;

    static constexpr const char* FileName = "prefs.txt";
    static constexpr const char* BackupSuffix = ".bak";

    PlayerPrefsFile() = default; // in memory only; Save writes nothing
    explicit PlayerPrefsFile(std::filesystem::path dataFolder);

    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    std::vector<std::string> Keys() const;
    void Delete(const std::string& key);
    void DeleteAll();
    // Writes the file when something changed; false (logged) when the write failed, which leaves the
    // previous file in place and keeps the changes pending.
    bool Save();
    // Save, and when it wrote, once more so that the backup generation holds the same values (for
    // what must survive even a later damage of the file, such as a paid purchase).
    bool SaveBothGenerations();

    // What the load found wrong, for the player to hear of.
    struct LoadReport {
        std::string fileProblem;   // "is missing", "is empty", "is a folder", ...; empty when it read
        std::string backupProblem; // the same for the backup, when it was needed or checked
        bool fromBackup = false;   // the values come from the backup
        std::vector<std::filesystem::path> keptAside; // damaged copies and what was in the way, moved
    };
    const LoadReport& Loaded() const { return report_; }

    // Changes that no write has stored yet (an in-memory store has none after Save).
    bool IsDirty() const { return dirty_; }
    const std::filesystem::path& FilePath() const { return file_; }
    std::filesystem::path BackupPath() const;

    // What a prefs text holds: the values of every line that reads, and what was wrong with the rest
    // (nothing for a whole file).
    struct Contents {
        std::map<std::string, Value> values;
        std::vector<std::string> problems;
    };
    // The text form of the file, and its reader (nothing when the text is not a prefs file at all).
    static std::string Encode(const std::map<std::string, Value>& values);
    static std::optional<Contents> Decode(std::string_view text);

    // A string value of the backup generation as it is on disk now; nothing when the backup is missing,
    // unreadable or lacks the key.
    std::optional<std::string> BackupString(const std::string& key) const;
    // The file (or its backup) holds a value its owner cannot read although every line reads: the next
    // write keeps it aside as "<file>.corrupt-<n>" rather than making it the backup (the backup is kept
    // aside before it is first replaced), so a good backup is never replaced by a damaged file.
    void MarkFileDamaged();
    void MarkBackupDamaged();
    // Where a damaged file would be kept aside now: the first free "<path>.corrupt-<n>".
    static std::filesystem::path AsidePath(const std::filesystem::path& path);

private:
    // What is on disk under a path, as far as replacing it goes: a good file becomes the backup, a
    // damaged one is kept aside first.
    enum class OnDisk { Missing, Good, Damaged };

    void Load();
    void ClearTheWay(const std::filesystem::path& path);
    void SetAsideUnreadable(const std::filesystem::path& path, OnDisk& state);
    void CheckBackup();
    void KeepBackup();
    bool LoadBackup(const char* why);
    void TakeLostValuesFromBackup();
    void ReplaceFile(const std::filesystem::path& temporary);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    OnDisk fileState_ = OnDisk::Missing;
    OnDisk backupState_ = OnDisk::Missing;
    bool dirty_ = false;
    LoadReport report_;
};

// The engine's preference store: one per process, backed by the file in the data folder given to
// Open. Before Open it keeps its values in memory.
class PlayerPrefs {
public:
    static void Open(const std::filesystem::path& dataFolder);
    // Back to an empty store in memory (the file stays as last saved).
    static void Close();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    // Every key, in order.
    static std::vector<std::string> Keys();
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();
    static bool SaveBothGenerations();
    // What opening the file found wrong (PlayerPrefsFile::Loaded).
    static const PlayerPrefsFile::LoadReport& Loaded();
    // Changes the last Save could not write (it failed, or none ran since).
    static bool HasUnsavedChanges();
    // The open store's file (empty in memory), and its backup generation (PlayerPrefsFile).
    static std::filesystem::path FilePath();
    static std::optional<std::string> BackupString(const std::string& key);
    static void MarkFileDamaged();
    static void MarkBackupDamaged();

private:
    static PlayerPrefsFile& Store();
};

} // namespace engine
