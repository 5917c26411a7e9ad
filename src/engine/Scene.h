#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class SceneManager;

enum class LoadSceneMode { Single, Additive };

// A handle to a scene that has been loaded (or is loading). An invalid handle has no name and is
// never loaded.
class Scene {
public:
    Scene() = default;

    bool IsValid() const { return manager_ != nullptr && handle_ != 0; }
    int handle() const { return handle_; }
    const std::string& name() const;
    // -1 for a scene that is not in the registered list (the first empty scene, the kept-alive scene).
    int buildIndex() const;
    bool isLoaded() const;
    // The objects without a parent that belong to this scene, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) {
        return a.manager_ == b.manager_ && a.handle_ == b.handle_;
    }

private:
    friend class GameObject;
    friend class SceneManager;
    Scene(const SceneManager* manager, int handle) : manager_(manager), handle_(handle) {}

    const SceneManager* manager_ = nullptr;
    int handle_ = 0;
};

} // namespace engine
