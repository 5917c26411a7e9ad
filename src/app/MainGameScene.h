#pragma once

#include "meta/WorldMapSetup.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace vyr {

class GameController;

// The "MainGame" scene, built from content/ (scenes/MainGame.json, settings/ArtSettings.json): the game
// controller with its art settings and every per-game component, the in-game interface (the UI controller,
// the in-game menu with its bars, fold-out menu, information view and pages), the stages the player can be
// on, the restart list and the save list. A file that cannot be read stops the start-up with a message naming
// the file and the field.
class MainGameScene {
public:
    static constexpr const char* Name = "MainGame";
    static constexpr const char* DescriptionFile = "scenes/MainGame.json";

    struct Description {
        static constexpr const char* RecordName = "MainGameScene";
        std::vector<std::string> stages{"Stage_1"};
        int towerStates = 1;
        // The world map's islands in map order, each with its stage.
        std::vector<WorldMapSetup::IslandSetup> islands;
        template <class V>
        void Visit(V& v) {
            v("stages", stages);
            v("towerStates", towerStates);
            v("islands", islands);
        }
    };

    // `onBuilt` sees the game controller once the scene's objects exist.
    static bool Register(engine::SceneManager& scenes, int buildIndex,
                         std::filesystem::path contentFolder = VYR_CONTENT_DIR,
                         std::function<void(GameController&)> onBuilt = {});
    // Builds the scene's objects in the scene that is being loaded; throws on a bad file.
    static GameController& Build(const std::filesystem::path& contentFolder);
};

} // namespace vyr
