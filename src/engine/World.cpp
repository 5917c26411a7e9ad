/*
 * Runs a world of game objects frame by frame: Step goes through its phases in a fixed order,
 * calling script hooks, routines and timed calls, and ends with scene loads and destroys.
 * SyncScript brings Awake, OnEnable and OnDisable in line with a script's state, StartNewScripts
 * starts it, and Relist puts it on the per-frame lists that CallListed walks. Destroy requests
 * wait in a queue for ProcessDestroys, which runs the closing hooks before the memory goes. Hooks
 * may change the world while it is walked: scripts taken out leave nulls, and CompactScripts
 * closes the gaps once walkDepth_ is back at zero.
 */
#include "engine/World.h"

#include "engine/CallbackGuard.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/InvokeScheduler.h"
#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

World* currentWorld = nullptr;

// Destroy hooks may destroy or create further objects; this many rounds settle any sane chain.
constexpr int maxDestroyRounds = 100;

// The frames over which the nulls of a hook list are weighed against the scripts that took theirs back.
constexpr std::uint64_t holeStretchFrames = 64;

// Lists a parent before what hangs below it: a root with children A and C, where A has a child B,
// gives root, A, B, C. DestroyGameObjectNow relies on this order when it walks the list backwards
// to release.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    Transform& transform = root.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        CollectSubtree(transform.GetChild(i)->gameObject(), out);
    }
}

} // namespace

World::World()
    : routines_(std::make_unique<detail::RoutineScheduler>()),
      invokes_(std::make_unique<detail::InvokeScheduler>()), scenes_(std::make_unique<SceneManager>(*this)) {
    // The scene manager is built before this body runs, so in its constructor Current() still
    // gives the former world and the clock is not yet reset.
    Time::Reset();
    currentWorld = this;
}

World::~World() {
    // Has to come first: the closing hooks run here, and the destroy steps still stop routines and
    // cancel timed calls through both schedulers.
    DestroyAll();
    routines_->Clear();
    invokes_->Clear();
    // A world made later has already taken the place and keeps it.
    if (currentWorld == this) {
        currentWorld = nullptr;
    }
}

World* World::Current() {
    return currentWorld;
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    return CreateGameObject(std::move(name), parent, std::make_unique<Transform>());
}

GameObject& World::CreateGameObject(std::string name, Transform* parent,
                                    std::unique_ptr<Transform> transform) {
    assert(transform != nullptr);
    auto object =
        std::make_unique<GameObject>(GameObject::CreationKey{}, *this, std::move(name), std::move(transform));
    GameObject& created = *object;
    // The index is taken before the push, so it is the object's own place in objects_;
    // ReleaseGameObject frees by it. The reference stays good when the vector grows, since the
    // object itself is on the heap.
    created.worldIndex_ = objects_.size();
    created.sceneHandle_ = scenes_->CreationSceneHandle();
    objects_.push_back(std::move(object));
    if (parent != nullptr) {
        created.transform().SetParent(parent, false);
    }
    return created;
}

GameObject& World::BuildFromPrefab(std::shared_ptr<const Prefab> prefab, std::string name, Transform* parent,
                                   const std::function<void(GameObject&)>& finish) {
    // While the build is open, SyncScript only queues scripts. The template and `finish` can
    // therefore set up the whole object before any of its Awake calls, which EndBuild then makes.
    BeginBuild();
    GameObject& root =
        CreateGameObject(std::move(name), parent,
                         prefab->makeTransform ? prefab->makeTransform() : std::make_unique<Transform>());
    // The root shares ownership of the template, which is what lets Instantiate build another from
    // this object later.
    root.prefab_ = prefab;
    if (prefab->build) {
        // Contained so that a build that throws still reaches EndBuild; otherwise buildDepth_
        // would stay raised and no script would wake again.
        ContainExceptions(&root, [&] { prefab->build(root); });
    }
    if (finish) {
        finish(root);
    }
    EndBuild();
    return root;
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
    // The template is copied to the heap because the new root keeps it, and the caller's may be
    // gone by then.
    return BuildFromPrefab(std::make_shared<const Prefab>(prefab), prefab.name + "(Clone)", parent, {});
}

