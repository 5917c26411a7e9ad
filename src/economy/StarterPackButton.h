#pragma once

#include "game/GameBehaviour.h"
#include "lib/TypedEvents.h"

namespace vyr {

// The in-game menu's button of the running timed offer, with its countdown.
class StarterPackButton : public GameBehaviour {
public:
    // The remaining offer time, every update while shown.
    StringEvent onChangeStarterPackTimer;
    bool isVisible = false;

    // While the game runs: shown (once) with its countdown while a timed offer is active, hidden otherwise.
    void HandleUpdate() override;
    // The button: the offer popup.
    void OpenStarterPack();
    void ShowButton();
    bool IsVisible() const { return isVisible; }

protected:
    void OnInitialize() override {}
};

} // namespace vyr
