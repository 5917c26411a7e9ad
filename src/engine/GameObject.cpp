/*
 * Builds game objects around one transform and keeps their component list. The transform goes in
 * first, later components are appended, and destruction runs from the end. Changes to the active
 * flag or the list are passed on to the world, which wakes and tracks the scripts.
 */
#include "engine/GameObject.h"

#include "engine/MonoBehaviour.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

#include <cassert>
#include <stdexcept>

namespace engine {

GameObject& GameObject::Create(std::string name, Transform* parent) {
    World* world = parent != nullptr ? &parent->gameObject().world() : World::Current();
    assert(world != nullptr && "game objects are created inside a world");
    if (world == nullptr) {
        throw std::logic_error("No world exists to create a game object in.");
    }
    return world->CreateGameObject(std::move(name), parent);
}

GameObject::GameObject(CreationKey, World& world, std::string name, std::unique_ptr<Transform> transform)
    : Object(std::move(name)), world_(&world) {
    transform_ = transform.get();
    transform->owner_ = this;
    transform->ownerTransform_ = transform_;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Scripts go before the transform they may still look at in their destructors.
    while (!components_.empty()) {
        // The transform sits at index 0, so popping from the back reaches it last; the vector's
        // own destructor promises no such order.
        components_.pop_back();
    }
}

Scene GameObject::scene() const {
    return Scene(&world_->Scenes(), sceneHandle_);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // A grid places only children whose own flag is on, so the parent is told even when an
    // ancestor is inactive.
    if (Transform* parent = transform().parent()) {
        parent->NoteChildLayoutChange();
    }
    world_->HandleActiveChanged(*this);
}

int GameObject::IndexOfComponent(const Component& component) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() == &component) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::size_t GameObject::ChildCount() const {
    return transform_->children_.size();
}

GameObject& GameObject::ChildAt(std::size_t index) const {
    return transform_->children_[index]->gameObject();
}

// AddComponent calls this before AttachComponent, so the hooks are set when the world registers
// the script.
void GameObject::SetScriptHooks(MonoBehaviour& script, std::uint8_t hooks) {
    script.hooks_ = hooks;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    added.ownerTransform_ = transform_;
    components_.push_back(std::move(component));
    // Graphics keep the canvases and groups they found while this version stays; without the step
    // they would miss a new one.
    ++world_->hierarchyVersion_;
    if (MonoBehaviour* script = added.script_) {
        world_->RegisterScript(*script);
        world_->SyncScript(*script);
    }
}

} // namespace engine
