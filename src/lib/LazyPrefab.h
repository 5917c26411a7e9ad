#pragma once

#include "engine/Resources.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace vyr {

// A template (or any asset) loaded from the resources on first use and dropped once its last user
// released it; the memory goes with the next unload of unused assets. Users are counted per entry:
// the same user (or none) may hold it several times.
template <class T>
class LazyPrefab {
public:
    static constexpr std::string_view ResourceFolder = "Assets/Resources/";

    LazyPrefab() = default;
    explicit LazyPrefab(std::string path) : resourcePath(std::move(path)) {}
    virtual ~LazyPrefab() = default;

    bool IsLoaded() const { return assetMemory != nullptr; }
    bool IsValid() const { return !resourcePath.empty(); }
    void SetIsValid(bool) {} // setting it does nothing

    // Null when the path names no asset; the user is counted either way.
    std::shared_ptr<T> GetPrefab(const engine::Object* user) {
        if (!assetMemory) {
            assetMemory = engine::Resources::Load<T>(resourcePath);
        }
        usedBy.push_back(user);
        return assetMemory;
    }

    void ReleasePrefab(const engine::Object* user) {
        const auto it = std::find(usedBy.begin(), usedBy.end(), user);
        if (it != usedBy.end()) {
            usedBy.erase(it);
        }
        if (usedBy.empty()) {
            assetMemory.reset();
        }
    }

    std::string GUID;
    std::string resourcePath;
    // One entry per current user; compared by address only, never reached through.
    std::vector<const engine::Object*> usedBy;
    std::shared_ptr<T> assetMemory;
};

} // namespace vyr
