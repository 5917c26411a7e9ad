/*
 * Holds the save game as one in-memory dictionary and moves it to and from a single preference
 * value. Initialize has to come first: it loads the key material, then Load decodes the stored
 * text into data_ and tries the preferences' backup when that text does not read. Setters change
 * only data_ and raise change_; Save encodes the whole dictionary when change_ is set, and
 * deletions save at once. Text that did not read waits in unreadable_ until a save is about to
 * replace it, while loadReport_ gathers what happened.
 */
#include "lib/CustomSaveHandler.h"

#include "engine/PlayerPrefs.h"
#include "lib/DeviceStorage.h"
#include "lib/TextFormat.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace vyr {

// Has to run before Initialize, which reads both values to load the key material.
void CustomSaveHandler::ApplyKeySettings(const SaveGameKeySettings& settings) {
    AppKey = settings.AppKey;
    SaveKey = settings.SaveKey;
}

void CustomSaveHandler::Initialize(AbstractGameController* gameController) {
    static_cast<void>(gameController);
    if (AppKey.empty()) {
        throw std::runtime_error(
            "Device-specific storage is not supported: generate the save-game key material once per project "
            "(DeviceStorage::GenerateKey with the SaveKey mask), put its Base64 text in the AppKey setting, "
            "commit it, and never change it afterwards.");
    }
    // A false result is only logged: Load still runs, with whatever key DeviceStorage::encryption
    // then holds.
    if (!DeviceStorage::LoadData(AppKey, SaveKey)) {
        DevLog::LogWarning(this, "Could not load data");
    }
    Load();
}

// Null when encryption is switched off or no key is loaded. Decode and Save both ask here, so text
// is read back under the same choice it was written with.
const AESKey* CustomSaveHandler::Key() const {
    return encrypted && DeviceStorage::encryption ? &*DeviceStorage::encryption : nullptr;
}

// Turns an exception from decoding into a log entry and an empty result, so callers test only the
// optional. A result that is present may still be partial; HadReadError tells.
std::optional<CustomSaveHandler::SaveData> CustomSaveHandler::Decode(const std::string& text) {
    std::optional<SaveData> data;
    try {
        data = SerializationExtensions::DeserializeFromBase64<std::optional<SaveData>>(text, std::nullopt,
                                                                                       compressed, Key());
    } catch (const std::exception& e) {
        DevLog::LogError(this, std::string("Savegame error: ") + e.what());
    }
    return data;
}

void CustomSaveHandler::Load() {
    data_.reset();
    unreadable_.reset();
    loadReport_.clear();
    const std::string text = engine::PlayerPrefs::GetString(SaveStats, "");
    if (!text.empty()) {
        data_ = Decode(text);
        if (!data_ || data_->HadReadError()) {
            // Kept aside before anything replaces it, so that nothing stored is lost.
            unreadable_ = text;
            DevLog::LogError(this,
                             "[Save] The stored save game could not be read in full; it is kept under a "
                             "backup key when the save game is next written");
            RestoreFromBackup(text);
        }
    }
    // RestoreFromBackup leaves a text in loadReport_ when it restores or gives up, so an empty
    // report here means the stored text itself read in full.
    const bool readWhole = data_ && !text.empty() && loadReport_.empty();
    ReportPreferencesLoad(text.empty() || readWhole);
    // From here on data_ is set, even for a new game; RequireData and DeleteAll depend on that.
    if (!data_) {
        data_.emplace();
    }
}

namespace {

std::string Joined(const std::vector<std::filesystem::path>& paths) {
    std::string text;
    for (const std::filesystem::path& path : paths) {
        text += (text.empty() ? "" : ", ") + path.string();
    }
    return text;
}

} // namespace

