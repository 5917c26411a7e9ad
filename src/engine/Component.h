#pragma once

#include "engine/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class MonoBehaviour;
class Transform;

// Something attached to a game object. A component belongs to exactly one game object from the moment
// it is added until it is destroyed; its name is its object's name.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // Valid from the moment the component is added (not inside its constructor).
    GameObject& gameObject();
    const GameObject& gameObject() const;
    Transform& transform();
    const Transform& transform() const;

    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shortcuts to the same queries on the game object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

private:
    friend class Behaviour;
    friend class GameObject;
    friend class MonoBehaviour;
    friend class World;

    GameObject* owner_ = nullptr;
    MonoBehaviour* script_ = nullptr; // set by MonoBehaviour: the frame loop drives only scripts
    bool destroyHandled_ = false;     // its destroy hooks have run
};

} // namespace engine

#include "engine/GameObject.h"
