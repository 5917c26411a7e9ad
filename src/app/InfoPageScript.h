#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/GameBehaviour.h"

namespace vyr {

// A page's two dismiss buttons, for the tutorial to point at.
class InfoPageScript : public GameBehaviour {
public:
    engine::Ref<engine::Transform> noThanksButton;
    engine::Ref<engine::Transform> closeButton;

    void OpenPage() {}

protected:
    void OnInitialize() override {}
};

} // namespace vyr