// What the preferences file's load found (a file that did not read at all, or is gone, and its backup),
// said in the player's terms: the save game came from the backup, or a new game starts.
void CustomSaveHandler::ReportPreferencesLoad(bool saveGameRead) {
    const engine::PlayerPrefsFile::LoadReport& loaded = engine::PlayerPrefs::Loaded();
    const std::filesystem::path file = engine::PlayerPrefs::FilePath();
    // Nothing to say when the preferences live only in memory or their load met no problem.
    if (file.empty() ||
        (loaded.fileProblem.empty() && loaded.backupProblem.empty() && loaded.keptAside.empty())) {
        return;
    }
    const std::string backup = file.string() + engine::PlayerPrefsFile::BackupSuffix;
    const std::string kept = Joined(loaded.keptAside);
    // The backup covers the whole preferences file, so it counts as a restored save game only if
    // it also holds a SaveStats text that was read.
    const bool restored =
        loaded.fromBackup && saveGameRead && !engine::PlayerPrefs::GetString(SaveStats, "").empty();
    std::string report;
    if (!loaded.fileProblem.empty() && restored) {
        report = "save game restored from the backup of " + file.string() + " (" + backup +
                 "): " + file.string() + " " + loaded.fileProblem;
        if (!loaded.backupProblem.empty()) {
            report += ", and its backup " + loaded.backupProblem;
        }
        report += kept.empty() ? "" : "; kept aside: " + kept;
    } else if (!loaded.fileProblem.empty()) {
        std::string backupState =
            loaded.backupProblem.empty()
                ? (loaded.fromBackup ? "its backup holds no save game" : "there is no backup")
                : "its backup " + loaded.backupProblem;
        report = "the save game in " + file.string() + " could not be read (" + file.string() + " " +
                 loaded.fileProblem + ", " + backupState + ")";
        // When saveGameRead is false, RestoreFromBackup has already described the outcome in
        // loadReport_, which is appended at the end.
        report += saveGameRead ? ": a new game was started" : "";
        report += kept.empty()
                      ? ""
                      : "; the damaged copies are kept in " + file.parent_path().string() + " (" + kept + ")";
    } else if (!loaded.backupProblem.empty()) {
        report = "the backup " + backup + " " + loaded.backupProblem + "; the game goes on from " +
                 file.string() + (kept.empty() ? "" : "; kept aside: " + kept);
    } else {
        report = "in the way of the save, kept aside: " + kept;
    }
    DevLog::LogError(this, "[Save] " + report);
    loadReport_ = loadReport_.empty() ? report : report + "; " + loadReport_;
}

// The backup generation of the preferences file may still hold a save game that reads. Either way the
// damaged file is kept aside rather than becoming the backup, so a backup that reads survives.
void CustomSaveHandler::RestoreFromBackup(const std::string& damaged) {
    const std::filesystem::path file = engine::PlayerPrefs::FilePath();
    if (file.empty()) {
        return; // in memory: there is no backup generation
    }
    const std::string folder = file.parent_path().string();
    const std::filesystem::path fileAside = engine::PlayerPrefsFile::AsidePath(file);
    const std::optional<std::string> backup = engine::PlayerPrefs::BackupString(SaveStats);
    engine::PlayerPrefs::MarkFileDamaged();
    // A backup with the same text as the damaged one would fail in the same way, so it is not
    // decoded again.
    if (backup && !backup->empty() && *backup != damaged) {
        std::optional<SaveData> restored = Decode(*backup);
        if (restored && !restored->HadReadError()) {
            data_ = std::move(restored);
            change_ = true; // written back at the next save, so the file reads again
            loadReport_ = "save game restored from the backup of " + file.string() + " (" + file.string() +
                          engine::PlayerPrefsFile::BackupSuffix + "); the damaged one is kept as " +
                          fileAside.string() + " and under \"" + BackupKey() + "\"";
            DevLog::LogError(this, "[Save] " + loadReport_);
            return;
        }
    }
    std::string kept = fileAside.string();
    // Reaching this point with a differing backup text means that its decoding failed or was
    // incomplete.
    if (backup && !backup->empty() && *backup != damaged) {
        // Its backup is damaged too: kept aside before the first write replaces it.
        engine::PlayerPrefs::MarkBackupDamaged();
        std::filesystem::path backupFile = file;
        backupFile += engine::PlayerPrefsFile::BackupSuffix;
        kept += ", " + engine::PlayerPrefsFile::AsidePath(backupFile).string();
    }
    // A read that stopped early keeps the entries that were whole.
    const bool partly = data_ && !data_->empty();
    loadReport_ = "the save game in " + file.string() + " could not be read" + (partly ? " in full" : "") +
                  ", nor one in its backup: " +
                  (partly ? "the game goes on from what was read" : "a new game was started") +
                  "; the damaged saves are kept in " + folder + " (" + kept + ", and under \"" + BackupKey() +
                  "\" in " + file.string() + ")";
}

void CustomSaveHandler::Save() {
    // Also covers a call before Initialize, for instance from OnDestroy on a component that never
    // loaded.
    if (!change_ || !data_) {
        return;
    }
    const std::string text = SerializationExtensions::SerializeToBase64(*data_, compressed, Key());
    if (text.empty()) {
        // The stored save game stays; the changes stay pending for the next save.
        DevLog::LogError(this, "[Save] The save game could not be written; the stored one is kept");
        return;
    }
    BackUpUnreadable();
    engine::PlayerPrefs::SetString(SaveStats, text);
    // Cleared only after the text was handed over, so an exception on the way leaves the changes
    // pending.
    change_ = false;
}

