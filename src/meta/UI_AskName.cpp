/*
 * Asks the player for a name, starting from a random one, and refuses to close until the name
 * passes the checks. Each edit passed to UpdateName is stored and validated at once, which updates
 * the error text and raises onError. Close validates again before handing the name to the player
 * controller.
 */
#include "meta/UI_AskName.h"

#include "engine/InputField.h"
#include "engine/Utf8.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "lib/NameGenerator.h"
#include "lib/SetTextCore.h"
#include "meta/PlayerController.h"
#include "services/LocalizationChange.h"

namespace vyr {

void UI_AskName::OnInitialize() {
    InfoPopup::OnInitialize();
    // Without a controller the length limits keep the values they already had.
    if (gameController) {
        const UserInteractions& rules = GameSettings().userInteractions;
        minLength = rules.userNameMinimumLength;
        maxLength = rules.userNameMaximumLength;
    }
    SetRandomName();
}

void UI_AskName::SetRandomName() {
    userName = NameGenerator::GetRandomPlayerName(NameGenerator::NameType::DefaultPlayer, true);
    if (inputName) {
        // Set without notifying, so filling the field does not come back as an edit; the name is
        // already stored above.
        inputName->SetTextWithoutNotify(userName);
    }
}

void UI_AskName::UpdateName(const std::string& name) {
    userName = name;
    ValidateName();
}

bool UI_AskName::HasForbiddenCharacter(std::string_view name) {
    const auto points = engine::Utf8::Decode(name);
    // Text that is not valid UTF-8 cannot be checked point by point, so it is refused as a whole.
    if (!points) {
        return true;
    }
    for (const char32_t point : *points) {
        // C0 and C1 controls, delete, and the line and paragraph separators.
        if (point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029) {
            return true;
        }
    }
    return false;
}

UI_AskName::UsernameError UI_AskName::CheckValidity() const {
    if (HasForbiddenCharacter(userName)) {
        return UsernameError::NotAllowed;
    }
    const std::size_t length = engine::Utf8::CountCharacters(userName);
    // A minimum of 0 or less and a negative maximum switch their checks off, and testing the sign
    // first keeps a negative limit from turning into a huge unsigned one. With limits 3 and 12,
    // lengths 3 and 12 pass while 2 and 13 fail.
    if (minLength > 0 && length < static_cast<std::size_t>(minLength)) {
        return UsernameError::TooShort;
    }
    if (maxLength >= 0 && length > static_cast<std::size_t>(maxLength)) {
        return UsernameError::TooLong;
    }
    return UsernameError::NoError;
}

std::string UI_AskName::ErrorText(UsernameError error) const {
    // Without a controller there are no texts to read, so the message is empty although onError
    // still reports the error.
    if (error == UsernameError::NoError || !gameController) {
        return {};
    }
    const UserInteractions& rules = GameSettings().userInteractions;
    switch (error) {
    case UsernameError::TooShort:
        return LocalizationChange::Translate(rules.txtTooShort);
    case UsernameError::TooLong:
        return LocalizationChange::Translate(rules.txtTooLong);
    case UsernameError::NotAllowed:
        return rules.txtNotAllowed;
    case UsernameError::NoError:
        break;
    }
    return {};
}

bool UI_AskName::ValidateName() {
    const UsernameError error = CheckValidity();
    if (txtError) {
        // Also runs for a valid name, whose empty text clears an earlier message.
        txtError->SetText(ErrorText(error));
    }
    onError.Invoke(error != UsernameError::NoError);
    return error == UsernameError::NoError;
}

void UI_AskName::Close() {
    if (!ValidateName()) {
        return;
    }
    // With no controller or player the popup still closes, but the name is not handed on.
    if (PlayerController* player = gameController ? gameController->playerController.get() : nullptr) {
        player->SetUsername(userName);
    }
    InfoPopup::Close();
}

} // namespace vyr
