/*
 * Passes colour changes from a scene object to the helper it owns, addressed by one name, a list
 * of names or an integer id; it stores no colours of its own.
 */
#pragma once

#include "engine/MonoBehaviour.h"
#include "lib/MaterialColorHelper.h"

#include <span>
#include <string>

namespace vyr {

// Scene access to a material colour helper.
class SetMaterialColors : public engine::MonoBehaviour {
public:
    MaterialColorHelper setColors{true};

    void SetColor(const std::string& name, const engine::Color& color) { setColors.SetColor(name, color); }
    void SetColor(std::span<const std::string> names, const engine::Color& color) {
        setColors.SetColor(names, color);
    }
    void SetColor(int colorID, const engine::Color& color) { setColors.SetColor(colorID, color); }
};

} // namespace vyr
