/*
 * Keeps shader overrides in two lists of name and value pairs, one for vectors and one for
 * textures, searched linearly by name. Setters overwrite a found entry and append otherwise, so a
 * name stands at most once in each list, though it may stand in both. Getters report a missing
 * name as empty or null instead of a default value.
 */
#include "engine/MaterialPropertyBlock.h"

#include <algorithm>

namespace engine {

namespace {

template <class Entries>
auto FindEntry(Entries& entries, std::string_view name) {
    return std::find_if(entries.begin(), entries.end(),
                        [name](const auto& entry) { return entry.first == name; });
}

} // namespace

void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
    if (auto found = FindEntry(vectors_, name); found != vectors_.end()) {
        found->second = value;
        return;
    }
    vectors_.emplace_back(std::string(name), value);
}

std::optional<Vector4> MaterialPropertyBlock::GetVector(std::string_view name) const {
    const auto found = FindEntry(vectors_, name);
    return found != vectors_.end() ? std::optional<Vector4>(found->second) : std::nullopt;
}

void MaterialPropertyBlock::SetTexture(std::string_view name, std::string_view texture) {
    if (auto found = FindEntry(textures_, name); found != textures_.end()) {
        // Assigning into the existing string reuses its buffer when the new id fits.
        found->second.assign(texture);
        return;
    }
    textures_.emplace_back(std::string(name), std::string(texture));
}

// The pointer reaches into the list, so use it before the next SetTexture or Clear.
const std::string* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    const auto found = FindEntry(textures_, name);
    return found != textures_.end() ? &found->second : nullptr;
}

void MaterialPropertyBlock::Clear() {
    vectors_.clear();
    textures_.clear();
}

} // namespace engine
