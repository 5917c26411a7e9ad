/*
 * Fills a permission popup and turns its closing into at most one answer: Setup stores two
 * callbacks, and whichever of acceptance or refusal comes first empties both before calling its
 * own.
 */
#include "services/RequestPermissionScript.h"

#include "engine/Image.h"
#include "game/GameSettings.h"
#include "lib/SetTextCore.h"
#include "services/AudioController.h"
#include "services/LocalizationChange.h"

#include <utility>

namespace vyr {

void RequestPermissionScript::Setup(const RequestData& data, std::function<void()> accept,
                                    std::function<void()> reject) {
    // A popup already on its way keeps its texts and callbacks; the new ones are dropped uncalled.
    if (IsRequestedOrVisible()) {
        return;
    }
    if (icon && !data.icon.empty()) {
        icon->sprite = data.icon;
    }
    if (setTitle) {
        setTitle->SetText(LocalizationChange::Translate(data.titleKey));
    }
    if (setQuestion) {
        setQuestion->SetText(LocalizationChange::Translate(data.questionKey));
    }
    request = data;
    onAccept = std::move(accept);
    onReject = std::move(reject);
}

void RequestPermissionScript::OpenPage() {
    InfoPopup::OpenPage();
    AudioController::PlayPopupSound(AudioController::PopUpSoundType::Default);
}

void RequestPermissionScript::OnClickYes() {
    std::function<void()> accept = std::exchange(onAccept, nullptr);
    // Emptied before accept runs, so a handler that closes the popup cannot trigger the refusal as
    // well.
    onReject = nullptr;
    if (accept) {
        accept();
    }
    InfoPopup::Close();
}

void RequestPermissionScript::Refuse() {
    // The exchange empties the member first, so a nested or later close finds nothing to call.
    std::function<void()> reject = std::exchange(onReject, nullptr);
    onAccept = nullptr;
    if (reject) {
        reject();
    }
}

void RequestPermissionScript::Close() {
    Refuse();
    InfoPopup::Close();
}

void RequestPermissionScript::ForceClose() {
    Refuse();
    InfoPopup::ForceClose();
}

void RequestPermissionScript::TestNotification() {
    Setup(GameSettings().requests.notification, nullptr, nullptr);
    ShowModal(false);
}

} // namespace vyr
