#pragma once

#include <concepts>
#include <memory>
#include <string>

namespace engine {

class Component;
class GameObject;
class Transform;
struct Prefab;
template <class T>
class Ref;

// Shared with every weak handle of one object; cleared when the object is really destroyed.
struct ObjectLife {
    bool alive = true;
};

// Editor flags of an object: nothing at run time reads them, tools and tests do.
enum class HideFlags : unsigned {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Base of every engine object: a name and an instance id that is unique for the process.
// Destroy, Instantiate and DontDestroyOnLoad live here so that every script reaches them unqualified.
class Object {
public:
    explicit Object(std::string name = {});
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    // False once the object has really been destroyed (a pending Destroy still reads as alive).
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

    // Destroys a game object (with its children) or a component at the end of the frame, or
    // `delay` seconds of scaled time later. A null object is ignored.
    static void Destroy(Object* object, float delay = 0.0f);
    template <class T>
    static void Destroy(const Ref<T>& object, float delay = 0.0f) {
        Destroy(object.get(), delay);
    }
    // Destroys at once. Meant for tests and tools outside the frame; from inside a callback it waits
    // for the end of the frame like Destroy, because the tree is being walked.
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or the root object of a component) alive across single scene loads.
    static void DontDestroyOnLoad(Object* object);

    // A new copy of a template, named after it with "(Clone)", placed under `parent` (the active scene's
    // root when none). Its scripts wake once the whole copy is built.
    static GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // A copy of an object that was made from a template: the template is built again and the
    // original's name, tag, layer, active flag and local placement are copied. Other objects cannot
    // be copied: the error is logged and the result is null.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // The copy's component that stands where `original` stands on the original object.
    template <class T>
    requires std::derived_from<T, Component>
    static T* Instantiate(const T& original, Transform* parent = nullptr);

protected:
    // The world calls it when the object is really destroyed: weak handles read null from then on.
    void MarkDestroyed() { life_->alive = false; }
    friend class World;

private:
    std::string name_;
    int instanceId_;
    std::shared_ptr<ObjectLife> life_;
    HideFlags hideFlags_ = HideFlags::None;
};

} // namespace engine
