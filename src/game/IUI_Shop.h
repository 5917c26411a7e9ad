#pragma once

#include "game/InfoPopup.h"

namespace engine {
class Transform;
}

namespace vyr {

// The shop page as the tutorial points on it: where its hand goes. UI_Shop of economy/ derives from it.
class IUI_Shop : public InfoPopup {
public:
    virtual engine::Transform* LootboxTarget() const = 0;
    virtual engine::Transform* ExitButtonTarget() const = 0;
};

} // namespace vyr
