/*
 * Sends each colour change through Prepare, which picks the target material once and keeps it.
 * Until then material must be set, since it is dereferenced; afterwards, changing material or
 * isShared does not alter the target.
 */
#include "lib/MaterialColorHelper.h"

namespace vyr {

engine::Material& MaterialColorHelper::Prepare() {
    if (!_material) {
        if (isShared) {
            _material = material;
        } else {
            _material = engine::Material::CopyOf(*material);
            _material->SetHideFlags(engine::HideFlags::DontSaveInEditor | engine::HideFlags::NotEditable |
                                    engine::HideFlags::DontSaveInBuild);
        }
    }
    return *_material;
}

void MaterialColorHelper::SetColor(const std::string& name, const engine::Color& color) {
    Prepare().SetColor(name, color);
}

void MaterialColorHelper::SetColor(std::span<const std::string> names, const engine::Color& color) {
    engine::Material& target = Prepare();
    for (const std::string& name : names) {
        target.SetColor(name, color);
    }
}

void MaterialColorHelper::SetColor(int colorID, const engine::Color& color) {
    Prepare().SetColor(colorID, color);
}

void MaterialColorHelper::SetSharedMaterial(std::shared_ptr<engine::Material> instance) {
    Prepare();
    isShared = false;
    // A null instance empties the kept target, so the next colour change makes a private copy of
    // material, isShared being off by now.
    _material = std::move(instance);
}

} // namespace vyr
