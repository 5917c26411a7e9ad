#include "services/LocalizationChange.h"

#include "app/GameController.h"
#include "engine/Debug.h"
#include "platform/Localization.h"

#include <algorithm>

namespace vyr {

std::string LocalizationChange::Translate(const std::string& term) {
    return platform::Localization::GetTranslation(term).value_or(term);
}

std::string LocalizationChange::ReplaceValueToken(std::string text, std::string_view value) {
    for (std::size_t at = text.find(ValueToken); at != std::string::npos;
         at = text.find(ValueToken, at + value.size())) {
        text.replace(at, ValueToken.size(), value);
    }
    return text;
}

const std::string& LocalizationChange::CurrentLanguage() const {
    return platform::Localization::CurrentLanguage();
}

void LocalizationChange::ChangeLanguage(const std::string& newLanguage) {
    if (std::find(supportedLanguages.begin(), supportedLanguages.end(), newLanguage) ==
        supportedLanguages.end()) {
        engine::Debug::Log("[LocalizationChange] We do not support " + newLanguage);
        return;
    }
    platform::Localization::SetCurrentLanguage(newLanguage);
    if (gameController) {
        gameController->SaveCurrentLanguage(newLanguage);
    }
    onLanguageChanged.Invoke();
}

} // namespace vyr
