/*
 * Loads the language files in two passes: the first finds, sorts, reads and checks them, the
 * second registers them with the localization package. A bad file throws in the first pass, so the
 * package is never left with half of the languages. A missing folder is no error and registers
 * nothing.
 */
#include "services/LanguageTexts.h"

#include "lib/JsonRecordReader.h"
#include "platform/Localization.h"

#include <algorithm>
#include <vector>

namespace vyr {

void LanguageTexts::LoadFolder(const std::filesystem::path& contentFolder) {
    const std::filesystem::path folder = contentFolder / Folder;
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
    }
    // The same order on every machine.
    std::sort(files.begin(), files.end());
    // Everything is read before the package hears of any of it.
    std::vector<LanguageTexts> languages;
    for (const std::filesystem::path& file : files) {
        LanguageTexts texts = JsonRecordReader::ReadFile<LanguageTexts>(file);
        if (texts.name.empty() || texts.code.empty()) {
            throw JsonReadError(file.string() + ": field '" + (texts.name.empty() ? "name" : "code") +
                                "': expected a text that is not empty");
        }
        languages.push_back(std::move(texts));
    }
    // The language is added before its translations, which are filed under its name. The sorted
    // paths also fix the order in which languages are registered.
    for (const LanguageTexts& texts : languages) {
        platform::Localization::AddLanguage(texts.name, texts.code);
        for (const auto& [term, text] : texts.terms) {
            platform::Localization::SetTranslation(texts.name, term, text);
        }
    }
}

} // namespace vyr
