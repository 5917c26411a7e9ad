#pragma once

#include "engine/Event.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Localizer;

// The localization package, in process: the known languages (name, code, enabled), the translations of
// text terms per language, the current language and the localizers of the labels. Setting the current
// language runs a localize pass over every localizer and then raises OnLocalize. Main thread only.
class Localization {
public:
    static constexpr const char* DefaultLanguage = "English";
    static constexpr const char* DefaultLanguageCode = "en";

    struct Language {
        std::string name; // "English", "English (Canada)"
        std::string code; // "en", "en-CA"
        bool enabled = true;
    };

    // Known languages; a second add of the same name changes its code.
    static void AddLanguage(const std::string& name, const std::string& code);
    static void SetLanguageEnabled(const std::string& name, bool enabled);
    static const std::vector<Language>& Languages();
    // Knows the default language when nothing else was added.
    static void InitializeIfNeeded();
    // The known language named so (or, with `allowRegionless`, one whose name without its region part,
    // the text from " (", is the same); disabled ones only when not skipped. None when there is none.
    static const Language* FindLanguage(const std::string& name, bool allowRegionless, bool skipDisabled);

    static void SetTranslation(const std::string& language, const std::string& term, std::string text);
    // Also runs a localize pass.
    static void SetCurrentLanguage(std::string language);
    static const std::string& CurrentLanguage();
    // The code of the current language; empty when it is not a known language.
    static std::string CurrentLanguageCode();
    // The device's language (by its English name).
    static const std::string& SystemLanguage();
    // The term's text in the current language; none when it has no translation there.
    static std::optional<std::string> GetTranslation(const std::string& term);

    // A translation names a parameter as "[name]".
    static std::string ParameterMark(std::string_view name);
    // Every mark whose parameter has a value replaced by it; marks without a value stay.
    static std::string
    ApplyParameters(std::string text,
                    const std::function<std::optional<std::string>(std::string_view)>& value);

    // Localizes every localizer again, then raises OnLocalize.
    static void LocalizeAll();
    static engine::Event<>& OnLocalize();

    // Back to no languages, no translations and the default language (tests).
    static void Reset();

private:
    friend class Localizer;
    struct Store {
        std::vector<Language> languages;
        std::map<std::pair<std::string, std::string>, std::string> translations; // (language, term)
        std::string current = DefaultLanguage;
        std::vector<Localizer*> localizers;
        engine::Event<> onLocalize;
    };
    static Store& Data();
};

// A label's localizer: the term it shows, where the parameters of its translation come from and where
// the text goes. It takes part in every localize pass while it exists.
class Localizer {
public:
    Localizer();
    ~Localizer();
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    // Asked for every parameter mark of the translation; none leaves the mark.
    std::function<std::optional<std::string>(std::string_view)> parameters;
    // Receives the localized text.
    std::function<void(const std::string&)> target;

    const std::string& Term() const { return term_; }
    void SetTerm(std::string term) { term_ = std::move(term); }
    // Writes the term's translation with its parameters to the target; nothing for a term without one.
    void OnLocalize();
    // The text last written.
    const std::string& Text() const { return text_; }

private:
    std::string term_;
    std::string text_;
};

} // namespace platform
