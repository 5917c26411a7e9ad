#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vyr {

// The English texts of the terms the card pages and the shop show (card names and descriptions, the
// rarities, the box titles), read from content/ into the localization store.
class CardTexts {
public:
    static constexpr const char* File = "cardtexts/English.json";

    // What the file holds: the language and its texts by term, in the file's term order.
    struct Texts {
        std::string language;
        std::vector<std::pair<std::string, std::string>> terms;
    };

    // A missing file, one that is not JSON, or a term whose text is not a text stops the start-up with
    // a SettingsLoadError naming the file and the term.
    static Texts Read(const std::filesystem::path& contentFolder);
    // Puts the texts into the localization store.
    static void Store(const Texts& texts);
    static void Load(const std::filesystem::path& contentFolder) { Store(Read(contentFolder)); }
};

} // namespace vyr
