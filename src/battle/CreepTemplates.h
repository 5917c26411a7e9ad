#pragma once

#include "engine/Prefab.h"

namespace vyr {

// The pooled battle objects the level manager's pools copy: a creep (body sprite, health fluid, damage
// socket and its collider on the enemy layer), a floating number and a death splash that returns to its
// pool once it has disappeared.
class CreepTemplates {
public:
    // The stand-in body, tinted by the creep's kind.
    static constexpr const char* CreepSprite = "Creep";
    // The health fluid inside the body, a rim of the body left around it.
    static constexpr const char* FluidSprite = "CreepFluid";

    static engine::Prefab Creep(const char* name);
    static engine::Prefab DamageNumber(const char* name);
    static engine::Prefab Splash(const char* name);
};

} // namespace vyr
