#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/GameBehaviour.h"

namespace engine {
class RectTransform;
}

namespace vyr {

class BonusUIController;
class BottomGUIController;
class DebugMenu;
class FoldOutMenuUIController;
class InfoPagesScript;
class InfoScript;
class StarterPackButton;
class TopUI;
class UIController;
class UI_BossFX;
class UI_Overlay;
class WaveUIController;

// The in-game canvas root: initialises the bars and menus beneath it.
class InGameMenu : public GameBehaviour {
public:
    engine::Ref<InfoScript> info;
    engine::Ref<InfoPagesScript> infoPages;
    engine::Ref<BonusUIController> bonusUI;
    engine::Ref<WaveUIController> waveUI;
    engine::Ref<BottomGUIController> bottomGUI;
    engine::Ref<DebugMenu> debugMenu;
    engine::Ref<FoldOutMenuUIController> foldOutMenu;
    engine::Ref<StarterPackButton> starterPackButton;
    engine::Ref<TopUI> topUI;
    engine::Ref<UI_BossFX> bossFX;
    engine::Ref<UI_Overlay> overlay;
    engine::Ref<engine::RectTransform> levelSpace;
    engine::Ref<engine::GameObject> tutorialMergeInfo;

    UIController* uiController() const;
    void OnCollectionOpened();
    void PauseGame();
    void RestartGame();
    // After the round-change delay: the goal page, and the world map's newly unlocked stage marked.
    void ReachedGoal();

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
