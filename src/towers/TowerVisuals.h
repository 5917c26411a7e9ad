#pragma once

#include "lib/LazyPrefab.h"

#include <optional>
#include <string>
#include <vector>

namespace vyr {

// One look of a tower from a level on (relative to the level its card was obtained at).
struct TowerPhase {
    int level = 0;
    std::string spriteTopActive, spriteBottomActive, spriteIdle;
    bool useBaseGates = false;
    std::string spriteTopGate, spriteBottomGate;
    bool useExtension = false;
    std::string spriteExtension;
    bool useHead = false;
    std::string spriteHead;
    bool useWings = false;
    std::string spriteWingLeft, spriteWingRight;
};

// A tower card's looks by level, a resource loaded on first use.
struct TowerVisuals {
    // Entries may be missing in a broken asset; they are skipped with an error.
    std::vector<std::optional<TowerPhase>> phases;
};

// The card's looks, shared by every tower of that card and released with the last one.
using LazyTowerVisuals = LazyPrefab<const TowerVisuals>;

} // namespace vyr
