#pragma once

#include "lib/SerializableDictionary.h"

#include <filesystem>
#include <string>

namespace vyr {

// One language's texts in content/ (texts/<language>.json): its name, its code and the translation of
// every term, "[value]" standing for the value a label shows.
struct LanguageTexts {
    static constexpr const char* RecordName = "LanguageTexts";
    static constexpr const char* Folder = "texts";

    std::string name;
    std::string code;
    SerializableDictionary<std::string, std::string> terms;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("code", code);
        v("terms", terms);
    }

    // Hands every language file of the folder to the localization package; a file that cannot be read,
    // or one without a name or code, throws a JsonReadError naming it.
    static void LoadFolder(const std::filesystem::path& contentFolder);
};

} // namespace vyr
