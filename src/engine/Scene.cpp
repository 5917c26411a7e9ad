/*
 * Answers each question by looking the handle up in the manager's records anew, so copies of a
 * handle all see the current state. A handle without a record gets an empty name, -1 or not
 * loaded.
 */
#include "engine/Scene.h"

#include "engine/SceneManager.h"
#include "engine/World.h"

namespace engine {

const std::string& Scene::name() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    const auto* record = manager_ != nullptr ? manager_->FindRecord(handle_) : nullptr;
    return record != nullptr ? record->name : none;
}

int Scene::buildIndex() const {
    const auto* record = manager_ != nullptr ? manager_->FindRecord(handle_) : nullptr;
    return record != nullptr ? record->buildIndex : -1;
}

bool Scene::isLoaded() const {
    const auto* record = manager_ != nullptr ? manager_->FindRecord(handle_) : nullptr;
    return record != nullptr && record->state == SceneManager::RecordState::Loaded;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    if (!isLoaded()) {
        return {};
    }
    // isLoaded() has already ruled out a null manager_.
    return manager_->world_.RootsOfScene(handle_);
}

} // namespace engine
