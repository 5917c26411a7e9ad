#pragma once

#include "game/InfoPopup.h"
#include "services/AudioController.h"

namespace vyr {

// A popup that only plays its sound when it opens.
class SimplePopupUI : public InfoPopup {
public:
    AudioController::PopUpSoundType soundtype = AudioController::PopUpSoundType::Default;

    void OpenPage() override;
};

} // namespace vyr
