#pragma once

#include "game/WorldMapSetup.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RuntimeAnimatorController;
class SceneManager;
} // namespace engine

namespace vyr {

class ContentCache;
class GameController;
class StageCamera;

// The "MainGame" scene, built from content/ (scenes/MainGame.json, settings/ArtSettings.json, the interface's
// layout layout/MainGame.json and the sprites settings/Sprites.json): the game
// controller with its art settings and every per-game component, the in-game interface (the UI controller,
// the in-game menu with its bars, fold-out menu, information view and pages), the stages the player can be
// on, the restart list and the save list. A file that cannot be read stops the start-up with a message naming
// the file and the field.
class MainGameScene {
public:
    static constexpr const char* Name = "MainGame";
    static constexpr const char* DescriptionFile = "scenes/MainGame.json";
    // Where the interface's rectangles, images and labels sit (UILayout).
    static constexpr const char* LayoutFile = "layout/MainGame.json";
    // The template of the popup announcing a boss.
    static constexpr const char* NewBossPopup = "UI/NewBoss";

    // The lengths of the open and close animations of the pages and of the information view's background.
    struct PageAnimation {
        static constexpr const char* RecordName = "PageAnimation";
        float openLength = 0.25f;
        // Also the pages' close delay, so a page goes once its animation has played.
        float closeLength = 0.25f;
        template <class V>
        void Visit(V& v) {
            v("openLength", openLength);
            v("closeLength", closeLength);
        }
    };

    // The stage camera's view: its size on ordinary portrait screens, and the sizes its screen fixes give
    // taller ones, so the stage keeps its width.
    struct CameraView {
        static constexpr const char* RecordName = "CameraView";
        struct ScreenFixSize {
            static constexpr const char* RecordName = "ScreenFixSize";
            float triggerAR = 2.15f;
            float setSize = 20.0f;
            template <class V>
            void Visit(V& v) {
                v("triggerAR", triggerAR);
                v("setSize", setSize);
            }
        };
        float orthographicSize = 11.0f;
        std::vector<ScreenFixSize> screenFixes{{2.0f, 12.4f}, {2.15f, 13.3f}};
        template <class V>
        void Visit(V& v) {
            v("orthographicSize", orthographicSize);
            v("screenFixes", screenFixes);
        }
    };

    struct Description {
        static constexpr const char* RecordName = "MainGameScene";
        std::vector<std::string> stages{"Stage_1"};
        // The tournament's event stages; each layout carries its event balance.
        std::vector<std::string> eventStages;
        int towerStates = 1;
        // The world map's islands in map order, each with its stage.
        std::vector<WorldMapSetup::IslandSetup> islands;
        PageAnimation pageAnimation;
        CameraView camera;
        template <class V>
        void Visit(V& v) {
            v("stages", stages);
            v("eventStages", eventStages);
            v("towerStates", towerStates);
            v("islands", islands);
            v("pageAnimation", pageAnimation);
            v("camera", camera);
        }
    };

    // `onBuilt` sees the game controller once the scene's objects exist.
    static bool Register(engine::SceneManager& scenes, int buildIndex,
                         std::filesystem::path contentFolder = VYR_CONTENT_DIR,
                         std::function<void(GameController&)> onBuilt = {});
    // Builds the scene's objects in the scene that is being loaded; throws on a bad file.
    static GameController& Build(const std::filesystem::path& contentFolder);
    // The same from the records `cache` kept of files that did not change since (reading the others).
    static GameController& Build(const std::filesystem::path& contentFolder, ContentCache& cache);
    // What a page's animator (and the background's) runs: the triggers "Show" and "Hide" play the states
    // "Opening" then "Open", and "Closing" then "Closed" (where it starts).
    static std::shared_ptr<const engine::RuntimeAnimatorController>
    PageAnimator(const PageAnimation& lengths);
    // The templates of the lazily loaded screens this scene's pages push.
    static void RegisterLazyScreens();
    // The stage camera on the object of the main camera, with one screen fix per size of the view.
    static StageCamera& AddStageCamera(engine::GameObject& root, GameController& controller,
                                       const CameraView& view);
};

} // namespace vyr
