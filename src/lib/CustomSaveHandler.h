#pragma once

#include "lib/ISaveController.h"
#include "lib/SaveGameKeySettings.h"
#include "lib/SerializableDictionary.h"

#include <optional>
#include <string>

namespace vyr {

// The save game: every key in one text dictionary, written as a whole (XML, gzip, AES, Base64) into
// one value of the engine's preference store, and only when something changed since the last write.
class CustomSaveHandler : public ISaveController {
public:
    using SaveData = SerializableDictionary<std::string, std::string>;

    std::string SaveStats = "Poziupw"; // the preference that holds the save game
    std::string SaveKey = "LostLedger";
    bool compressed = true;
    bool encrypted = true;
    bool saveOnQuit = true;
    std::string AppKey;

    void ApplyKeySettings(const SaveGameKeySettings& settings);

    // Loads the key material, then the stored save game; throws when AppKey is empty or not Base64.
    void Initialize(AbstractGameController* gameController) override;
    void Save() override;
    void DeleteAll() override;
    void DeleteKey(const std::string& key) override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool HasKey(const std::string& key) const override;
    std::vector<std::string> Keys() const override;
    // Storing the text already stored is no change.
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    void ResetChangeFlag() { change_ = false; }
    bool ContainsKey(const std::string& p) const { return data_ && data_->count(p) != 0; }
    bool HasChanges() const { return change_; }
    // None before Initialize.
    const SaveData* Data() const { return data_ ? &*data_ : nullptr; }
    SaveData* Data() { return data_ ? &*data_ : nullptr; }

    // Where an unreadable save game is copied before the first write replaces it: the first free
    // "<SaveStats>.unreadable-<n>".
    std::string BackupKey() const;
    // What the last load had to do about a save game that did not read (restored from the preferences'
    // backup, or a new game started), for the player to see; empty when it read or there was none.
    const std::string& LoadReport() const { return loadReport_; }

protected:
    // The component's end (scene unload or quit): writes when saveOnQuit is set.
    void OnDestroy() override;

private:
    void Load();
    std::optional<SaveData> Decode(const std::string& text);
    void RestoreFromBackup(const std::string& damaged);
    void ReportPreferencesLoad(bool saveGameRead);
    void DeleteCompletely();
    SaveData& RequireData();
    // The stored text of `key`; null when nothing is loaded or the key is missing.
    const std::string* Find(const std::string& key) const;
    const AESKey* Key() const;
    void BackUpUnreadable();

    bool change_ = false;
    std::optional<SaveData> data_;
    std::optional<std::string> unreadable_;
    std::string loadReport_;
};

} // namespace vyr
