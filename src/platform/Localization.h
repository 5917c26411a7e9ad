#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// The localization package, in process: the translations of text terms per language, and the current
// language. Main thread only.
class Localization {
public:
    static constexpr const char* DefaultLanguage = "English";

    static void SetTranslation(const std::string& language, const std::string& term, std::string text);
    static void SetCurrentLanguage(std::string language);
    static const std::string& CurrentLanguage();
    // The term's text in the current language; none when it has no translation there.
    static std::optional<std::string> GetTranslation(const std::string& term);
    // Back to no translations and the default language (tests).
    static void Reset();

private:
    struct Store {
        std::map<std::pair<std::string, std::string>, std::string> translations; // (language, term)
        std::string current = DefaultLanguage;
    };
    static Store& Data();
};

} // namespace platform
