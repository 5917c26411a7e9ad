/*
 * Keeps the registered scenes and a record for each load, and turns load requests into built
 * scenes. LoadScene and LoadSceneAsync only queue a request; ProcessLoads works through the queue,
 * and Load then unloads if asked, builds, and tells the listeners. A handle is its record's index
 * plus one, and records stay in the list after unloading, so an old handle still finds its own
 * record. The kept-alive scene has a record as well, but searches, counts and unloading pass over
 * it.
 */
#include "engine/SceneManager.h"

#include "engine/CallbackGuard.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <algorithm>

namespace engine {

namespace {
// Destroy hooks may create objects in the scenes being unloaded; this many rounds settle any sane chain.
constexpr int maxUnloadRounds = 100;
} // namespace

SceneManager::SceneManager(World& world) : world_(world) {
    // These two records get handles 1 and 2, so their order decides which of them keptAliveHandle
    // refers to.
    AddRecord("DontDestroyOnLoad", -1, RecordState::Loaded);
    activeHandle_ = AddRecord("Untitled", -1, RecordState::Loaded);
}

bool SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Names and indexes are each unique, so a lookup by either finds one scene; -1 stays free for
    // records outside the registered list.
    if (buildIndex < 0 || FindRegistered(buildIndex) != nullptr || FindRegistered(name) != nullptr) {
        Debug::LogError("Scene '" + name + "' with build index " + std::to_string(buildIndex) +
                        " cannot be registered: the index is negative or the name or index is taken.");
        return false;
    }
    registered_.push_back({buildIndex, std::move(name), std::move(builder)});
    return true;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    RequestLoad(FindRegistered(name), "Scene '" + std::string(name) + "'", mode, false);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    RequestLoad(FindRegistered(buildIndex), "Scene with build index " + std::to_string(buildIndex), mode,
                false);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return RequestLoad(FindRegistered(name), "Scene '" + std::string(name) + "'", mode, true);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return RequestLoad(FindRegistered(buildIndex), "Scene with build index " + std::to_string(buildIndex),
                       mode, true);
}

void SceneManager::SetAsyncLoadFrames(int frames) {
    // At least 1, so the progress division never has a zero divisor; at 1 an async load runs in
    // the first ProcessLoads that takes it up.
    asyncLoadFrames_ = std::max(1, frames);
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    const Record* record = FindRecord(scene.handle());
    // Handles are plain numbers, so one from another manager could match a record here; comparing
    // manager_ rules that out.
    if (scene.manager_ != this || record == nullptr || record->state != RecordState::Loaded ||
        scene.handle() == keptAliveHandle) {
        return false;
    }
    activeHandle_ = scene.handle();
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) const {
    // The oldest matching record wins when a scene is loaded twice. One that is still being built
    // is found too, since only unloaded records are skipped.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const int handle = static_cast<int>(i) + 1;
        if (handle != keptAliveHandle && records_[i].state != RecordState::Unloaded &&
            records_[i].name == name) {
            return Scene(this, handle);
        }
    }
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const int handle = static_cast<int>(i) + 1;
        // Without the test for a negative index, -1 would find the first empty scene.
        if (handle != keptAliveHandle && records_[i].state != RecordState::Unloaded &&
            records_[i].buildIndex == buildIndex && buildIndex >= 0) {
            return Scene(this, handle);
        }
    }
    return {};
}

int SceneManager::sceneCount() const {
    int count = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (static_cast<int>(i) + 1 != keptAliveHandle && records_[i].state != RecordState::Unloaded) {
            ++count;
        }
    }
    return count;
}

Scene SceneManager::GetSceneAt(int index) const {
    int seen = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const int handle = static_cast<int>(i) + 1;
        // `seen` advances only for records that pass the first two tests. With the records
        // kept-alive, unloaded, loaded, loaded, index 1 gives handle 4. A negative or too large
        // index matches none.
        if (handle != keptAliveHandle && records_[i].state != RecordState::Unloaded && seen++ == index) {
            return Scene(this, handle);
        }
    }
    return {};
}

// The result points into registered_ and holds only until another scene is registered.
const SceneManager::Registered* SceneManager::FindRegistered(std::string_view name) const {
    const auto it = std::find_if(registered_.begin(), registered_.end(),
                                 [&](const Registered& scene) { return scene.name == name; });
    return it != registered_.end() ? &*it : nullptr;
}

const SceneManager::Registered* SceneManager::FindRegistered(int buildIndex) const {
    const auto it = std::find_if(registered_.begin(), registered_.end(),
                                 [&](const Registered& scene) { return scene.buildIndex == buildIndex; });
    return it != registered_.end() ? &*it : nullptr;
}

