/*
 * Keeps one static registry of paths, each with a type, a factory and the asset once loaded. A
 * load finds the entry, checks its type, runs the factory if nothing is cached and hands out
 * shared ownership; the unload pass later reads from the use count whether anyone still holds the
 * asset.
 */
#include "engine/Resources.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <algorithm>

namespace engine {

namespace {

struct Entry {
    std::string path;
    std::type_index type;
    std::function<std::shared_ptr<const void>()> factory;
    std::shared_ptr<const void> loaded;
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

// A linear search. The pointer goes stale when the registry grows or is cleared.
Entry* Find(std::string_view path) {
    for (Entry& entry : Registry()) {
        if (entry.path == path) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

void Resources::RegisterEntry(std::string path, std::type_index type,
                              std::function<std::shared_ptr<const void>()> factory) {
    // Registering a path again replaces the whole entry, cached asset included, so the next load
    // uses the new factory. Assets already handed out live on with their holders.
    if (Entry* existing = Find(path)) {
        *existing = Entry{std::move(path), type, std::move(factory), nullptr};
        return;
    }
    Registry().push_back(Entry{std::move(path), type, std::move(factory), nullptr});
}

void Resources::RegisterPrefab(std::string path, Prefab prefab) {
    Register<const Prefab>(std::move(path),
                           [prefab = std::move(prefab)] { return std::make_shared<const Prefab>(prefab); });
}

bool Resources::IsRegistered(std::string_view path) {
    return Find(path) != nullptr;
}

std::shared_ptr<const void> Resources::LoadEntry(std::string_view path, std::type_index type) {
    Entry* entry = Find(path);
    if (entry == nullptr || entry->type != type) {
        return nullptr;
    }
    // A factory that returns null leaves nothing cached and is asked again on the next load.
    if (!entry->loaded && entry->factory) {
        entry->loaded = entry->factory();
    }
    return entry->loaded;
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view path) {
    return Load<const Prefab>(path);
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    const std::shared_ptr<const Prefab> prefab = LoadPrefab(path);
    if (!prefab) {
        Debug::LogError("The resource '" + std::string(path) + "' is not a template.");
        return nullptr;
    }
    return &Object::Instantiate(*prefab, parent);
}

bool Resources::IsLoaded(std::string_view path) {
    const Entry* entry = Find(path);
    return entry != nullptr && entry->loaded != nullptr;
}

AsyncOperation Resources::UnloadUnusedAssets() {
    for (Entry& entry : Registry()) {
        // A count of 1 is the registry's own reference; one outside holder makes it 2. The factory
        // stays, so a dropped asset can be loaded again.
        if (entry.loaded && entry.loaded.use_count() == 1) {
            entry.loaded.reset();
        }
    }
    AsyncOperation operation = AsyncOperation::Begin();
    operation.Complete();
    return operation;
}

int Resources::LoadedCount() {
    return static_cast<int>(std::count_if(Registry().begin(), Registry().end(),
                                          [](const Entry& entry) { return entry.loaded != nullptr; }));
}

void Resources::Clear() {
    Registry().clear();
}

} // namespace engine
