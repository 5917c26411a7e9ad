#include "engine/Component.h"

namespace engine {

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

const std::string& Component::tag() const {
    return gameObject().tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}

} // namespace engine
