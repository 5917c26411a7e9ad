#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// Put in any scene that may start the game: loads the application scene unless it exists.
class AppControllerLoader : public engine::MonoBehaviour {
public:
    // Load after 0.1 seconds instead of at once.
    bool delayed = false;

    AppControllerLoader();
    void LoadAppController();

    static constexpr float Delay = 0.1f;

protected:
    void Awake() override;
};

} // namespace vyr
