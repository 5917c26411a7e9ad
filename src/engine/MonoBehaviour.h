#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Collider2D;

namespace detail {
struct RoutineState;
class RoutineScheduler;
class InvokeScheduler;
} // namespace detail

// Base of the game's scripts. The world calls the hooks below at the points of the frame that
// docs/architecture.md lists; each call is guarded, so an exception in one is logged and the frame
// goes on.
class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour();
    ~MonoBehaviour() override;

    // Runs the routine's first step at once and the rest at the points its waits name. Refused (logged)
    // while the object is inactive. Routines stop when the object deactivates or is destroyed, not when
    // the script is only disabled.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Timed calls of a registered method name on scaled time. They are independent of routines (not
    // stopped by StopAllCoroutines, nor by deactivation) and end only when cancelled or when the script
    // is destroyed. An unknown name is logged and nothing is scheduled.
    void Invoke(std::string_view methodName, float delay);
    // A repeat rate of 0 or less is logged and nothing is scheduled.
    void InvokeRepeating(std::string_view methodName, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;
    // Calls a registered method at once (guarded like every callback); false when no method has that
    // name. Messages sent by name (SendMessage, animation clip events) go through it.
    bool CallInvokable(std::string_view methodName);

protected:
    // The names a script can be invoked by; a later registration of a name replaces the earlier one.
    void RegisterInvokable(std::string methodName, std::function<void()> method);
    template <class T>
    void RegisterInvokable(std::string methodName, void (T::*method)()) {
        static_assert(std::is_base_of_v<MonoBehaviour, T>, "only a script's own methods can be registered");
        RegisterInvokable(std::move(methodName), [this, method] { (static_cast<T*>(this)->*method)(); });
    }

    // Once, when the object is first active (also for a disabled script).
    virtual void Awake() {}
    // Each time the script becomes enabled on an active object.
    virtual void OnEnable() {}
    // Once, before the script's first update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    // When a woken script is destroyed (after OnDisable).
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Trigger contacts of this object's colliders (sent to disabled scripts too).
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnLowMemory() {}

private:
    friend class GameObject;
    friend class World;
    friend class detail::RoutineScheduler;
    friend class detail::InvokeScheduler;

    // The per-frame hooks; the frame walks a hook's own list of the scripts that have it.
    enum Hook : std::uint8_t {
        UpdateHook = 1,
        LateUpdateHook = 2,
        FixedUpdateHook = 4,
        ListedHooks = 7,
        AllHooks = 7
    };
    // Which per-frame hooks `T` overrides: `&T::Update` names this class's own empty one only when no class
    // between here and `T` declares it (a private or protected override is not reachable from here, which
    // counts as overriding too).
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        using Own = void (MonoBehaviour::*)();
        std::uint8_t hooks = AllHooks;
        if constexpr (requires { &T::Update; }) {
            hooks &= std::is_same_v<decltype(&T::Update), Own> ? ~UpdateHook : AllHooks;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            hooks &= std::is_same_v<decltype(&T::LateUpdate), Own> ? ~LateUpdateHook : AllHooks;
        }
        if constexpr (requires { &T::FixedUpdate; }) {
            hooks &= std::is_same_v<decltype(&T::FixedUpdate), Own> ? ~FixedUpdateHook : AllHooks;
        }
        return hooks;
    }

    struct Invokable {
        std::string name;
        std::shared_ptr<std::function<void()>> method;
    };
    std::shared_ptr<std::function<void()>> FindInvokable(std::string_view methodName) const;
    bool CanSchedule() const;
    void ScheduleInvoke(std::string_view methodName, float delay, float repeatRate);

    std::vector<Invokable> invokables_;
    std::vector<detail::RoutineState*> routines_;
    int invokeCount_ = 0;
    std::size_t scriptIndex_ = 0;
    std::uint64_t scriptOrder_ = 0;           // when it was registered: the order of every hook list
    std::uint8_t hooks_ = AllHooks;           // the per-frame hooks it has (all, unless its class is known)
    std::uint8_t listed_ = 0;                 // the hook lists it is on
    std::array<std::size_t, 3> listPlaces_{}; // its entry's place on each hook list when last looked up
    bool awoken_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
};

} // namespace engine
