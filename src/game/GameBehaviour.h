#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/ControllerRef.h"
#include "game/GameContext.h"
#include "game/IGameController.h"

#include <concepts>

namespace vyr {

class AdSettings;
class ArtSettings;
class AudioController;
class GameController;
class GameSettings;
class IAdController;
class ISaveController;
class RemoteController;
class TutorialController;
class UIResourced;

// The game controller as the components hold it: the arrow reaches what the floor declares of it.
using GameControllerRef = ContextRef<GameController, IGameController>;

// Base of every per-game component. Its owner initialises it (the game controller or a parent
// component) and drives its per-frame work through HandleUpdate; it never initialises itself.
class GameBehaviour : public engine::MonoBehaviour {
public:
    // The one game controller; empty until the component is initialised.
    GameControllerRef gameController;

    // Inline, so that a component of a final class reads its position without a call.
    virtual engine::Vector3 Position() const { return transform().position(); }
    virtual void SetPosition(engine::Vector3 position);
    virtual void PlayButtonSound();
    virtual bool IsNotRunning() const;
    virtual bool IsRunning() const;
    // Takes the parent's game controller, then runs OnInitialize.
    virtual void Initialize(GameBehaviour& parent);
    // Called only by the component's owner.
    virtual void HandleUpdate() {}

    // Used by the game controller for the components it owns.
    template <class Controller>
    requires std::convertible_to<Controller*, vyr::GameController*>
    void Initialize(Controller& controller) {
        gameController = controller;
        OnInitialize();
    }
    // The same, for code that knows the controller only as the floor's view of it.
    void Initialize(IGameController& controller);

    // Shortcuts through the game controller; they need Initialize to have run.
    vyr::GameSettings& GameSettings() const;
    vyr::ArtSettings& ArtSettings() const;
    ISaveController& Preferences() const;
    IAdController* AdController() const;
    vyr::AdSettings& AdSettings() const;
    TutorialController& Tutorial() const;
    RemoteController* RemoteSettings() const;
    // The loader of lazily loaded screens (the information view's); null without one.
    virtual UIResourced* ResourcedUI() const;
    // Null without a game controller or an application controller.
    vyr::AudioController* audioController() const;

    // Blocks touches for half a second before a button acts; nothing without the controllers.
    void BlockInteractionGenericButton();

protected:
    virtual ISaveController& SaveGame() const;
    virtual void OnInitialize() = 0;
    // The game controller's context; throws engine::MissingReferenceException before Initialize.
    GameContext& Context() const;
};

} // namespace vyr
