#include "services/LocalizationChange.h"

#include "app/GameController.h"
#include "engine/Debug.h"

#include <algorithm>

namespace vyr {

void LocalizationChange::ChangeLanguage(const std::string& newLanguage) {
    if (std::find(supportedLanguages.begin(), supportedLanguages.end(), newLanguage) ==
        supportedLanguages.end()) {
        engine::Debug::Log("[LocalizationChange] We do not support " + newLanguage);
        return;
    }
    current_ = newLanguage;
    if (gameController) {
        gameController->SaveCurrentLanguage(newLanguage);
    }
    onLanguageChanged.Invoke();
}

} // namespace vyr
