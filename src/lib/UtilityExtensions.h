#pragma once

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

#include <vector>

namespace engine {
class ScriptableObject;
}

namespace vyr {

// Showing, hiding, destroying, parenting and cloning scene objects, and finding components. The
// showing and hiding operations do nothing for a missing object.
class UtilityExtensions {
public:
    static void Show(engine::GameObject* object) { Show(object, true); }
    static void Hide(engine::GameObject* object) { Show(object, false); }
    static void Show(engine::GameObject* object, bool active);
    static void Show(engine::Component* component) { Show(component, true); }
    static void Hide(engine::Component* component) { Show(component, false); }
    static void Show(engine::Component* component, bool active);
    template <class T>
    static void Show(const engine::Ref<T>& object) {
        Show(object.get(), true);
    }
    template <class T>
    static void Hide(const engine::Ref<T>& object) {
        Show(object.get(), false);
    }
    template <class T>
    static void Show(const engine::Ref<T>& object, bool active) {
        Show(object.get(), active);
    }
    // Active itself and every parent active; false for a missing component.
    static bool IsVisible(const engine::Component* component);
    // The object's own active flag; false for a missing component.
    static bool IsVisibleLocal(const engine::Component* component);

    static void Destroy(engine::Object* object, bool immediate);
    // Deactivates and destroys every child, last first, then sends "OnChildrenDestroyed" to the object and
    // its ancestors.
    static void DestroyChildren(engine::Component* component, bool immediate = false);

    static void ResetTransform(engine::Transform& transform);
    static void ResetTransform(engine::Transform& transform, engine::Vector3 localPosition,
                               const engine::Quaternion& localRotation, engine::Vector3 localScale);
    // Keeps the world placement while re-parenting, puts the transform's own object on the layer, then
    // resets the local placement (to `localPosition` when given).
    static void SetParent(engine::Transform& transform, engine::Transform* parent, int layer);
    static void SetParent(engine::Transform& transform, engine::Transform* parent, int layer,
                          engine::Vector3 localPosition);
    static void SetParent(engine::Component& component, engine::Transform* parent, int layer);
    static void SetParent(engine::Component& component, engine::Transform* parent, int layer,
                          engine::Vector3 localPosition);
    static void SetParent(engine::GameObject& object, engine::Transform* parent, int layer);
    static void SetParent(engine::GameObject& object, engine::Transform* parent, int layer,
                          engine::Vector3 localPosition);

    // A clone parented with SetParent. Only objects made from templates can be cloned; others give null
    // (logged by the engine).
    static engine::GameObject* Instantiate(const engine::GameObject& obj, engine::Transform* parent,
                                           int layer);
    static engine::GameObject* Instantiate(const engine::GameObject& obj, engine::Transform* parent,
                                           int layer, engine::Vector3 localPosition);
    static void Instantiate(const engine::GameObject& obj, engine::Transform* parent, int layer,
                            engine::GameObject*& clone);
    static void Instantiate(const engine::GameObject& obj, engine::Transform* parent, int layer,
                            engine::Vector3 localPosition, engine::GameObject*& clone);
    static engine::GameObject& Instantiate(const engine::Prefab& obj, engine::Transform* parent, int layer);
    static engine::GameObject& Instantiate(const engine::Prefab& obj, engine::Transform* parent, int layer,
                                           engine::Vector3 localPosition);
    // A clone under the component's transform, on the layer of the component's object.
    static engine::GameObject* InstantiateSmart(const engine::GameObject& obj, engine::Component& parent);
    static engine::GameObject* InstantiateSmart(const engine::GameObject& obj, engine::Component& parent,
                                                engine::Vector3 localPosition);

    template <class T>
    static T& GetOrCreateComponent(engine::GameObject& object) {
        if (T* found = object.GetComponent<T>()) {
            return *found;
        }
        return object.AddComponent<T>();
    }
    template <class T>
    static T& GetOrCreateComponent(engine::Component& component) {
        return GetOrCreateComponent<T>(component.gameObject());
    }

    // The cached component while it lives; else looked up (and added with `create`) and cached.
    template <class T>
    static T* GetComponentSmart(engine::GameObject& object, engine::Ref<T>& cache, bool create) {
        if (cache) {
            return cache.get();
        }
        cache = object.GetComponent<T>();
        if (!cache && create) {
            cache = &object.AddComponent<T>();
        }
        return cache.get();
    }
    template <class T>
    static T* GetComponentSmart(engine::Component& component, engine::Ref<T>& cache, bool create) {
        return GetComponentSmart<T>(component.gameObject(), cache, create);
    }

    // The T of each direct child that has one, in child order.
    template <class T>
    static std::vector<T*> GetComponentsInImmediateChildren(const engine::Transform& transform) {
        std::vector<T*> found;
        found.reserve(static_cast<std::size_t>(transform.childCount()));
        for (int i = 0; i < transform.childCount(); ++i) {
            if (T* component = transform.GetChild(i)->gameObject().GetComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    // Turns about the vertical axis only, to face the point at its own height.
    static void LookAtHorizontal(engine::Transform& transform, const engine::Transform& target);
    static void LookAtHorizontal(engine::Transform& transform, engine::Vector3 worldPoint);
    // Forward stays the world's forward; up points toward the point in x and y.
    static void LookAt2D(engine::Transform& transform, engine::Vector3 worldPoint);

    // Bit 31 never counts (the test is on signed numbers).
    static bool IsInLayerMask(int mask, int layer);
    static bool IsInLayerMask(int mask, const engine::GameObject& object) {
        return IsInLayerMask(mask, object.layer());
    }

    // Editor only.
    static void SaveAsset(engine::ScriptableObject&) {}
};

} // namespace vyr
