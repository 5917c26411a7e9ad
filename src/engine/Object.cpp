/*
 * Gives each object its id and life flag, and routes the static calls for destroying, keeping and
 * copying to the world that owns the object. The world is found through the game object, directly
 * or by way of a component. Destruction is normally a request that the world carries out later;
 * only DestroyImmediate may act on the spot, and only while the world is idle.
 */
#include "engine/Object.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <atomic>
#include <cassert>
#include <stdexcept>

namespace engine {

namespace {

// The atomic counter keeps ids distinct even when objects are created on several threads.
std::atomic<int> nextInstanceId{1};

// Null for an object that is neither a game object nor a component, such as a material or a mesh;
// destroying one of those does nothing.
World* WorldOf(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        return &gameObject->world();
    }
    if (auto* component = dynamic_cast<Component*>(&object)) {
        return &component->gameObject().world();
    }
    return nullptr;
}

} // namespace

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(nextInstanceId.fetch_add(1)),
      life_(std::make_shared<ObjectLife>()) {}

Object::~Object() {
    // Weak handles share this flag and can outlive the object, so it is cleared here too, for
    // objects that were never marked as destroyed.
    life_->alive = false;
}

void Object::Destroy(Object* object, float delay) {
    // An object whose destruction is still pending counts as alive, so a second request also
    // reaches the world.
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Debug::LogError("A transform cannot be destroyed on its own; destroy its game object instead.",
                        object);
        return;
    }
    if (World* world = WorldOf(*object)) {
        world->RequestDestroy(*object, delay);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Debug::LogError("A transform cannot be destroyed on its own; destroy its game object instead.",
                        object);
        return;
    }
    World* world = WorldOf(*object);
    if (world == nullptr) {
        return;
    }
    // Either condition alone defers the destruction: a walk can be under way, or the frame can be
    // between walks but not yet idle.
    if (world->IsWalking() || world->phase() != FramePhase::Idle) {
        world->RequestDestroy(*object, 0.0f);
    } else {
        world->DestroyNow(*object);
        world->CompactScripts();
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        gameObject->world().KeepAlive(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        // A component stands for its game object here.
        component->gameObject().world().KeepAlive(component->gameObject());
    }
}

GameObject& Object::Instantiate(const Prefab& prefab, Transform* parent) {
    // A given parent decides the world; the current one is used only without a parent.
    World* world = parent != nullptr ? &parent->gameObject().world() : World::Current();
    assert(world != nullptr && "templates are copied into a world");
    // With asserts compiled out this throw takes over, since a returned reference cannot express
    // failure.
    if (world == nullptr) {
        throw std::logic_error("No world exists to copy a template into.");
    }
    return world->Instantiate(prefab, parent);
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent) {
    // The copy is made by the original's world, whatever the parent.
    return original.world().Instantiate(original, parent);
}

} // namespace engine
