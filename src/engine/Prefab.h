#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A template for copies of a game object tree: `build` fills a fresh root (components, children,
// values) the same way every time. Instantiate runs it; the resources registry hands these out.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
    // Makes the root's transform when the root needs more than a plain one (a rect transform); empty
    // for a plain transform.
    std::function<std::unique_ptr<Transform>()> makeTransform = {};
};

} // namespace engine
