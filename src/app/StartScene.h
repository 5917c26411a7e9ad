#pragma once

#include <filesystem>
#include <string>

namespace engine {
class SceneManager;
}

namespace vyr {

// The scene the application starts in: it loads the application scene and, after a delay, the game
// scene under the loading screen. Its values come from content/ (scenes/Start.json).
class StartScene {
public:
    static constexpr const char* Name = "Start";
    static constexpr const char* DescriptionFile = "scenes/Start.json";

    struct Description {
        static constexpr const char* RecordName = "StartScene";
        bool loaderDelayed = false;
        float delay = 3.0f;
        bool useName = true;
        int sceneIndex = 1;
        std::string sceneName = "MainGame";
        template <class V>
        void Visit(V& v) {
            v("loaderDelayed", loaderDelayed);
            v("delay", delay);
            v("useName", useName);
            v("sceneIndex", sceneIndex);
            v("sceneName", sceneName);
        }
    };

    // A non-empty `nextSceneName` is loaded by name instead of the description's next scene (the
    // cohort chooser of developer builds goes in between).
    static bool Register(engine::SceneManager& scenes, int buildIndex,
                         std::filesystem::path contentFolder = VYR_CONTENT_DIR,
                         std::string nextSceneName = {});
};

} // namespace vyr
