#pragma once

#include "engine/MonoBehaviour.h"

#include <string>

namespace vyr {

// The start scene's loader: after a delay it opens the loading screen and then loads the next scene.
class LoadNextSceneAfter : public engine::MonoBehaviour {
public:
    float delay = 3.0f;
    bool useName = true;
    int sceneIndex = 1;
    std::string sceneName = "MainGame";

    // Runs the wait and the load again (the cohort selection screen calls it).
    void WaitAndLoadNextScene();

protected:
    void Start() override { WaitAndLoadNextScene(); }

private:
    engine::Routine WaitAndLoad();
    void LoadNextScene() const;
};

} // namespace vyr
