/*
 * Registers the start scene as a callback that reads the scene's description and puts both loaders
 * on one "Boot" object. The callback owns its folder and scene name, so it can run long after
 * Register has returned. A failed build is logged and ends the application with exit code 1.
 */
#include "app/StartScene.h"

#include "app/AppControllerLoader.h"
#include "app/LoadNextSceneAfter.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "lib/DevLog.h"
#include "lib/JsonRecordReader.h"

namespace vyr {

namespace {

void Build(const std::filesystem::path& contentFolder, const std::string& nextSceneName) {
    const StartScene::Description description =
        JsonRecordReader::ReadFile<StartScene::Description>(contentFolder / StartScene::DescriptionFile);
    engine::GameObject& boot = engine::GameObject::Create("Boot");
    boot.AddComponent<AppControllerLoader>().delayed = description.loaderDelayed;
    auto& next = boot.AddComponent<LoadNextSceneAfter>();
    next.delay = description.delay;
    next.useName = description.useName;
    next.sceneIndex = description.sceneIndex;
    next.sceneName = description.sceneName;
    // Wins even over a description that asks for loading by index: sceneIndex stays set, but
    // useName now selects the name.
    if (!nextSceneName.empty()) {
        next.useName = true;
        next.sceneName = nextSceneName;
    }
}

} // namespace

bool StartScene::Register(engine::SceneManager& scenes, int buildIndex, std::filesystem::path contentFolder,
                          std::string nextSceneName) {
    return scenes.RegisterScene(
        buildIndex, Name,
        [folder = std::move(contentFolder), next = std::move(nextSceneName)](engine::World&) {
            // A std::exception from Build stops here and does not escape into the scene manager.
            try {
                Build(folder, next);
            } catch (const std::exception& e) {
                DevLog::LogError(nullptr, std::string("[App] The start scene cannot start: ") + e.what());
                engine::Application::Quit(1);
            }
        });
}

} // namespace vyr
