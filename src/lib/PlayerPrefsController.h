#pragma once

#include "lib/ISaveController.h"

namespace vyr {

// The preferences: every operation goes to the engine's preference store, one preference per key.
class PlayerPrefsController : public ISaveController {
public:
    void Initialize(AbstractGameController* gameController) override { static_cast<void>(gameController); }
    // Writes the preference store to its file.
    void Save() override;
    // Every preference of the application, the save game's own value included.
    void DeleteAll() override;
    void DeleteKey(const std::string& key) override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool HasKey(const std::string& key) const override;
    std::vector<std::string> Keys() const override;
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
};

} // namespace vyr
