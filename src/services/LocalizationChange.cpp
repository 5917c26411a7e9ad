/*
 * Looks up languages and translations in the localization package and switches between them. A
 * change request is resolved to a known language, set in the package and then saved through the
 * game controller. The package's localize event comes back through the listener made in Awake, so
 * listeners here also hear of changes begun elsewhere.
 */
#include "services/LocalizationChange.h"

#include "game/IGameController.h"
#include "lib/DevLog.h"
#include "platform/Localization.h"

namespace vyr {

namespace {
const platform::Localization::Language* Find(const std::string& language) {
    platform::Localization::InitializeIfNeeded();
    if (const auto* found = platform::Localization::FindLanguage(language, true, true)) {
        return found;
    }
    // The name lookup comes first; only when it fails is the text compared with the codes of
    // enabled languages.
    for (const platform::Localization::Language& known : platform::Localization::Languages()) {
        if (known.code == language && known.enabled) {
            return &known;
        }
    }
    return nullptr;
}
} // namespace

std::string LocalizationChange::Translate(const std::string& term) {
    return platform::Localization::GetTranslation(term).value_or(term);
}

std::string LocalizationChange::ReplaceValueToken(std::string text, std::string_view value) {
    // The search resumes behind the inserted value, so a value that itself contains the mark
    // cannot loop forever. "Win [value]!" with "5" is replaced at 4 and searched again from 5.
    for (std::size_t at = text.find(ValueToken); at != std::string::npos;
         at = text.find(ValueToken, at + value.size())) {
        text.replace(at, ValueToken.size(), value);
    }
    return text;
}

void LocalizationChange::Awake() {
    localizeListener_ =
        platform::Localization::OnLocalize().AddListener([this] { onLanguageChange.Invoke(); });
}

// The listener captures this object, so it must go before the object does.
void LocalizationChange::OnDestroy() {
    platform::Localization::OnLocalize().RemoveListener(localizeListener_);
    GameBehaviour::OnDestroy();
}

bool LocalizationChange::HasLanguage(const std::string& language) {
    return Find(language) != nullptr;
}

const std::string& LocalizationChange::CurrentLanguage() const {
    return platform::Localization::CurrentLanguage();
}

bool LocalizationChange::IsCurrentLanguage(const std::string& code) const {
    return platform::Localization::CurrentLanguageCode() == code;
}

void LocalizationChange::ChangeLanguage(const std::string& newLanguage) {
    const platform::Localization::Language* language = Find(newLanguage);
    if (language == nullptr) {
        DevLog::Log(this, "[LocalizationChange] We do not support " + newLanguage);
        return;
    }
    DevLog::Log(this, "[LocalizationChange] Changing from " + CurrentLanguage() + " to " + newLanguage);
    // Copied before the switch runs listeners. The saved name is the package's own, even when the
    // caller passed a code.
    const std::string name = language->name;
    // The package's pass raises onLanguageChange.
    platform::Localization::SetCurrentLanguage(name);
    if (gameController) {
        gameController->SaveCurrentLanguage(name);
    }
}

} // namespace vyr