// Builds afresh from the original's template instead of cloning its present state. The name, tag,
// layer, local transform and own active flag are carried over; components and children are as the
// template makes them.
GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
    if (!original.prefab_) {
        Debug::LogError("'" + original.Name() + "' was not made from a template and cannot be copied.",
                        &original);
        return nullptr;
    }
    return &BuildFromPrefab(original.prefab_, original.Name() + "(Clone)", parent,
                            [&original](GameObject& root) {
                                // Set again although the root was created with this name, since
                                // the template's build may have renamed it.
                                root.SetName(original.Name() + "(Clone)");
                                root.SetTag(original.tag());
                                root.SetLayer(original.layer());
                                root.transform().SetLocalPosition(original.transform().localPosition());
                                root.transform().SetLocalRotation(original.transform().localRotation());
                                root.transform().SetLocalScale(original.transform().localScale());
                                // Copied while the build is still open, so the copy of a
                                // switched-off original does not wake at the end of it.
                                root.SetActive(original.activeSelf());
                            });
}

std::size_t World::RoutineCount() const {
    return routines_->RunningCount();
}

// ---- the frame ----

void World::Step(float frameTime) {
    assert(phase_ == FramePhase::Idle && "a frame cannot be stepped from inside a frame");
    // Held for the whole frame and let go just before CompactScripts, which does nothing while the
    // count is above zero.
    ++walkDepth_;
    Time::BeginFrame(frameTime);
    phase_ = FramePhase::Input;
    onInput.Invoke();
    phase_ = FramePhase::FixedSteps;
    RunFixedSteps();
    phase_ = FramePhase::Start;
    StartNewScripts();
    phase_ = FramePhase::MainThreadQueue;
    onMainThreadQueue.Invoke();
    phase_ = FramePhase::Update;
    CallListed(ListOf(MonoBehaviour::UpdateHook), [](MonoBehaviour& script) { script.Update(); });
    phase_ = FramePhase::Routines;
    routines_->ResumeFrameWaits();
    phase_ = FramePhase::Invocations;
    invokes_->RunDue();
    phase_ = FramePhase::LateUpdate;
    CallListed(ListOf(MonoBehaviour::LateUpdateHook), [](MonoBehaviour& script) { script.LateUpdate(); });
    phase_ = FramePhase::Render;
    onRender.Invoke();
    phase_ = FramePhase::EndOfFrame;
    routines_->ResumeEndOfFrameWaits();
    // Just before the destroys: a script that destroys itself while its scene wakes is gone before any Start.
    phase_ = FramePhase::SceneLoads;
    scenes_->ProcessLoads();
    phase_ = FramePhase::Destroys;
    ProcessDestroys();
    phase_ = FramePhase::Idle;
    --walkDepth_;
    CompactScripts();
}

// Catches fixed time up with frame time in whole steps. With steps of 0.02, fixed time at 0 and
// frame time at 0.05, it runs the steps to 0.02 and 0.04; the 0.01 left over counts towards a
// later frame.
void World::RunFixedSteps() {
    // The tolerance keeps a frame of exactly one step from missing it by rounding.
    while (Time::fixedTime() + Time::fixedDeltaTime() <= Time::time() + 1e-9) {
        Time::BeginFixedStep();
        CallListed(ListOf(MonoBehaviour::FixedUpdateHook),
                   [](MonoBehaviour& script) { script.FixedUpdate(); });
        onPhysicsStep.Invoke();
        routines_->ResumeFixedUpdateWaits();
        Time::EndFixedStep();
    }
}

void World::StartNewScripts() {
    startScratch_.clear();
    // Scripts enabled by a Start below are queued in the emptied vector and start next frame. The
    // two vectors trade buffers, so their capacity is used again.
    startScratch_.swap(pendingStart_);
    for (MonoBehaviour* script : startScratch_) {
        // UnregisterScript leaves a null for a script destroyed while it was queued.
        if (script == nullptr) {
            continue;
        }
        script->startQueued_ = false;
        // A script disabled before its Start is queued again when it is next enabled.
        if (script->started_ || !script->enabledCalled_) {
            continue;
        }
        // Marked and listed before the call, so a Start that throws is not repeated and the script
        // still gets its Update in this frame. Its first FixedUpdate comes next frame at the
        // earliest, as the fixed steps have already run.
        script->started_ = true;
        Relist(*script);
        ContainExceptions(script, [script] { script->Start(); });
    }
    startScratch_.clear();
}

