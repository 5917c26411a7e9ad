#pragma once

#include "app/BaseGameController.h"
#include "app/InteractionBlocker.h"

namespace vyr {

class AdRewardsController;
class AudioController;
class IAdController;
class InfoScript;
class RemoteController;
class TutorialController;

// The single controller of the stage scene: it holds the per-game components, creates the game state
// and drives the components in a fixed order.
class GameController : public BaseGameController {
public:
    engine::Ref<InfoScript> infoBox;
    engine::Ref<TutorialController> tutorialController;
    // Set by the component itself when it is created.
    engine::Ref<AdRewardsController> adRewards;
    // Made with the controller; initialised when the game (re)starts.
    InteractionBlocker interactionBlocker;

    // The application controller's components; null while they are missing.
    IAdController* AdController() const;
    vyr::AudioController* AudioController() const;
    RemoteController* RemoteSettings() const;
};

} // namespace vyr
