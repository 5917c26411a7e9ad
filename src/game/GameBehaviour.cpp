/*
 * Links a component to the game through one handle, gameController, which Initialize fills before
 * OnInitialize runs. The shortcuts then fetch what they need from the context behind that handle
 * on each call, so nothing is cached here. Most go through Context() and throw when there is no
 * context; the sound, running-state, audio, screen-loader and touch-blocking calls test for it
 * themselves and fall back quietly.
 */
#include "game/GameBehaviour.h"

#include "engine/Transform.h"
#include "game/GameSettings.h"

namespace vyr {

void GameBehaviour::SetPosition(engine::Vector3 position) {
    transform().SetPosition(position);
}

void GameBehaviour::PlayButtonSound() {
    if (const GameContext* context = gameController.context()) {
        context->PlayButtonSound();
    }
}

bool GameBehaviour::IsNotRunning() const {
    const GameContext* context = gameController.context();
    // Without a context the game counts as not running, and IsRunning gives false, so the two
    // agree before Initialize.
    return context == nullptr || context->IsNotRunning();
}

bool GameBehaviour::IsRunning() const {
    const GameContext* context = gameController.context();
    return context != nullptr && context->IsRunning();
}

void GameBehaviour::Initialize(GameBehaviour& parent) {
    // Copied first so that OnInitialize can already use the shortcuts. The parent must be
    // initialised by then, or its empty handle is passed on.
    gameController = parent.gameController;
    OnInitialize();
}

void GameBehaviour::Initialize(IGameController& controller) {
    gameController = controller.Handle();
    OnInitialize();
}

GameContext& GameBehaviour::Context() const {
    GameContext* context = gameController.context();
    if (context == nullptr) {
        throw engine::MissingReferenceException();
    }
    return *context;
}

GameSettings& GameBehaviour::GameSettings() const {
    return Context().GameSettings();
}

ArtSettings& GameBehaviour::ArtSettings() const {
    return Context().ArtSettingsAsset();
}

ISaveController& GameBehaviour::Preferences() const {
    return Context().Preferences();
}

ISaveController& GameBehaviour::SaveGame() const {
    return Context().SaveGame();
}

IAdController* GameBehaviour::AdController() const {
    return Context().AdController();
}

AdSettings& GameBehaviour::AdSettings() const {
    // Depends on the context twice over: GameSettings() throws first when it is missing.
    return GameSettings().adSettings;
}

TutorialController& GameBehaviour::Tutorial() const {
    return Context().TutorialComponent();
}

RemoteController* GameBehaviour::RemoteSettings() const {
    return Context().RemoteSettings();
}

UIResourced* GameBehaviour::ResourcedUI() const {
    const GameContext* context = gameController.context();
    // Null covers both a missing context and a context without a loader, so callers need only one
    // check.
    return context != nullptr ? context->InfoViewResources() : nullptr;
}

AudioController* GameBehaviour::audioController() const {
    const GameContext* context = gameController.context();
    return context != nullptr ? context->AudioController() : nullptr;
}

void GameBehaviour::BlockInteractionGenericButton() {
    if (GameContext* context = gameController.context()) {
        context->BlockGenericButtonPress(0.5f);
    }
}

} // namespace vyr
