#include "app/SimplePopupUI.h"

namespace vyr {

void SimplePopupUI::OpenPage() {
    // The popup sound needs AudioController::PlayPopupSound, which the sound facade does not offer yet.
    InfoPopup::OpenPage();
}

} // namespace vyr
