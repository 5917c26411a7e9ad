#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {

// Base of settings assets: named objects that hold data set up with the project (loaded from the
// resources or from content), not placed in any scene.
class ScriptableObject : public Object {
public:
    explicit ScriptableObject(std::string name = {}) : Object(std::move(name)) {}
};

} // namespace engine
