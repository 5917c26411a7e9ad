#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/InfoPopup.h"

#include <string>
#include <string_view>

namespace engine {
class InputField;
} // namespace engine

namespace vyr {

class SetTextCore;

// The page that asks for the player's name on event stages (the leaderboard shows it), pre-filled with a
// generated one; its confirm button stores a valid name.
class UI_AskName : public InfoPopup {
public:
    enum class UsernameError { NoError = 0, TooShort = 1, TooLong = 2, NotAllowed = 3 };

    // After every validation: true when the name is not valid.
    engine::DesignerEvent<bool> onError;
    engine::Ref<engine::InputField> inputName;
    // The last name the field reported.
    std::string userName;
    // Characters, not bytes; replaced by the settings when the page initialises.
    int minLength = 10;
    int maxLength = 10;
    engine::Ref<SetTextCore> txtError;

    // The field's text: a generated "Player" name, which counts as the name until it is edited.
    void SetRandomName();
    // The field's change of text.
    void UpdateName(const std::string& name);
    // Shows the error line of the name; true when it is valid.
    bool ValidateName();
    UsernameError CheckValidity() const;
    // The confirm button: a valid name is stored in the player record and the page closes; otherwise the
    // page stays with its error shown.
    void Close() override;

    // A line break or another control character, or text that is not UTF-8.
    static bool HasForbiddenCharacter(std::string_view name);

protected:
    void OnInitialize() override;

private:
    std::string ErrorText(UsernameError error) const;
};

} // namespace vyr
