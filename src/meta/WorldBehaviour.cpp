/*
 * Gives the map's objects their position, their link to the map controller and access to
 * application services. Both Initialize overloads set the link before calling OnInitialize, so a
 * subclass can use it there.
 */
#include "meta/WorldBehaviour.h"

#include "engine/Transform.h"
#include "game/AppContext.h"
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

// The application context is looked up on each call, so a result may change from null once it
// exists.
AudioController* WorldBehaviour::audioController() const {
    const vyr::AppContext* app = vyr::AppContext::Current();
    return app != nullptr ? app->audioController.get() : nullptr;
}

ISaveController* WorldBehaviour::secureSave() const {
    const vyr::AppContext* app = vyr::AppContext::Current();
    return app != nullptr ? app->saveGame.get() : nullptr;
}

} // namespace vyr
