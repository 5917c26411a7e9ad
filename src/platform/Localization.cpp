/*
 * Looks up texts by language and term in one shared store and pushes them to the registered
 * localizers. In a localize pass each localizer fetches its translation, fills in the parameters,
 * keeps the text and hands it to its target; the event follows. Changing a translation, a term or
 * the language list starts no pass, so labels keep their old text until one is run.
 */
#include "platform/Localization.h"

#include "engine/Application.h"

#include <algorithm>

namespace platform {

namespace {
// "English (Canada)" gives "English". Without " (" the find returns npos and the whole name is
// kept.
std::string_view WithoutRegion(std::string_view name) {
    return name.substr(0, name.find(" ("));
}
} // namespace

// Built on first use, so even a localizer constructed during static initialization finds the store
// ready, and the store outlives it.
Localization::Store& Localization::Data() {
    static Store store;
    return store;
}

void Localization::AddLanguage(const std::string& name, const std::string& code) {
    for (Language& language : Data().languages) {
        if (language.name == name) {
            // A known language keeps its place in the list and its enabled flag.
            language.code = code;
            return;
        }
    }
    Data().languages.push_back({name, code, true});
}

void Localization::SetLanguageEnabled(const std::string& name, bool enabled) {
    for (Language& language : Data().languages) {
        if (language.name == name) {
            language.enabled = enabled;
        }
    }
}

const std::vector<Localization::Language>& Localization::Languages() {
    return Data().languages;
}

void Localization::InitializeIfNeeded() {
    if (Data().languages.empty()) {
        AddLanguage(DefaultLanguage, DefaultLanguageCode);
    }
}

// The result points into the language list, so adding a language or resetting can leave it
// dangling; use it at once.
const Localization::Language* Localization::FindLanguage(const std::string& name, bool allowRegionless,
                                                         bool skipDisabled) {
    const std::vector<Language>& languages = Data().languages;
    const auto usable = [skipDisabled](const Language& l) { return l.enabled || !skipDisabled; };
    for (const Language& language : languages) {
        if (language.name == name && usable(language)) {
            return &language;
        }
    }
    // Runs only after the whole list had no usable exact match. Both names lose their region, so
    // asking for "English (Canada)" can return "English (Australia)"; among several candidates the
    // one added first wins.
    if (allowRegionless) {
        for (const Language& language : languages) {
            if (WithoutRegion(language.name) == WithoutRegion(name) && usable(language)) {
                return &language;
            }
        }
    }
    return nullptr;
}

void Localization::SetTranslation(const std::string& language, const std::string& term, std::string text) {
    Data().translations[{language, term}] = std::move(text);
}

void Localization::SetCurrentLanguage(std::string language) {
    // The name is not checked against the known languages, and setting the same language again
    // still runs a pass.
    Data().current = std::move(language);
    LocalizeAll();
}

const std::string& Localization::CurrentLanguage() {
    return Data().current;
}

std::string Localization::CurrentLanguageCode() {
    // Disabled languages are accepted here, so switching off the current one does not lose its
    // code.
    const Language* language = FindLanguage(Data().current, false, false);
    return language != nullptr ? language->code : std::string();
}

const std::string& Localization::SystemLanguage() {
    return engine::Application::systemLanguage();
}

std::optional<std::string> Localization::GetTranslation(const std::string& term) {
    const auto found = Data().translations.find({Data().current, term});
    if (found == Data().translations.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string Localization::ParameterMark(std::string_view name) {
    std::string mark = "[";
    mark.append(name);
    mark.push_back(']');
    return mark;
}

std::string
Localization::ApplyParameters(std::string text,
                              const std::function<std::optional<std::string>(std::string_view)>& value) {
    if (!value) {
        return text;
    }
    // In "Hi [name]!" the mark spans 3 to 8; with the value "Bo" the text becomes "Hi Bo!" and the
    // search goes on at 5. Continuing behind the inserted text keeps brackets inside a value from
    // being expanded in turn, which could otherwise loop forever.
    for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[', open)) {
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos) {
            break;
        }
        // The name passed is a view into text, valid only until the replacement below changes it.
        const std::optional<std::string> replacement =
            value(std::string_view(text).substr(open + 1, close - open - 1));
        if (replacement) {
            text.replace(open, close - open + 1, *replacement);
            open += replacement->size();
        } else {
            open = close + 1;
        }
    }
    return text;
}

void Localization::LocalizeAll() {
    // A localizer made or dropped by a target's write waits for the next pass.
    const std::vector<Localizer*> localizers = Data().localizers;
    for (Localizer* localizer : localizers) {
        // The copied list may still hold a localizer that an earlier target destroyed, so its
        // pointer is looked up in the live list before it is used.
        if (std::find(Data().localizers.begin(), Data().localizers.end(), localizer) !=
            Data().localizers.end()) {
            localizer->OnLocalize();
        }
    }
    Data().onLocalize.Invoke();
}

engine::Event<>& Localization::OnLocalize() {
    return Data().onLocalize;
}

void Localization::Reset() {
    Store& store = Data();
    store.languages.clear();
    store.translations.clear();
    // Assigned directly instead of through SetCurrentLanguage, so a reset runs no pass and raises
    // no event.
    store.current = DefaultLanguage;
    // Living localizers and listeners stay registered: they belong to objects that still exist.
}

Localizer::Localizer() {
    Localization::Data().localizers.push_back(this);
}

Localizer::~Localizer() {
    std::erase(Localization::Data().localizers, this);
}

void Localizer::OnLocalize() {
    std::optional<std::string> translation = Localization::GetTranslation(term_);
    // Without a translation both the stored text and the target keep what they had, possibly in
    // the previous language.
    if (!translation) {
        return;
    }
    text_ = Localization::ApplyParameters(std::move(*translation), parameters);
    if (target) {
        target(text_);
    }
}

} // namespace platform
