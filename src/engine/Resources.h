#pragma once

#include "engine/AsyncOperation.h"
#include "engine/Prefab.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// The resources: paths that name templates for game objects (prefabs) or settings objects, each made by
// a factory when first loaded. A loaded asset stays in memory until an unload of unused assets finds that
// nobody but the registry holds it.
class Resources {
public:
    static void RegisterPrefab(std::string path, Prefab prefab);
    template <class T>
    static void Register(std::string path, std::function<std::shared_ptr<T>()> factory) {
        RegisterEntry(std::move(path), typeid(T),
                      [factory = std::move(factory)]() -> std::shared_ptr<const void> { return factory(); });
    }
    static bool IsRegistered(std::string_view path);

    // Null when the path names no template.
    static std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);
    // Null when the path names nothing, or something of another type.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(LoadEntry(path, typeid(T))));
    }
    // A copy of the template at the path, under `parent`; null (logged) when the path names no template.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

    // Whether the asset at the path is in memory now.
    static bool IsLoaded(std::string_view path);
    // Drops every loaded asset that only the registry still holds. Done at once; the operation reports it.
    static AsyncOperation UnloadUnusedAssets();
    // How many assets are in memory.
    static int LoadedCount();

    // Forgets every registration and loaded asset (tests).
    static void Clear();

private:
    static void RegisterEntry(std::string path, std::type_index type,
                              std::function<std::shared_ptr<const void>()> factory);
    static std::shared_ptr<const void> LoadEntry(std::string_view path, std::type_index type);
};

} // namespace engine
