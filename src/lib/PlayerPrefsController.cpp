/*
 * Passes each call straight to the engine's static preference store. The class keeps no values of
 * its own, so all its instances read and write the same preferences, and a key set through one is
 * visible through another.
 */
#include "lib/PlayerPrefsController.h"

#include "engine/PlayerPrefs.h"

namespace vyr {

using engine::PlayerPrefs;

void PlayerPrefsController::Save() {
    PlayerPrefs::Save();
}
// Clears the shared store, so values written through other instances or directly through
// PlayerPrefs go too.
void PlayerPrefsController::DeleteAll() {
    PlayerPrefs::DeleteAll();
}
void PlayerPrefsController::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(key);
}

// The default travels with the key, and the store decides when to use it.
float PlayerPrefsController::GetFloat(const std::string& key, float defaultValue) const {
    return PlayerPrefs::GetFloat(key, defaultValue);
}

int PlayerPrefsController::GetInt(const std::string& key, int defaultValue) const {
    return PlayerPrefs::GetInt(key, defaultValue);
}

std::string PlayerPrefsController::GetString(const std::string& key, const std::string& defaultValue) const {
    return PlayerPrefs::GetString(key, defaultValue);
}

std::vector<std::string> PlayerPrefsController::Keys() const {
    return PlayerPrefs::Keys();
}

bool PlayerPrefsController::HasKey(const std::string& key) const {
    return PlayerPrefs::HasKey(key);
}
void PlayerPrefsController::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
void PlayerPrefsController::SetInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
}

void PlayerPrefsController::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}

} // namespace vyr