// Calls the hook in registration order on a list that the hooks may change. Say the list holds
// orders 1, 4, 7 and script 4 enables a started script that has no entry. Order 5 goes in after
// the current place and is called in this same walk; order 2 goes in before it and waits for the
// next walk. A script disabled ahead of the walk turns into a null and is passed.
template <class Hook>
void World::CallListed(HookList& list, Hook hook) {
    // Only started, enabled scripts are listed (Relist follows every change of either), so an entry that
    // is not a hole is due. Scripts registered during the walk are not started yet: none is past the end.
    [[maybe_unused]] const std::uint64_t end = nextScriptOrder_;
    // The walk's place stays in a local: entries only go in while it runs (none goes out), and when some
    // did, the place of the script just called is found again by its order.
    assert(!list.walked && "one walk of a list at a time");
    list.walked = true;
    list.grown = false;
    // Plain pointers hold as long as nothing is inserted, because leaving and retaking a place
    // change the entry where it stands.
    const HookList::Entry* entry = list.entries.data();
    const HookList::Entry* last = entry + list.entries.size();
    for (; entry != last; ++entry) {
        MonoBehaviour* script = entry->script;
        if (script == nullptr) {
            continue;
        }
        assert(script->started_ && script->enabledCalled_ && entry->order == script->scriptOrder_);
        assert(entry->order < end);
        ContainExceptions(script, [&] { hook(*script); });
        if (list.grown) {
            // Destroys wait for the end of the walk, so the script called is still there to ask.
            list.grown = false;
            // An insertion may have moved the storage or shifted the entries. The script is found
            // even if it disabled itself in the hook, since its hole keeps the order.
            entry = list.entries.data() + PlaceOf(list, script->scriptOrder_, 0);
            last = list.entries.data() + list.entries.size();
        }
    }
    list.walked = false;
}

// The search needs the entries sorted by order, which holes do not upset as they keep theirs. With
// orders 2, 5, 9, order 5 gives 1, order 6 gives 2 and order 12 gives 3, the end. A caller must
// therefore check the bounds and the order before taking the result for a match.
std::size_t World::PlaceOf(const HookList& list, std::uint64_t order, std::size_t kept) {
    if (kept < list.entries.size() && list.entries[kept].order == order) {
        return kept;
    }
    const auto place = std::lower_bound(
        list.entries.begin(), list.entries.end(), order,
        [](const HookList::Entry& entry, std::uint64_t wanted) { return entry.order < wanted; });
    return static_cast<std::size_t>(place - list.entries.begin());
}

// Reads the script's flags, so callers change those first. Calling it again with nothing changed
// does nothing, as no bits are left pending.
void World::Relist(MonoBehaviour& script, bool keep) {
    const bool wanted = keep && script.started_ && script.enabledCalled_ && !script.destroyHandled_;
    // The lists of its hooks that it is on though not wanted there, or wanted on and not on.
    unsigned pending =
        script.hooks_ & MonoBehaviour::ListedHooks & (wanted ? ~unsigned{script.listed_} : script.listed_);
    // Takes one list per set bit, lowest first. With hooks 101 and listed 001, a wanted script has
    // 100 pending and joins the third list; an unwanted one has 001 pending and leaves the first.
    while (pending != 0) {
        const auto slot = static_cast<std::size_t>(std::countr_zero(pending));
        pending &= pending - 1;
        // Pending holds just the bits that must change, so flipping is right both for joining and
        // for leaving.
        script.listed_ ^= static_cast<std::uint8_t>(1u << slot);
        HookList& list = hookLists_[slot];
        // Mostly the entry is where the script last had it (a pooled object coming back to its hole).
        const std::size_t kept = script.listPlaces_[slot];
        // Insertions and compaction move entries without telling the scripts, so the kept place is
        // no more than a hint. The order settles it: it is given out once, so a match is this
        // script's own entry.
        if (kept < list.entries.size() && list.entries[kept].order == script.scriptOrder_) {
            TakeOrLeave(list, list.entries[kept], script, wanted);
        } else {
            RelistSearched(list, slot, script, wanted);
        }
    }
}

// The entry's order is left alone in both cases: that keeps the list sorted and lets the script
// find its place again.
void World::TakeOrLeave(HookList& list, HookList::Entry& entry, MonoBehaviour& script, bool wanted) {
    if (wanted) {
        assert(entry.script == nullptr);
        entry.script = &script;
        --list.holes;
        ++list.retaken;
    } else {
        assert(entry.script == &script);
        entry.script = nullptr;
        ++list.holes;
    }
}

