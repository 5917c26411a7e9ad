#pragma once

#include <filesystem>

namespace vyr {

// The English texts of the terms the card pages and the shop show (card names and descriptions, the
// rarities, the box titles), read from content/ into the localization store.
class CardTexts {
public:
    static constexpr const char* File = "cardtexts/English.json";

    // A missing file, one that is not JSON, or a term whose text is not a text stops the start-up with
    // a SettingsLoadError naming the file and the term.
    static void Load(const std::filesystem::path& contentFolder);
};

} // namespace vyr
