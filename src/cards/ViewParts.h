#pragma once

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace vyr {

// Building blocks of the card screens' templates: named rect children with a component each.
class ViewParts {
public:
    static engine::GameObject& Node(engine::GameObject& parent, const char* name) {
        return engine::RectTransform::Create(name, &parent.transform());
    }
    static engine::GameObject& HiddenNode(engine::GameObject& parent, const char* name) {
        engine::GameObject& node = Node(parent, name);
        node.SetActive(false);
        return node;
    }
    template <class T>
    static T& Part(engine::GameObject& parent, const char* name) {
        return Node(parent, name).AddComponent<T>();
    }
};

} // namespace vyr
