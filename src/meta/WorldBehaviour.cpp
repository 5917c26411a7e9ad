#include "meta/WorldBehaviour.h"

#include "app/AppController.h"
#include "engine/Transform.h"
#include "meta/WorldMapController.h"

namespace vyr {

engine::Vector3 WorldBehaviour::position() const {
    return transform().position();
}

void WorldBehaviour::SetPosition(engine::Vector3 position) {
    transform().SetPosition(position);
}

void WorldBehaviour::Initialize(WorldBehaviour& parent) {
    worldMapController = parent.worldMapController;
    OnInitialize();
}

void WorldBehaviour::Initialize(WorldMapController& controller) {
    worldMapController = controller;
    OnInitialize();
}

AudioController* WorldBehaviour::audioController() const {
    const vyr::AppController* app = vyr::AppController::Instance();
    return app != nullptr ? app->audioController.get() : nullptr;
}

ISaveController* WorldBehaviour::secureSave() const {
    const vyr::AppController* app = vyr::AppController::Instance();
    return app != nullptr ? app->saveGame.get() : nullptr;
}

} // namespace vyr
