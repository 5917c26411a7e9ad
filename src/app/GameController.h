#pragma once

#include "app/BaseGameController.h"
#include "app/InteractionBlocker.h"

#include <cstdint>

namespace engine {
class Camera;
}

namespace vyr {

enum class HapticFeedback : std::int32_t;
class AdRewardsController;
class AudioController;
class HapticController;
class IAdController;
class InfoScript;
class RemoteController;
class TutorialController;

// The single controller of the stage scene: it holds the per-game components, creates the game state
// and drives the components in a fixed order.
class GameController : public BaseGameController {
public:
    engine::Ref<InfoScript> infoBox;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<TutorialController> tutorialController;
    // Set by the component itself when it is created.
    engine::Ref<AdRewardsController> adRewards;
    engine::Ref<vyr::HapticController> hapticController;
    // An information view is open: game time, the level manager and the stage stand still.
    bool isInfoView = false;
    // Made with the controller; initialised when the game (re)starts.
    InteractionBlocker interactionBlocker;

    bool IsInfoView() const { return isInfoView; }
    void OpenInfoBox() { isInfoView = true; }
    void CloseInfoBox() { isInfoView = false; }

    // The application controller's components; null while they are missing.
    IAdController* AdController() const;
    vyr::AudioController* AudioController() const;
    RemoteController* RemoteSettings() const;

    // Passes the vibration kind to the haptic controller.
    void HapticFeedback(vyr::HapticFeedback setting);
};

} // namespace vyr
