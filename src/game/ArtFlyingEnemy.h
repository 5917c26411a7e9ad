/*
 * Names the sprite, mask and colour of flying creeps and passes them by reference to a visitor,
 * which may read or replace them.
 */
#pragma once

#include "engine/Color.h"

#include <string>

namespace vyr {

// Art of flying creeps (sprite ids).
struct ArtFlyingEnemy {
    static constexpr const char* RecordName = "ArtFlyingEnemy";

    std::string normal;
    std::string mask;
    engine::Color colorFlying = engine::Color::white();

    template <class V>
    void Visit(V& v) {
        v("normal", normal);
        v("mask", mask);
        v("colorFlying", colorFlying);
    }
};

} // namespace vyr
