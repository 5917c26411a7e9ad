/*
 * Loads the card texts in two stages: Read checks the whole document and collects its texts, and
 * Store then writes them to the localization store. An invalid file throws during Read, before
 * Store has touched anything.
 */
#include "cards/CardTexts.h"

#include "game/SettingsLoadError.h"
#include "platform/Localization.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace vyr {

CardTexts::Texts CardTexts::Read(const std::filesystem::path& contentFolder) {
    std::ifstream in(contentFolder / File);
    if (!in) {
        throw SettingsLoadError(File, "the file could not be opened");
    }
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // turns into a SettingsLoadError like the other failures.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw SettingsLoadError(File, "expected a JSON object");
    }
    const auto language = document.find("name");
    const auto terms = document.find("terms");
    // An empty name is refused too, because Store files each text under this language.
    if (language == document.end() || !language->is_string() || language->get<std::string>().empty()) {
        throw SettingsLoadError(File, "field 'name': expected the language's name");
    }
    // An empty object passes and simply yields no texts.
    if (terms == document.end() || !terms->is_object()) {
        throw SettingsLoadError(File, "field 'terms': expected an object of texts");
    }
    // Checked before any is kept, so a bad file changes nothing.
    for (const auto& [term, text] : terms->items()) {
        if (!text.is_string()) {
            throw SettingsLoadError(File, "field 'terms." + term + "': expected a text");
        }
    }
    Texts texts{language->get<std::string>(), {}};
    texts.terms.reserve(terms->size());
    for (const auto& [term, text] : terms->items()) {
        texts.terms.emplace_back(term, text.get<std::string>());
    }
    return texts;
}

void CardTexts::Store(const Texts& texts) {
    for (const auto& [term, text] : texts.terms) {
        platform::Localization::SetTranslation(texts.language, term, text);
    }
}

} // namespace vyr
