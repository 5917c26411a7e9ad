#pragma once

#include "engine/Ref.h"
#include "game/ControllerRef.h"
#include "game/GameBehaviour.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace vyr {

class BottomGUIController;
class IBottomGUIController;
class ITopUI;
class InfoPagesScript;
class TopUI;
class UI_BossFX;
class UI_Overlay;
class WaveUIController;

// The in-game canvas root as the subsystems see it: the bars and overlays beneath it that they reach, and
// the calls they make on it. The in-game menu of app/ fills it.
class IInGameMenu : public GameBehaviour {
public:
    engine::Ref<InfoPagesScript> infoPages;
    engine::Ref<WaveUIController> waveUI;
    // The arrow reaches the whole bar, which app/ and the tests read; the subsystems take context().
    ControllerRef<BottomGUIController, IBottomGUIController> bottomGUI;
    ContextRef<TopUI, ITopUI> topUI;
    engine::Ref<UI_BossFX> bossFX;
    engine::Ref<UI_Overlay> overlay;
    engine::Ref<engine::RectTransform> levelSpace;
    engine::Ref<engine::GameObject> tutorialMergeInfo;

    virtual void OnCollectionOpened() = 0;
    // After the round-change delay: the goal page, and the world map's newly unlocked stage marked.
    virtual void ReachedGoal() = 0;
};

} // namespace vyr