AsyncOperation SceneManager::RequestLoad(const Registered* scene, const std::string& what, LoadSceneMode mode,
                                         bool async) {
    if (scene == nullptr) {
        Debug::LogError(what + " couldn't be loaded because it has not been registered.");
        return {};
    }
    AsyncOperation operation = async ? AsyncOperation::Begin() : AsyncOperation{};
    // The build index is stored, not the pointer, because registered_ may grow before the
    // request's turn comes.
    requests_.push_back({scene->buildIndex, mode, operation, 0});
    return operation;
}

void SceneManager::ProcessLoads() {
    if (requests_.empty()) {
        return;
    }
    // Loads requested while these run (by builders, wakes or listeners) wait for the next frame.
    std::vector<Request> batch;
    batch.swap(requests_);
    std::vector<Request> waiting;
    for (Request& request : batch) {
        if (!AdvanceRequest(request)) {
            waiting.push_back(std::move(request));
        }
    }
    // Unfinished requests go ahead of those made during the loop, so the queue keeps the order of
    // asking.
    waiting.insert(waiting.end(), std::make_move_iterator(requests_.begin()),
                   std::make_move_iterator(requests_.end()));
    requests_ = std::move(waiting);
}

// Returns whether the request is finished and can be dropped. With asyncLoadFrames_ at 4, the
// first three calls set progress to 0.25, 0.5 and 0.75, and the fourth loads. A request without an
// operation loads on its first call.
bool SceneManager::AdvanceRequest(Request& request) {
    if (request.operation) {
        ++request.framesDone;
        if (request.framesDone < asyncLoadFrames_) {
            request.operation.SetProgress(static_cast<float>(request.framesDone) /
                                          static_cast<float>(asyncLoadFrames_));
            return false;
        }
    }
    if (const Registered* scene = FindRegistered(request.buildIndex)) {
        Load(*scene, request.mode);
    }
    // Completed only after Load, so the scene is already built when the operation reports its end.
    if (request.operation) {
        request.operation.Complete();
    }
    return true;
}

void SceneManager::Load(const Registered& registered, LoadSceneMode mode) {
    const Registered scene = registered; // the builder may register more scenes meanwhile
    // Unloading has to come before AddRecord, because it marks every record but the kept-alive one
    // as unloaded and would mark the new one too.
    if (mode == LoadSceneMode::Single) {
        UnloadAllButKeptAlive();
    }
    const int handle = AddRecord(scene.name, scene.buildIndex, RecordState::Loading);
    // Made active before the build, so objects that the wakes create land in the new scene and not
    // in an unloaded one.
    if (mode == LoadSceneMode::Single) {
        activeHandle_ = handle;
    }
    world_.BeginBuild();
    buildingHandle_ = handle;
    if (scene.builder) {
        ContainExceptions(nullptr, [&] { scene.builder(world_); });
    }
    // Objects that the wakes create go to the active scene, as at any other time.
    buildingHandle_ = 0;
    world_.EndBuild();
    // Set after EndBuild, so code that runs inside it still sees isLoaded() as false, while the
    // sceneLoaded listeners see true.
    records_[static_cast<std::size_t>(handle) - 1].state = RecordState::Loaded;
    if (mode == LoadSceneMode::Single) {
        Time::MarkLevelLoaded();
    }
    sceneLoaded.Invoke(Scene(this, handle), mode);
}

void SceneManager::UnloadAllButKeptAlive() {
    // Each round collects the roots afresh, because destroying the last ones may have created
    // others, and an empty round ends the loop. After the last round the records are marked
    // unloaded even if roots remain.
    for (int round = 0; round < maxUnloadRounds; ++round) {
        // Held by Ref because destroying one root may take a later one in the list with it; get()
        // then gives null and it is skipped.
        std::vector<Ref<GameObject>> roots;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const int handle = static_cast<int>(i) + 1;
            if (handle != keptAliveHandle) {
                for (GameObject* root : world_.RootsOfScene(handle)) {
                    roots.emplace_back(root);
                }
            }
        }
        if (roots.empty()) {
            break;
        }
        for (const Ref<GameObject>& root : roots) {
            if (GameObject* alive = root.get()) {
                world_.DestroyGameObjectNow(*alive);
            }
        }
    }
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (static_cast<int>(i) + 1 != keptAliveHandle) {
            records_[i].state = RecordState::Unloaded;
        }
    }
}

// The new size is the handle: the third record sits at index 2 and gets handle 3. Handle 0
// therefore never names a record.
int SceneManager::AddRecord(std::string name, int buildIndex, RecordState state) {
    records_.push_back({std::move(name), buildIndex, state});
    return static_cast<int>(records_.size());
}

// The result points into records_ and holds only until the next AddRecord.
const SceneManager::Record* SceneManager::FindRecord(int handle) const {
    if (handle < 1 || static_cast<std::size_t>(handle) > records_.size()) {
        return nullptr;
    }
    return &records_[static_cast<std::size_t>(handle) - 1];
}

} // namespace engine
