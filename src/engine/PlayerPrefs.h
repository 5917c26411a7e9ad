#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// One preferences file: typed values under string keys, loaded whole and written atomically
// (temporary file, fsync, rename), so a crash during a write leaves the previous file as it was.
class PlayerPrefsFile {
public:
    using Value = std::variant<int, float, std::string>;

    static constexpr const char* FileName = "prefs.txt";

    PlayerPrefsFile() = default; // in memory only; Save writes nothing
    explicit PlayerPrefsFile(std::filesystem::path dataFolder);

    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    void Delete(const std::string& key);
    void DeleteAll();
    // Writes the file when something changed; false (logged) when the write failed, which leaves the
    // previous file in place and keeps the changes pending.
    bool Save();

    bool IsDirty() const { return dirty_; }
    const std::filesystem::path& FilePath() const { return file_; }

    // The text form of the file, and its reader (nothing when the text is not a whole prefs file).
    static std::string Encode(const std::map<std::string, Value>& values);
    static std::optional<std::map<std::string, Value>> Decode(const std::string& text);

private:
    void Load();
    void KeepUnreadableFile();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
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
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();

private:
    static PlayerPrefsFile& Store();
};

} // namespace engine
