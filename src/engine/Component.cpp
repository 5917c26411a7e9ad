/*
 * Forwards a component's name and tag to its game object, so components of one object share them.
 */
#include "engine/Component.h"

#include <cassert>

namespace engine {

Transform& Component::FindTransform() const {
    assert(owner_ != nullptr && "a component reaches its object only once it is added");
    ownTransform_.found = &owner_->transform();
    return *ownTransform_.found;
}

// Without an owner, the name held by the Object base is used.
const std::string& Component::Name() const {
    return owner_ != nullptr ? owner_->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    if (owner_ != nullptr) {
        owner_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

// The tag has no such fallback: `gameObject()` needs an owner.
const std::string& Component::tag() const {
    return gameObject().tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}

} // namespace engine
