#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;
class World;

// An object in the world: a name, a tag, a layer, an active flag and its components, the first of
// which is always its one Transform. Created through GameObject::Create, World::CreateGameObject or
// Instantiate; owned by its world until destroyed.
class GameObject final : public Object {
    struct CreationKey {
    private:
        CreationKey() = default;
        friend class World;
    };

public:
    // A new empty object in the current world, under `parent` or at the root of the scene that is being
    // built (the active scene otherwise).
    static GameObject& Create(std::string name = "New Game Object", Transform* parent = nullptr);

    GameObject(CreationKey, World& world, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    World& world() const { return *world_; }
    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene scene() const;

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating wakes and enables the scripts of the hierarchy below; deactivating disables them
    // and stops their routines.
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Adds a component; a script on an active object wakes and is enabled at once (its Start comes
    // before its first update, on the next frame at the earliest when added during a frame).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be added");
        static_assert(!std::is_base_of_v<Transform, T>, "a game object has exactly one transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        if constexpr (std::is_base_of_v<MonoBehaviour, T>) {
            SetScriptHooks(added, T::template HooksOf<T>());
        }
        AttachComponent(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        constexpr std::uint16_t kind = detail::componentKindOf<std::remove_cv_t<T>>;
        for (const auto& component : components_) {
            if constexpr (kind != 0) {
                if ((component->kinds_ & kind) != 0) {
                    return static_cast<T*>(component.get());
                }
            } else if (T* match = component->template As<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }

    // This object first, then its children depth-first in sibling order; inactive objects are skipped
    // unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return components_.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components_.at(index); }
    // The position of a component of this object in its list; -1 when it is not here.
    int IndexOfComponent(const Component& component) const;

    // Whether a destroy of this object (or of a parent) is under way.
    bool IsBeingDestroyed() const { return destroying_; }

private:
    friend class World;
    friend class Transform;
    friend class Object;
    friend class SceneManager;

    void AttachComponent(std::unique_ptr<Component> component);
    static void SetScriptHooks(MonoBehaviour& script, std::uint8_t hooks);
    std::size_t ChildCount() const;
    GameObject& ChildAt(std::size_t index) const;

    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        constexpr std::uint16_t kind = detail::componentKindOf<std::remove_cv_t<T>>;
        for (const auto& component : components_) {
            if constexpr (kind != 0) {
                if ((component->kinds_ & kind) != 0) {
                    found.push_back(static_cast<T*>(component.get()));
                }
            } else if (T* match = component->template As<T>()) {
                found.push_back(match);
            }
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const;

    World* world_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    int sceneHandle_ = 0;
    std::size_t worldIndex_ = 0;
    std::shared_ptr<const Prefab> prefab_; // the template it was built from, for copies
};

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    CollectComponents(found);
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        ChildAt(i).CollectInChildren(found, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) {
        if (T* own = GetComponent<T>()) {
            return own;
        }
    }
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        if (T* found = ChildAt(i).GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject().GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject().GetComponentsInChildren<T>(includeInactive);
}

template <class T>
requires std::derived_from<T, Component> T* Object::Instantiate(const T& original, Transform* parent) {
    const int index = original.gameObject().IndexOfComponent(original);
    GameObject* copy = Instantiate(original.gameObject(), parent);
    if (copy == nullptr || index < 0 || static_cast<std::size_t>(index) >= copy->ComponentCount()) {
        return nullptr;
    }
    return dynamic_cast<T*>(&copy->GetComponentAt(static_cast<std::size_t>(index)));
}

} // namespace engine
