/*
 * Brings in the application scene once, on top of the scenes already open.
 */
#include "game/AppContext.h"

#include "engine/SceneManager.h"
#include "engine/World.h"

namespace vyr {

void AppContext::LoadAppController() {
    if (HasInstance()) {
        return;
    }
    engine::World* world = engine::World::Current();
    if (world == nullptr) {
        return;
    }
    engine::SceneManager& scenes = world->Scenes();
    // The scene may be loaded while no controller is set; loading it again would add a second
    // copy.
    if (scenes.GetSceneByName(SceneName).isLoaded()) {
        return;
    }
    scenes.LoadScene(SceneName, engine::LoadSceneMode::Additive);
}

} // namespace vyr
