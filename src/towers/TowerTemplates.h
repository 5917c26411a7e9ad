#pragma once

#include "engine/Prefab.h"

namespace vyr {

// The pooled tower the tower pool copies: its sorting group, its range circle, the idle, turret and base
// sprites and the level number on a small world canvas over them.
class TowerTemplates {
public:
    static engine::Prefab Tower(const char* name);
};

} // namespace vyr