void World::RelistSearched(HookList& list, std::size_t slot, MonoBehaviour& script, bool wanted) {
    const std::size_t index = PlaceOf(list, script.scriptOrder_, script.listPlaces_[slot]);
    script.listPlaces_[slot] = index;
    if (index < list.entries.size() && list.entries[index].order == script.scriptOrder_) {
        TakeOrLeave(list, list.entries[index], script, wanted);
    } else if (wanted) {
        // Reached when the script was not on this list before or its hole has been compacted away.
        // Inserting at the searched place keeps registration order, whatever the order in which
        // scripts are enabled.
        list.entries.insert(list.entries.begin() + static_cast<std::ptrdiff_t>(index),
                            {script.scriptOrder_, &script});
        // Tells a running walk that its pointers are stale. Outside a walk it has no effect, as
        // CallListed clears it on entry.
        list.grown = true;
    }
}

// Goes by index up to the count at the start: hooks may register scripts and make the vector
// reallocate, and those newcomers are not called. The test is for enabled, not started, so a
// script can get a message before its Start.
template <class Hook>
void World::CallActiveScripts(Hook hook) {
    ++walkDepth_;
    const std::size_t count = scripts_.size();
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* script = scripts_[i];
        if (script != nullptr && script->enabledCalled_) {
            ContainExceptions(script, [&] { hook(*script); });
        }
    }
    --walkDepth_;
}

void World::CompactScripts() {
    if (IsWalking()) {
        return;
    }
    // Nulls are cheap to pass and keep a place for a script that comes back (a pooled object). They go
    // once there are more of them than scripts, so a walk never passes more nulls than it calls, and when
    // fewer came back over the stretch than wait, so places nobody takes back are not passed for long.
    const bool stretchEnds = ++compactions_ % holeStretchFrames == 0;
    for (HookList& list : hookLists_) {
        // With 10 entries, 5 holes stay and 6 go.
        const bool crowded = list.holes * 2 > list.entries.size();
        // At the end of a stretch, 4 holes go if 3 were taken back during it and stay if 4 were.
        const bool unused = stretchEnds && list.retaken < list.holes;
        if ((crowded || unused) && !list.walked) {
            // Shifts the entries that remain, which leaves the scripts' kept places out of date;
            // Relist then falls back to a search.
            std::erase_if(list.entries, [](const HookList::Entry& entry) { return entry.script == nullptr; });
            list.holes = 0;
        }
        if (stretchEnds) {
            list.retaken = 0;
        }
    }
    if (!scriptsDirty_) {
        return;
    }
    std::erase(scripts_, nullptr);
    // UnregisterScript finds a script by this index, so it must follow every shift.
    for (std::size_t i = 0; i < scripts_.size(); ++i) {
        scripts_[i]->scriptIndex_ = i;
    }
    scriptsDirty_ = false;
}

// ---- application messages ----

