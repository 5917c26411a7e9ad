/*
 * While enabled, answers the engine's low-memory event by starting a coroutine that unloads unused
 * assets and waits frame by frame until done. lastPurge holds the level time that must be passed
 * first, and both a scene load and a started purge push it forward. Calling StartPurging directly
 * skips that time check, though not the check for a purge already running.
 */
#include "lib/LazyUnloader.h"

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace vyr {

float LazyUnloader::LevelTime() {
    return static_cast<float>(engine::Time::timeSinceLevelLoad());
}

void LazyUnloader::OnEnable() {
    world_ = &gameObject().world();
    lowMemoryListener_ = world_->onLowMemory.AddListener([this] { HandleLowMemory(); });
    sceneLoadedListener_ = world_->Scenes().sceneLoaded.AddListener(
        [this](engine::Scene, engine::LoadSceneMode) { ResetPurgeTimer(); });
}

void LazyUnloader::OnDisable() {
    if (world_ != nullptr) {
        world_->onLowMemory.RemoveListener(lowMemoryListener_);
        world_->Scenes().sceneLoaded.RemoveListener(sceneLoadedListener_);
        world_ = nullptr;
    }
    if (purging_) {
        StopCoroutine(_purging);
        purging_ = false;
    }
    _purging = {};
}

void LazyUnloader::ResetPurgeTimer() {
    lastPurge = LevelTime() + memoryPurgeDelay;
}

void LazyUnloader::HandleLowMemory() {
    if (lastPurge < LevelTime()) {
        StartPurging();
    }
}

void LazyUnloader::StartPurging() {
    if (purging_) {
        return;
    }
    timer = std::make_unique<ApiTimer>("Lazy Cleanup");
    // Set before the start, because a sequence that ends inside StartCoroutine clears it, and
    // setting it afterwards would leave it stuck.
    purging_ = true;
    _purging = StartCoroutine(PurgeSequence());
    // The sequence may already be over (an unload that is done at once).
    if (!purging_) {
        _purging = engine::Coroutine();
    }
    lastPurge = LevelTime() + memoryPurgeDelay;
}

engine::Routine LazyUnloader::PurgeSequence() {
    const engine::AsyncOperation unload = engine::Resources::UnloadUnusedAssets();
    while (!unload.isDone()) {
        co_await engine::NextFrame{};
    }
    purging_ = false;
    _purging = {};
    if (timer) {
        timer->Dispose();
        timer.reset();
    }
}

} // namespace vyr
