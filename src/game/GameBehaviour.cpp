#include "game/GameBehaviour.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "engine/Transform.h"
#include "game/GameSettings.h"
#include "services/AudioController.h"
#include "tutorial/TutorialController.h"

namespace vyr {

engine::Vector3 GameBehaviour::Position() const {
    return transform().position();
}

void GameBehaviour::SetPosition(engine::Vector3 position) {
    transform().SetPosition(position);
}

void GameBehaviour::PlayButtonSound() {
    if (vyr::AudioController* audio = audioController()) {
        audio->PlayButtonSound();
    }
}

bool GameBehaviour::IsNotRunning() const {
    const vyr::GameController* controller = gameController.get();
    return controller == nullptr || controller->IsNotRunning();
}

bool GameBehaviour::IsRunning() const {
    const vyr::GameController* controller = gameController.get();
    return controller != nullptr && controller->IsRunning();
}

void GameBehaviour::Initialize(GameBehaviour& parent) {
    gameController = parent.gameController;
    OnInitialize();
}

void GameBehaviour::Initialize(vyr::GameController& controller) {
    gameController = controller;
    OnInitialize();
}

GameSettings& GameBehaviour::GameSettings() const {
    return gameController->GameSettings();
}

ArtSettings& GameBehaviour::ArtSettings() const {
    return *gameController->artSettings;
}

ISaveController& GameBehaviour::Preferences() const {
    return gameController->Preferences();
}

ISaveController& GameBehaviour::SaveGame() const {
    return gameController->SaveGame();
}

IAdController* GameBehaviour::AdController() const {
    return gameController->AdController();
}

AdSettings& GameBehaviour::AdSettings() const {
    return GameSettings().adSettings;
}

TutorialController& GameBehaviour::Tutorial() const {
    return *gameController->tutorialController;
}

RemoteController* GameBehaviour::RemoteSettings() const {
    return gameController->RemoteSettings();
}

UIResourced* GameBehaviour::ResourcedUI() const {
    const vyr::GameController* controller = gameController.get();
    return controller != nullptr && controller->infoBox ? controller->infoBox->ResourcedUI() : nullptr;
}

AudioController* GameBehaviour::audioController() const {
    const vyr::GameController* controller = gameController.get();
    return controller != nullptr ? controller->AudioController() : nullptr;
}

void GameBehaviour::BlockInteractionGenericButton() {
    if (vyr::GameController* controller = gameController.get()) {
        controller->interactionBlocker.Block(InteractionBlockReason::GenericButtonPress, 0.5f);
    }
}

} // namespace vyr