void World::SendApplicationPause(bool paused) {
    CallActiveScripts([paused](MonoBehaviour& script) { script.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    CallActiveScripts([focused](MonoBehaviour& script) { script.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    CallActiveScripts([](MonoBehaviour& script) { script.OnApplicationQuit(); });
}

void World::SendLowMemory() {
    onLowMemory.Invoke();
    CallActiveScripts([](MonoBehaviour& script) { script.OnLowMemory(); });
}

// Whether the target is active is checked once, on entry. A script needs to be awake but not
// enabled, so a disabled one still gets contacts. The size is read again each time round because a
// hook may add components.
template <class Hook>
void World::CallObjectScripts(GameObject& target, Hook hook) {
    if (!target.activeInHierarchy()) {
        return;
    }
    ++walkDepth_;
    for (std::size_t i = 0; i < target.components_.size(); ++i) {
        MonoBehaviour* script = target.components_[i]->script_;
        if (script != nullptr && script->awoken_ && !script->destroyHandled_) {
            ContainExceptions(script, [&] { hook(*script); });
        }
    }
    --walkDepth_;
}

void World::SendTriggerEnter2D(GameObject& target, Collider2D& other) {
    CallObjectScripts(target, [&other](MonoBehaviour& script) { script.OnTriggerEnter2D(other); });
}

void World::SendTriggerExit2D(GameObject& target, Collider2D& other) {
    CallObjectScripts(target, [&other](MonoBehaviour& script) { script.OnTriggerExit2D(other); });
}

// ---- lifecycle ----

void World::RegisterScript(MonoBehaviour& script) {
    // The order is permanent and sorts the hook lists; the index below is a place in scripts_ and
    // changes when that is compacted.
    script.scriptOrder_ = nextScriptOrder_++;
    script.scriptIndex_ = scripts_.size();
    scripts_.push_back(&script);
}

void World::SyncComponent(Behaviour& behaviour) {
    if (behaviour.script_ != nullptr) {
        SyncScript(*behaviour.script_);
    }
}

// Brings one script's hooks in line with its object's state: Awake once the object is active,
// OnEnable / OnDisable as "enabled and active" changes. Every hook re-reads the state, so hooks
// that change it again (a script that deactivates its own object in OnEnable) stay consistent.
void World::SyncScript(MonoBehaviour& script) {
    // Held back until the outermost build ends. The queue holds a Ref, so a script destroyed
    // before then is passed over.
    if (buildDepth_ > 0) {
        pendingSync_.emplace_back(&script);
        return;
    }
    GameObject& object = script.gameObject();
    // An object on its way out gets its OnDisable and OnDestroy from the destroy steps, and must
    // not be enabled again by a hook.
    if (object.destroying_ || script.destroyHandled_) {
        return;
    }
    ++walkDepth_;
    if (object.activeInHierarchy_ && !script.awoken_) {
        // Set before the call, so a state change inside Awake that leads back here does not wake
        // the script twice.
        script.awoken_ = true;
        ContainExceptions(&script, [&] { script.Awake(); });
    }
    // Worked out after Awake, which may have disabled the script or its object; in that case
    // OnEnable is not called.
    const bool wanted = script.awoken_ && script.enabled() && object.activeInHierarchy_ &&
                        !object.destroying_ && !script.destroyHandled_;
    if (wanted && !script.enabledCalled_) {
        // Set before OnEnable for the sake of nested calls: if the hook switches its object off,
        // the inner sync finds the script enabled and calls OnDisable.
        script.enabledCalled_ = true;
        // The queued flag keeps a script that is enabled, disabled and enabled again before its
        // Start from being queued twice.
        if (!script.started_ && !script.startQueued_) {
            script.startQueued_ = true;
            pendingStart_.push_back(&script);
        }
        // On a first enable the script is not started, so this lists it nowhere; StartNewScripts
        // does that.
        Relist(script);
        ContainExceptions(&script, [&] { script.OnEnable(); });
    } else if (!wanted && script.enabledCalled_) {
        script.enabledCalled_ = false;
        Relist(script);
        ContainExceptions(&script, [&] { script.OnDisable(); });
    }
    // Routines end when the object goes inactive, not when just the script is disabled.
    if (!object.activeInHierarchy_ && !script.routines_.empty()) {
        routines_->StopAll(script);
    }
    --walkDepth_;
}

// Runs after the active flags of the whole tree are set. A parent's scripts go before its
// children's, and both loops go by index because hooks may add components or children.
void World::SyncHierarchy(GameObject& root) {
    ++walkDepth_;
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        if (MonoBehaviour* script = root.components_[i]->script_) {
            SyncScript(*script);
        }
    }
    Transform& transform = root.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        // A child that is off itself was inactive before the change and is after it: below it nothing
        // woke or went to sleep, so its scripts are as they were (a hook that switched it since synced it).
        GameObject& child = transform.children_[static_cast<std::size_t>(i)]->gameObject();
        if (child.activeSelf_) {
            SyncHierarchy(child);
        }
    }
    --walkDepth_;
}

// Updates the flags without calling hooks and stops where nothing changes. Switching a parent on
// leaves a child that is off itself at false, so the branch below that child is not visited.
bool World::RefreshActiveInHierarchy(GameObject& object) {
    const Transform* parent = object.transform().parent();
    const bool active = object.activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    if (active == object.activeInHierarchy_) {
        return false;
    }
    object.activeInHierarchy_ = active;
    for (Transform* child : object.transform().children_) {
        RefreshActiveInHierarchy(child->gameObject());
    }
    return true;
}

// Two passes, so that a hook at the top of the tree already sees the new state of the objects
// below it.
void World::HandleActiveChanged(GameObject& object) {
    if (RefreshActiveInHierarchy(object)) {
        SyncHierarchy(object);
    }
}

void World::HandleParentChanged(GameObject& object) {
    ++hierarchyVersion_;
    // An object joins its new parent's scene with everything below it; one that becomes a root
    // stays in the scene it had.
    if (const Transform* parent = object.transform().parent()) {
        MoveToScene(object, parent->gameObject().sceneHandle_);
    }
    HandleActiveChanged(object);
}

void World::MoveToScene(GameObject& root, int sceneHandle) {
    root.sceneHandle_ = sceneHandle;
    for (Transform* child : root.transform().children_) {
        MoveToScene(child->gameObject(), sceneHandle);
    }
}

void World::EndBuild() {
    assert(buildDepth_ > 0);
    // An inner build ends without waking anything: if a template builds another inside it, the
    // depth goes from 2 to 1 here and both wake when it reaches 0.
    if (--buildDepth_ > 0) {
        return;
    }
    while (!pendingSync_.empty()) {
        std::vector<Ref<MonoBehaviour>> batch;
        // The batch is walked apart from the queue, which hooks may fill again. A script queued
        // twice does no harm, as its second sync finds nothing to change.
        batch.swap(pendingSync_);
        for (const Ref<MonoBehaviour>& script : batch) {
            if (MonoBehaviour* alive = script.get()) {
                SyncScript(*alive);
            }
        }
    }
}

// ---- destroys ----

void World::RequestDestroy(Object& object, float delay) {
    // A negative delay counts as none. Even with none, the object stays until the destroy phase.
    pendingDestroys_.push_back({Ref<Object>(&object), Time::time() + std::max(0.0f, delay)});
}

void World::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*component);
    }
}

