#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/IInGameMenu.h"

namespace vyr {

class BonusUIController;
class DebugMenu;
class FoldOutMenuUIController;
class InfoScript;
class StarterPackButton;
class UIController;

// The in-game canvas root: initialises the bars and menus beneath it.
class InGameMenu : public IInGameMenu {
public:
    engine::Ref<InfoScript> info;
    engine::Ref<BonusUIController> bonusUI;
    engine::Ref<DebugMenu> debugMenu;
    engine::Ref<FoldOutMenuUIController> foldOutMenu;
    engine::Ref<StarterPackButton> starterPackButton;

    UIController* uiController() const;
    void OnCollectionOpened() override;
    void PauseGame();
    void RestartGame();
    void ReachedGoal() override;

protected:
    // The bars and menus, each with the menu as parent; then the offer button hidden and the boss
    // overlay initialised.
    void OnInitialize() override;

private:
    template <class T>
    void InitializeChild(const engine::Ref<T>& child);
    engine::Routine _ReachedGoal();
};

} // namespace vyr
