#pragma once

#include "engine/Vector4.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Shader values one renderer draws with on top of its material: named vectors and textures (sprite
// ids). Setting a name again replaces its value in place, so a steady block allocates nothing.
class MaterialPropertyBlock {
public:
    void SetVector(std::string_view name, Vector4 value);
    std::optional<Vector4> GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, std::string_view texture);
    // Null when the name has no texture.
    const std::string* GetTexture(std::string_view name) const;
    void Clear();
    bool isEmpty() const { return vectors_.empty() && textures_.empty(); }

private:
    std::vector<std::pair<std::string, Vector4>> vectors_;
    std::vector<std::pair<std::string, std::string>> textures_;
};

} // namespace engine