// OnDisable for every script of the tree, then OnDestroy for every one, then the objects go.
// Objects that the hooks add to the tree meanwhile go the same way.
void World::DestroyGameObjectNow(GameObject& root) {
    // Stops a hook of this tree from destroying the same root again from inside its own destroy.
    if (root.destroying_) {
        return;
    }
    ++hierarchyVersion_;
    ++walkDepth_;
    std::vector<GameObject*> tree;
    bool handledAny = true;
    for (int round = 0; handledAny && round < maxDestroyRounds; ++round) {
        tree.clear();
        CollectSubtree(root, tree);
        std::vector<MonoBehaviour*> scripts;
        for (GameObject* object : tree) {
            // Marked across the tree before the first hook, so that SyncScript leaves these
            // scripts alone from here on.
            object->destroying_ = true;
            for (const auto& component : object->components_) {
                if (component->script_ != nullptr && !component->destroyHandled_) {
                    scripts.push_back(component->script_);
                }
            }
        }
        for (MonoBehaviour* script : scripts) {
            DisableForDestroy(*script);
        }
        for (MonoBehaviour* script : scripts) {
            FinishScriptForDestroy(*script);
        }
        // A round that finds no unhandled script ran no hooks, so nothing can have been added and
        // the loop may end.
        handledAny = !scripts.empty();
    }
    // Gathered again for the case where the round limit ended the loop: the last hooks may have
    // added objects after the tree was listed.
    tree.clear();
    CollectSubtree(root, tree);
    if (Transform* parent = root.transform().parent_) {
        parent->RemoveChild(root.transform());
        root.transform().parent_ = nullptr;
    }
    // Children first, so that no released object is still reached through a parent.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        ReleaseGameObject(**it);
    }
    --walkDepth_;
}

void World::DestroyComponentNow(Component& component) {
    // A transform cannot be removed by itself; it goes with its object.
    if (component.destroyHandled_ || dynamic_cast<Transform*>(&component) != nullptr) {
        return;
    }
    ++hierarchyVersion_;
    ++walkDepth_;
    if (MonoBehaviour* script = component.script_) {
        DisableForDestroy(*script);
        FinishScriptForDestroy(*script);
        UnregisterScript(*script);
    }
    component.destroyHandled_ = true;
    component.MarkDestroyed();
    auto& list = component.gameObject().components_;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Taken out of the list before it is freed at the end of this block, so its destructor
        // runs when the object no longer holds it.
        std::unique_ptr<Component> released = std::move(*it);
        list.erase(it);
    }
    --walkDepth_;
}

void World::DisableForDestroy(MonoBehaviour& script) {
    if (script.enabledCalled_) {
        // Cleared before the hook, so OnDisable runs once and just for a script that had been
        // enabled.
        script.enabledCalled_ = false;
        Relist(script);
        ContainExceptions(&script, [&] { script.OnDisable(); });
    }
    if (!script.routines_.empty()) {
        routines_->StopAll(script);
    }
}

