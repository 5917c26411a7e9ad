#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// Base of the world map's objects: its parent initialises it, then its own initialisation runs.
class WorldBehaviour : public engine::MonoBehaviour {
public:
    void Initialize() { OnInitialize(); }

protected:
    virtual void OnInitialize() {}
};

} // namespace vyr
