#pragma once

#include "game/InfoPopup.h"

namespace vyr {

// Asks before the back key quits the game.
class QuitConfirmationUI : public InfoPopup {
public:
    void ClickCancel() { Close(); }
    void ClickExit();
};

} // namespace vyr
