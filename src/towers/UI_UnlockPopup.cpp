#include "towers/UI_UnlockPopup.h"

#include "app/InfoScript.h"

namespace vyr {

bool UI_UnlockPopup::WaitForConditions() const {
    const InfoScript* info = InfoUI();
    return info != nullptr && info->ShouldHoldLevelUp();
}

} // namespace vyr
