#include "platform/Localization.h"

namespace platform {

Localization::Store& Localization::Data() {
    static Store store;
    return store;
}

void Localization::SetTranslation(const std::string& language, const std::string& term, std::string text) {
    Data().translations[{language, term}] = std::move(text);
}

void Localization::SetCurrentLanguage(std::string language) {
    Data().current = std::move(language);
}

const std::string& Localization::CurrentLanguage() {
    return Data().current;
}

std::optional<std::string> Localization::GetTranslation(const std::string& term) {
    const auto found = Data().translations.find({Data().current, term});
    if (found == Data().translations.end()) {
        return std::nullopt;
    }
    return found->second;
}

void Localization::Reset() {
    Data() = Store{};
}

} // namespace platform
