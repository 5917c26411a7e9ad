#pragma once

#include "engine/MonoBehaviour.h"
#include "lib/InfinityUpgrade.h"

namespace vyr {

// A scene component for trying out an upgrade curve in the editor.
class InfiniteUpgrade : public engine::MonoBehaviour {
public:
    InfinityUpgrade upgradeTest;
};

} // namespace vyr
