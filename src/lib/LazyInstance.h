#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/PersistentRoutines.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "lib/ILazyInstance.h"
#include "lib/LazyPrefab.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>

namespace vyr {

// One lazily made instance of a template whose root carries a T: made under a parent on the first
// fetch with loading, destroyed when it reports its end; its template is released one frame later.
// The close sequence runs on the engine's persistent routines, so it goes on after the instance's object
// is gone.
template <class T>
requires std::derived_from<T, engine::MonoBehaviour> && std::derived_from<T, ILazyInstance>
class LazyInstance : public LazyPrefab<const engine::Prefab> {
public:
    using LazyPrefab<const engine::Prefab>::LazyPrefab;
    // The instance's end-of-object listener points back here: the loader stays where it was made.
    LazyInstance(const LazyInstance&) = delete;
    LazyInstance& operator=(const LazyInstance&) = delete;
    ~LazyInstance() override = default;

    bool HasInstance() const { return static_cast<bool>(instance); }

    // Without `load`, or with an instance already there, the instance (possibly none). Otherwise a new one
    // from the template under `parent`; a path without a template, or a template without a T, throws.
    virtual T* GetInstance(bool load, engine::Transform* parent) {
        if (!load || instance) {
            return instance.get();
        }
        const std::shared_ptr<const engine::Prefab> prefab = GetPrefab(nullptr);
        try {
            if (!prefab) {
                throw std::runtime_error("No template at '" + resourcePath + "' to make an instance of.");
            }
            instance = Instantiate(*prefab, parent);
        } catch (...) {
            ReleasePrefab(nullptr); // no instance holds the entry GetPrefab just added
            throw;
        }
        std::weak_ptr<bool> self = alive_;
        instance->AddEndOfObjectListener([this, self] {
            if (!self.expired()) {
                OnCloseCallback();
            }
        });
        return instance.get();
    }

    // A copy of the template under `parent`, as its T.
    virtual T* Instantiate(const engine::Prefab& prefabTemplate, engine::Transform* parent) {
        engine::GameObject& copy = engine::Object::Instantiate(prefabTemplate, parent);
        T* created = copy.GetComponent<T>();
        if (created == nullptr) {
            engine::Object::Destroy(&copy);
            throw std::runtime_error("The template at '" + resourcePath +
                                     "' has no component of the wanted type.");
        }
        return created;
    }

    virtual void OnCloseCallback() {
        if (instance) {
            engine::PersistentRoutines::Start(_HandleCloseCallback());
        }
    }

    engine::Ref<T> instance;

protected:
    // Destroys the instance, then a frame later releases the template entry that GetInstance added.
    virtual engine::Routine _HandleCloseCallback() { return CloseSequence(this, alive_); }

private:
    static engine::Routine CloseSequence(LazyInstance* owner, std::weak_ptr<bool> self) {
        if (T* closing = owner->instance.get()) {
            engine::Object::Destroy(&closing->gameObject());
        }
        owner->instance.reset();
        co_await engine::NextFrame{};
        if (!self.expired()) {
            owner->ReleasePrefab(nullptr);
        }
    }

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vyr