void World::FinishScriptForDestroy(MonoBehaviour& script) {
    if (script.destroyHandled_) {
        return;
    }
    // Set before OnDestroy so that the hook cannot bring about a second one. A script that never
    // woke gets no OnDestroy.
    script.destroyHandled_ = true;
    if (script.awoken_) {
        ContainExceptions(&script, [&] { script.OnDestroy(); });
    }
    // After the hook, since OnDestroy may have started routines or timed calls of its own.
    if (!script.routines_.empty()) {
        routines_->StopAll(script);
    }
    if (script.invokeCount_ > 0) {
        invokes_->Cancel(script);
    }
}

void World::UnregisterScript(MonoBehaviour& script) {
    if (script.listed_ != 0) {
        Relist(script, false);
    }
    if (script.scriptIndex_ < scripts_.size() && scripts_[script.scriptIndex_] == &script) {
        // Nulled and not erased: a walk may be going through the vector by index, and the other
        // scripts' indices must stay right until CompactScripts.
        scripts_[script.scriptIndex_] = nullptr;
        scriptsDirty_ = true;
    }
    if (script.startQueued_) {
        std::replace(pendingStart_.begin(), pendingStart_.end(), &script,
                     static_cast<MonoBehaviour*>(nullptr));
        script.startQueued_ = false;
    }
}

void World::ReleaseGameObject(GameObject& object) {
    for (const auto& component : object.components_) {
        if (component->script_ != nullptr) {
            UnregisterScript(*component->script_);
        }
        component->destroyHandled_ = true;
        component->MarkDestroyed();
    }
    object.MarkDestroyed();
    // Frees the place by moving the last object into it. With 5 objects, freeing index 1 puts the
    // one from index 4 there and gives it index 1. For the last object itself there is nothing to
    // move, and its place is already null. The freed object is destroyed on return, when objects_
    // is in order again.
    const std::size_t index = object.worldIndex_;
    std::unique_ptr<GameObject> released = std::move(objects_[index]);
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->worldIndex_ = index;
    }
    objects_.pop_back();
}

void World::ProcessDestroys() {
    // A hook may ask for further destroys; those without delay are due at once and go in the next
    // round of this same frame.
    for (int round = 0; round < maxDestroyRounds && !pendingDestroys_.empty(); ++round) {
        const double now = Time::time();
        destroyScratch_.clear();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
            if (pendingDestroys_[i].due <= now) {
                destroyScratch_.push_back(std::move(pendingDestroys_[i]));
            } else {
                pendingDestroys_[kept++] = std::move(pendingDestroys_[i]);
            }
        }
        // The entries not yet due were moved to the front in their order. At time 2, dues of 1, 5
        // and 2 send the first and third to the scratch list and keep the one of 5.
        pendingDestroys_.resize(kept);
        if (destroyScratch_.empty()) {
            break;
        }
        for (const PendingDestroy& entry : destroyScratch_) {
            // Null when an earlier entry took the object along, such as its parent.
            if (Object* object = entry.object.get()) {
                DestroyNow(*object);
            }
        }
    }
    destroyScratch_.clear();
}

void World::DestroyAll() {
    // Destroying the roots takes their children with them; further rounds deal with objects that
    // the hooks create meanwhile.
    for (int round = 0; round < maxDestroyRounds && !objects_.empty(); ++round) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& object : objects_) {
            if (object->transform().parent() == nullptr) {
                roots.emplace_back(object.get());
            }
        }
        // Held as Refs because the hooks of one root may destroy another before its turn.
        for (const Ref<GameObject>& root : roots) {
            if (GameObject* alive = root.get()) {
                DestroyGameObjectNow(*alive);
            }
        }
    }
    pendingDestroys_.clear();
}

void World::KeepAlive(GameObject& object) {
    if (object.transform().parent() != nullptr) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root game objects or components on root game objects.",
            &object);
        return;
    }
    MoveToScene(object, SceneManager::keptAliveHandle);
}

std::vector<GameObject*> World::RootsOfScene(int sceneHandle) const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->sceneHandle_ == sceneHandle && object->transform().parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    // Releasing objects shuffles objects_, so its order says nothing; sorting by id gives one that
    // does not depend on what was destroyed.
    std::sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return roots;
}

} // namespace engine
