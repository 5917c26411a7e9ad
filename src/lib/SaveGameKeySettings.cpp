#include "lib/SaveGameKeySettings.h"

#include "lib/JsonRecordReader.h"
#include "lib/SerializationExtensions.h"

#include <stdexcept>

namespace vyr {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const char* field, const std::string& what) {
    throw JsonReadError(file.string() + ": field '" + field + "': " + what);
}

// Checked here, so a bad key stops the start-up with a message instead of failing inside the stores.
// The key text itself is never part of a message.
void Check(const SaveGameKeySettings& settings, const std::filesystem::path& file) {
    if (settings.AppKey.empty()) {
        Fail(file, "AppKey", "the save-game key is empty");
    }
    try {
        SerializationExtensions::FromStringBase64(settings.AppKey);
    } catch (const std::invalid_argument&) {
        Fail(file, "AppKey", "the save-game key is not Base64");
    }
    if (settings.SaveKey.empty()) {
        Fail(file, "SaveKey", "the save-game key mask is empty");
    }
}

} // namespace

SaveGameKeySettings SaveGameKeySettings::Load(const std::filesystem::path& contentFolder) {
    const std::filesystem::path file = contentFolder / ContentFile;
    SaveGameKeySettings settings = JsonRecordReader::ReadFile<SaveGameKeySettings>(file);
    Check(settings, file);
    return settings;
}

} // namespace vyr
