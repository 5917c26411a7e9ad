#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Collider2D;
class Component;
class GameObject;
class MonoBehaviour;
class Object;
class SceneManager;
class Transform;
struct Prefab;

namespace detail {
class InvokeScheduler;
class RoutineScheduler;
} // namespace detail

// Where the frame loop is; see docs/architecture.md for the order.
enum class FramePhase {
    Idle,
    Input,
    FixedSteps,
    Start,
    MainThreadQueue,
    Update,
    Routines,
    Invocations,
    LateUpdate,
    Render,
    EndOfFrame,
    SceneLoads,
    Destroys,
};

// Every game object, the scripts' lifecycle, routines, timed calls and scenes, stepped one frame at a time
// with a given frame time. There is one world at a time (the latest one made is Current()); a new world
// starts the frame clock again.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Destroys every object (OnDisable and OnDestroy run).
    ~World();

    static World* Current();

    GameObject& CreateGameObject(std::string name = "New Game Object", Transform* parent = nullptr);
    // The same with a transform that has more to it (a rect transform of the presentation model).
    GameObject& CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    // One frame of `frameTime` unscaled seconds (clamped to Time::maximumDeltaTime).
    void Step(float frameTime);
    FramePhase phase() const { return phase_; }

    SceneManager& Scenes() { return *scenes_; }
    const SceneManager& Scenes() const { return *scenes_; }
    std::size_t GameObjectCount() const { return objects_.size(); }
    // Every object by its place in the world (drawing walks them); null for a place being freed.
    GameObject* GameObjectAt(std::size_t index) const { return objects_[index].get(); }
    // The number of routines that have not ended.
    std::size_t RoutineCount() const;
    // Changes whenever an object gets another parent, or a canvas or canvas group is added or destroyed:
    // what is kept about the chain of objects above one is valid while this stays.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    // Application messages to every active, enabled script.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    // Raises onLowMemory, then calls OnLowMemory on every active, enabled script.
    void SendLowMemory();
    // Trigger contacts, for the physics: to every woken script of the target while it is active.
    void SendTriggerEnter2D(GameObject& target, Collider2D& other);
    void SendTriggerExit2D(GameObject& target, Collider2D& other);

    // Points of the frame where other layers hook in (see the frame order).
    Event<> onInput;
    Event<> onPhysicsStep;     // once per fixed step, after the FixedUpdate calls
    Event<> onMainThreadQueue; // the fixed point where the platform drains its main-thread queue
    Event<> onRender;
    Event<> onLowMemory;

private:
    friend class Behaviour;
    friend class GameObject;
    friend class MonoBehaviour;
    friend class Object;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    struct PendingDestroy {
        Ref<Object> object;
        double due;
    };
    // The started, enabled scripts that have one per-frame hook, in the order they were registered. A
    // script that leaves leaves a null behind (the walks' places stay valid) and comes back to the same
    // place; the nulls go once they outnumber the scripts listed, or when fewer came back over a stretch of
    // frames than there are nulls, and never while a walk runs.
    struct HookList {
        struct Entry {
            std::uint64_t order;
            MonoBehaviour* script;
        };
        std::vector<Entry> entries;
        std::size_t holes = 0;   // the null entries
        std::size_t retaken = 0; // nulls taken back this stretch
        bool walked = false;     // a walk is under way
        bool grown = false;      // entries went in while it runs
    };

    // Lifecycle.
    void RegisterScript(MonoBehaviour& script);
    void SyncComponent(Behaviour& behaviour);
    void SyncScript(MonoBehaviour& script);
    void SyncHierarchy(GameObject& root);
    void HandleActiveChanged(GameObject& object);
    void HandleParentChanged(GameObject& object);
    bool RefreshActiveInHierarchy(GameObject& object);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    // A new root built by the template; `finish` touches it up before its scripts wake.
    GameObject& BuildFromPrefab(std::shared_ptr<const Prefab> prefab, std::string name, Transform* parent,
                                const std::function<void(GameObject&)>& finish);

    // Destroys.
    void RequestDestroy(Object& object, float delay);
    void DestroyNow(Object& object);
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void DisableForDestroy(MonoBehaviour& script);
    void FinishScriptForDestroy(MonoBehaviour& script);
    void UnregisterScript(MonoBehaviour& script);
    void ReleaseGameObject(GameObject& object);
    void ProcessDestroys();
    void DestroyAll();
    bool IsWalking() const { return walkDepth_ > 0; }
    void KeepAlive(GameObject& object);
    std::vector<GameObject*> RootsOfScene(int sceneHandle) const;
    void MoveToScene(GameObject& root, int sceneHandle);

    // Frame steps.
    void RunFixedSteps();
    void StartNewScripts();
    template <class Hook>
    void CallActiveScripts(Hook hook);
    // The hook on each awake script of one active object (trigger contacts).
    template <class Hook>
    void CallObjectScripts(GameObject& target, Hook hook);
    void CompactScripts();
    // Puts a script on, or takes it off, the lists of its hooks as "started and enabled" says (off them
    // all without `keep`).
    void Relist(MonoBehaviour& script, bool keep = true);
    // Fills the script's hole, or leaves one.
    static void TakeOrLeave(HookList& list, HookList::Entry& entry, MonoBehaviour& script, bool wanted);
    // Relist for an entry that is not where the script last had it: a search, and an insertion when it
    // is not on the list.
    [[gnu::cold]] static void RelistSearched(HookList& list, std::size_t slot, MonoBehaviour& script,
                                             bool wanted);
    // A per-frame hook's list (its bit's place: Update, LateUpdate, FixedUpdate).
    HookList& ListOf(std::uint8_t hook) {
        return hookLists_[static_cast<std::size_t>(std::countr_zero(hook))];
    }
    // Where the entry of `order` is or would go; `kept`, where it was last, is checked before a search.
    static std::size_t PlaceOf(const HookList& list, std::uint64_t order, std::size_t kept);
    template <class Hook>
    void CallListed(HookList& list, Hook hook);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<MonoBehaviour*> scripts_; // update order; null where one was destroyed
    std::array<HookList, 3> hookLists_;
    std::uint64_t nextScriptOrder_ = 0;
    std::uint64_t compactions_ = 0; // frames ended, for the stretches over which nulls are weighed
    std::uint64_t hierarchyVersion_ = 1;
    std::vector<MonoBehaviour*> pendingStart_;
    std::vector<MonoBehaviour*> startScratch_;
    std::vector<Ref<MonoBehaviour>> pendingSync_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<PendingDestroy> destroyScratch_;
    std::unique_ptr<detail::RoutineScheduler> routines_;
    std::unique_ptr<detail::InvokeScheduler> invokes_;
    std::unique_ptr<SceneManager> scenes_;
    FramePhase phase_ = FramePhase::Idle;
    int buildDepth_ = 0;
    int walkDepth_ = 0;
    bool scriptsDirty_ = false;
};

} // namespace engine