void CustomSaveHandler::BackUpUnreadable() {
    if (!unreadable_) {
        return;
    }
    // Taken once, before storing: as soon as the copy exists under this key, BackupKey would
    // return the next number and the log would name the wrong entry.
    const std::string key = BackupKey();
    engine::PlayerPrefs::SetString(key, *unreadable_);
    // Emptied so that later saves do not store the same text again under another number.
    unreadable_.reset();
    DevLog::LogError(this, "[Save] The unreadable save game is kept under \"" + key + "\"");
}

// Numbers are tried from 1 upwards: if "Poziupw.unreadable-1" exists, the result is
// "Poziupw.unreadable-2". The name is worked out afresh on each call, so the one quoted in a load
// report holds as long as no such key is added before the save.
std::string CustomSaveHandler::BackupKey() const {
    for (int n = 1;; ++n) {
        std::string key = SaveStats + ".unreadable-" + std::to_string(n);
        if (!engine::PlayerPrefs::HasKey(key)) {
            return key;
        }
    }
}

void CustomSaveHandler::DeleteAll() {
    // Loads again first, so that data_ exists and a stored text that does not read is set aside by
    // Save instead of being overwritten. The controller is ignored, hence the null.
    Initialize(nullptr);
    data_->clear();
    // Set by hand because Save would otherwise skip writing the emptied dictionary.
    change_ = true;
    Save();
}

// Writes at once when the key existed, which also stores other pending changes. An unknown key
// causes no write.
void CustomSaveHandler::DeleteKey(const std::string& key) {
    if (RequireData().erase(key) != 0) {
        change_ = true;
        Save();
    }
}

// The pointer leads into data_, so it must not be kept across a Load or the removal of the key.
const std::string* CustomSaveHandler::Find(const std::string& key) const {
    if (!data_) {
        return nullptr;
    }
    const auto found = data_->find(key);
    return found == data_->end() ? nullptr : &found->second;
}

// A missing key, text that is not a number and a call before Initialize all give the default.
float CustomSaveHandler::GetFloat(const std::string& key, float defaultValue) const {
    const std::string* text = Find(key);
    return text ? TextFormat::ParseFloat(*text).value_or(defaultValue) : defaultValue;
}

int CustomSaveHandler::GetInt(const std::string& key, int defaultValue) const {
    const std::string* text = Find(key);
    int value = 0;
    if (!text || !RecordText::FromText(*text, value)) {
        return defaultValue;
    }
    return value;
}

std::string CustomSaveHandler::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* text = Find(key);
    return text ? *text : defaultValue;
}

std::vector<std::string> CustomSaveHandler::Keys() const {
    std::vector<std::string> keys;
    if (data_) {
        for (const auto& [key, text] : *data_) {
            keys.push_back(key);
        }
    }
    // Sorted so that callers get a stable order whatever order the dictionary iterates in.
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool CustomSaveHandler::HasKey(const std::string& key) const {
    return ContainsKey(key);
}

// Goes through text, so the comparison in SetString decides whether a number changed.
void CustomSaveHandler::SetFloat(const std::string& key, float value) {
    SetString(key, TextFormat::RoundTrip(value));
}

void CustomSaveHandler::SetInt(const std::string& key, int value) {
    SetString(key, RecordText::ToText(value));
}

void CustomSaveHandler::SetString(const std::string& key, const std::string& value) {
    // try_emplace leaves an existing entry untouched, which allows the old text to be compared
    // before it is replaced.
    auto [position, inserted] = RequireData().try_emplace(key, value);
    if (!inserted) {
        if (position->second == value) {
            return;
        }
        position->second = value;
    }
    change_ = true;
}

void CustomSaveHandler::DeleteCompletely() {
    engine::PlayerPrefs::DeleteKey(SaveStats);
}

// Writers come through here and throw before Initialize, whereas the getters quietly fall back to
// their defaults.
CustomSaveHandler::SaveData& CustomSaveHandler::RequireData() {
    if (!data_) {
        throw std::logic_error("the save game is used before Initialize");
    }
    return *data_;
}

void CustomSaveHandler::OnDestroy() {
    // Save does nothing without pending changes, so an untouched game is not rewritten.
    if (saveOnQuit) {
        Save();
    }
}

} // namespace vyr
