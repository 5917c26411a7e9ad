#pragma once

#include "engine/Color.h"
#include "services/TimeFormatting.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class SceneManager;
} // namespace engine

namespace vyr {

class AppBehaviour;
class ISaveController;

// The "AppController" scene, built from its description in content/ (scenes/AppController.json): the
// stores, the advertisement controller, the loading screen and the application components in the order
// listed. A description or settings file that cannot be read stops the start-up with a message naming
// the file and the field.
class AppControllerScene {
public:
    static constexpr const char* DescriptionFile = "scenes/AppController.json";

    struct LoadingScreenDescription {
        static constexpr const char* RecordName = "LoadingScreen";
        float openDuration = 1.0f;
        float closeDuration = 1.0f;
        // The screen covers everything in this colour while it is up.
        engine::Color colour = engine::Color(0.1f, 0.12f, 0.2f);
        template <class V>
        void Visit(V& v) {
            v("openDuration", openDuration);
            v("closeDuration", closeDuration);
            v("colour", colour);
        }
    };

    // The overlay shown while the store handles a purchase.
    struct WaitForIAPDescription {
        static constexpr const char* RecordName = "WaitForIAP";
        // Shown until the localization knows "waitForIAPWaiting".
        std::string waitingText = "Waiting for the store...";
        std::string failedText = "The purchase did not go through";
        int fontSize = 48;
        template <class V>
        void Visit(V& v) {
            v("waitingText", waitingText);
            v("failedText", failedText);
            v("fontSize", fontSize);
        }
    };

    // The advertisement service's key and the wait-for-ad overlay's texts and timing.
    struct AdDescription {
        static constexpr const char* RecordName = "Ads";
        std::string appKey;
        std::string waitingText = "Loading the video...";
        std::string abortText = "Cancel";
        float closeDuration = 0.5f;
        float abortButtonShowDelay = 7.0f;
        template <class V>
        void Visit(V& v) {
            v("appKey", appKey);
            v("waitingText", waitingText);
            v("abortText", abortText);
            v("closeDuration", closeDuration);
            v("abortButtonShowDelay", abortButtonShowDelay);
        }
    };

    struct Description {
        static constexpr const char* RecordName = "AppControllerScene";
        std::string preferences = "PlayerPrefsController";
        std::string saveGame = "CustomSaveHandler";
        std::string adController = "IronSourceController";
        AdDescription ads;
        LoadingScreenDescription loadingScreen;
        WaitForIAPDescription waitForIAP;
        std::vector<std::string> appBehaviours;
        TimeFormatting timeFormatting;
        template <class V>
        void Visit(V& v) {
            v("preferences", preferences);
            v("saveGame", saveGame);
            v("adController", adController);
            v("ads", ads);
            v("loadingScreen", loadingScreen);
            v("waitForIAP", waitForIAP);
            v("appBehaviours", appBehaviours);
            v("timeFormatting", timeFormatting);
        }
    };

    // Registers the scene under its name; content folder default: the build's content/.
    static bool Register(engine::SceneManager& scenes, int buildIndex,
                         std::filesystem::path contentFolder = VYR_CONTENT_DIR);
    // Builds the scene's objects in the scene that is being loaded; throws on a bad description.
    static void Build(const std::filesystem::path& contentFolder);
    // The component names a description may list under "appBehaviours".
    static std::vector<std::string> AppBehaviourNames();
};

} // namespace vyr
