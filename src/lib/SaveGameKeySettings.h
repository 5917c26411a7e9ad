#pragma once

#include <filesystem>
#include <string>

namespace vyr {

// The save game's key material, kept in content as settings rather than in code: AppKey is the masked
// key in Base64 (made once with DeviceStorage::GenerateKey(SaveKey)), SaveKey the mask. Never logged.
struct SaveGameKeySettings {
    static constexpr const char* RecordName = "SaveGameKeySettings";
    static constexpr const char* ContentFile = "settings/SaveGameKeySettings.json";

    std::string AppKey;
    std::string SaveKey = "LostLedger";

    template <class V>
    void Visit(V& v) {
        v("AppKey", AppKey);
        v("SaveKey", SaveKey);
    }

    // Reads ContentFile under the content folder; throws JsonReadError, naming the file and the field,
    // when it is missing or malformed, when AppKey is empty or not Base64, or when SaveKey is empty.
    static SaveGameKeySettings Load(const std::filesystem::path& contentFolder);
};

} // namespace vyr
