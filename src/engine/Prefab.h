#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template for copies of a game object tree: `build` fills a fresh root (components, children,
// values) the same way every time. Instantiate runs it; the resources registry hands these out.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

} // namespace engine
