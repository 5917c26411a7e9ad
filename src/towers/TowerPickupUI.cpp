#include "towers/TowerPickupUI.h"

#include "app/GameController.h"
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
        Preferences().SetInt(GameController::SAVE_ShownTowerPickupInfo, 1);
    }
    InfoPopup::ClickClose();
}

} // namespace vyr
