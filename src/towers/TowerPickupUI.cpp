/*
 * Adds a sound to opening the info popup and, on closing, stores the shown flag in the preferences
 * before the base class closes the page.
 */
#include "towers/TowerPickupUI.h"

#include "game/IGameController.h"
#include "lib/ISaveController.h"
#include "services/AudioController.h"

namespace vyr {

void TowerPickupUI::OpenPage() {
    InfoPopup::OpenPage();
    if (const AudioController* audio = audioController()) {
        audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
    }
}

void TowerPickupUI::ClickClose() {
    if (gameController) {
        Preferences().SetInt(IGameController::SAVE_ShownTowerPickupInfo, 1);
    }
    InfoPopup::ClickClose();
}

} // namespace vyr
