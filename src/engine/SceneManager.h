#pragma once

#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/Scene.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class World;

// Creates a scene's objects; they belong to the scene that is being loaded.
using SceneBuilder = std::function<void(World& world)>;

// The world's scenes: the registered list (name, build index, builder) and the loaded ones.
// Loads happen at the end of the frame in which they are asked for (before its deferred destroys), never
// in the middle of the updates; the scene's scripts start in the next frame. A single load first destroys
// every object of the loaded scenes except those kept alive with DontDestroyOnLoad, then builds the new
// scene and makes it the active one; an additive load builds the scene beside the others. The scene's
// scripts wake once all of its objects exist, then sceneLoaded is raised.
class SceneManager {
public:
    explicit SceneManager(World& world);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A repeated build index or name is refused with a logged error.
    bool RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(registered_.size()); }

    // An unregistered name or index is logged and nothing happens.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over a few frames with visible progress; an unregistered scene gives an empty operation.
    AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // How many frames an asynchronous load takes (at least 1; 3 at start).
    void SetAsyncLoadFrames(int frames);

    // New objects without a parent go to the active scene.
    Scene GetActiveScene() const { return Scene(this, activeHandle_); }
    // False when the scene is not loaded.
    bool SetActiveScene(const Scene& scene);
    // A loaded (or loading) scene; an invalid handle when there is none.
    Scene GetSceneByName(std::string_view name) const;
    Scene GetSceneByBuildIndex(int buildIndex) const;
    // The loaded scenes, not counting the one that holds the objects kept alive.
    int sceneCount() const;
    Scene GetSceneAt(int index) const;
    // The scene that holds the objects kept alive with DontDestroyOnLoad ("DontDestroyOnLoad").
    Scene KeptAliveScene() const { return Scene(this, keptAliveHandle); }

    // Raised after a scene's objects have woken, with the scene and the way it was loaded.
    Event<Scene, LoadSceneMode> sceneLoaded;

private:
    friend class Scene;
    friend class World;

    struct Registered {
        int buildIndex;
        std::string name;
        SceneBuilder builder;
    };
    enum class RecordState { Loading, Loaded, Unloaded };
    struct Record {
        std::string name;
        int buildIndex;
        RecordState state;
    };
    struct Request {
        int buildIndex;
        LoadSceneMode mode;
        AsyncOperation operation; // empty for a plain load
        int framesDone;
    };

    static constexpr int keptAliveHandle = 1;

    const Registered* FindRegistered(std::string_view name) const;
    const Registered* FindRegistered(int buildIndex) const;
    // Queues the load of a found scene (with an operation to follow when `async`); a missing one is a
    // logged error about `what` and an empty operation.
    AsyncOperation RequestLoad(const Registered* scene, const std::string& what, LoadSceneMode mode,
                               bool async);
    // The frame loop's scene step: the loads asked for before it (later ones wait for the next frame).
    void ProcessLoads();
    bool AdvanceRequest(Request& request);
    void Load(const Registered& scene, LoadSceneMode mode);
    void UnloadAllButKeptAlive();
    int AddRecord(std::string name, int buildIndex, RecordState state);
    const Record* FindRecord(int handle) const;
    int CreationSceneHandle() const { return buildingHandle_ != 0 ? buildingHandle_ : activeHandle_; }

    World& world_;
    std::vector<Registered> registered_;
    std::vector<Record> records_; // the record of handle h is at h - 1
    std::vector<Request> requests_;
    int activeHandle_ = 0;
    int buildingHandle_ = 0;
    int asyncLoadFrames_ = 3;
};

} // namespace engine
