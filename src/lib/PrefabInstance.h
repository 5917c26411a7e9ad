#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"

#include <memory>

namespace vyr {

// Marks an object as standing for a template, for the scene build tools; it does nothing in the game.
class PrefabInstance : public engine::MonoBehaviour {
public:
    std::shared_ptr<const engine::Prefab> prefab;
    bool updateOnSceneBuild = false;
};

} // namespace vyr
