#pragma once

#include "engine/Color.h"
#include "engine/Vector3.h"

#include <string_view>

namespace vyr {

// Scene-editor drawing aids; in the game they draw nothing.
class GizmosExt {
public:
    static void DrawString(std::string_view /*text*/, engine::Vector3 /*worldPos*/,
                           const engine::Color& /*colour*/ = engine::Color::white()) {}
    static void DrawLine(engine::Vector3 /*from*/, engine::Vector3 /*to*/, const engine::Color& /*colour*/) {}
    static void DrawWireCube(engine::Vector3 /*centre*/, engine::Vector3 /*size*/,
                             const engine::Color& /*colour*/) {}
};

} // namespace vyr
