#include "lib/GotoScene.h"

#include "engine/AsyncOperation.h"
#include "engine/CallbackGuard.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "lib/DevLog.h"

namespace vyr {

void GotoScene::GotoDirect(std::string_view scene) {
    gameObject().world().Scenes().LoadScene(scene, engine::LoadSceneMode::Single);
}

bool GotoScene::GotoAsync(std::string scene, std::function<void(float)> progress) {
    if (loading_) {
        return true;
    }
    loading_ = true;
    const engine::Coroutine started = StartCoroutine(LoadSequence(std::move(scene), std::move(progress)));
    isLoading = loading_ ? started : engine::Coroutine();
    if (!started) {
        loading_ = false; // the object is inactive: nothing runs
    }
    // The sequence's first step ran inside StartCoroutine: a load that cannot happen has ended it.
    return loading_;
}

engine::Routine GotoScene::LoadSequence(std::string scene, std::function<void(float)> progress) {
    const engine::AsyncOperation load =
        gameObject().world().Scenes().LoadSceneAsync(scene, engine::LoadSceneMode::Single);
    if (!load) {
        // A scene that cannot load would never finish: end here so later loads are not held back.
        DevLog::LogError(this, "[GotoScene] Scene '" + scene + "' cannot be loaded.");
        loading_ = false;
        isLoading = {};
        co_return;
    }
    while (!load.isDone()) {
        if (progress) {
            // A failing listener is logged; the load goes on and still ends the loading state.
            engine::ContainExceptions(this, [&] { progress(load.progress()); });
        }
        co_await engine::NextFrame{};
    }
    loading_ = false;
    isLoading = {};
}

} // namespace vyr
