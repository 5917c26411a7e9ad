#pragma once

#include "engine/Ref.h"
#include "game/ControllerRef.h"
#include "game/GameBehaviour.h"

namespace vyr {

class BonusUIController;
class IInGameMenu;
class InGameMenu;
class UI_Particles;
class UI_Tutorial;

// The root of the stage scene's interface as the subsystems see it: the in-game menu, the screen's
// particles and the tutorial overlay beneath it, and the calls they make on it. The interface root of
// app/ fills it.
class IUIController : public GameBehaviour {
public:
    // The arrow reaches the whole menu, which app/ and the tests read; the subsystems take context().
    ControllerRef<InGameMenu, IInGameMenu> inGameMenu;
    engine::Ref<UI_Particles> screenParticles;
    engine::Ref<UI_Tutorial> tutorial;

    // The boost bar of the in-game menu; null without one.
    virtual BonusUIController* BonusUI() const = 0;
    virtual void NewTowerUnlocked() = 0;
};

} // namespace vyr
