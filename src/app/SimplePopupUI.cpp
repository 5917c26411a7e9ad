/*
 * Plays the popup's sound, if an audio controller exists, then opens it.
 */
#include "app/SimplePopupUI.h"

namespace vyr {

void SimplePopupUI::OpenPage() {
    if (const AudioController* audio = audioController()) {
        audio->PlayPopupSound(soundtype);
    }
    InfoPopup::OpenPage();
}

} // namespace vyr
