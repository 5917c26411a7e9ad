#pragma once

#include "engine/Color.h"
#include "engine/Material.h"

#include <memory>
#include <span>
#include <string>

namespace vyr {

// Sets colours on a material: the scene's own (shared by all its users) or, with isShared off, a private
// copy made on first use and never written back.
class MaterialColorHelper {
public:
    static constexpr const char* RecordName = "MaterialColorHelper";

    MaterialColorHelper() = default;
    explicit MaterialColorHelper(bool shared) : isShared(shared) {}

    bool isShared = true;
    std::shared_ptr<engine::Material> material;

    std::shared_ptr<engine::Material> Material() const { return _material; }
    void SetColor(const std::string& name, const engine::Color& color);
    // Each name in order.
    void SetColor(std::span<const std::string> names, const engine::Color& color);
    void SetColor(int colorID, const engine::Color& color);
    // From now on the given instance is changed.
    void SetSharedMaterial(std::shared_ptr<engine::Material> instance);

    template <class V>
    void Visit(V& v) {
        v("isShared", isShared);
    }

private:
    engine::Material& Prepare();

    std::shared_ptr<engine::Material> _material;
};

} // namespace vyr
