#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/InfoPopup.h"

#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace vyr {

// Base of the bag popups: the reward button while a video can be shown, the inactive one otherwise.
class BonusPickupUI : public InfoPopup {
public:
    engine::Ref<engine::Button> activeButton;
    engine::Ref<engine::GameObject> notActiveButton;
    engine::Event<> onReceiveReward;
    engine::Event<std::string> onSetReward;

    void OpenPage() override;
    void HandleUpdate() override;
    // The reward was paid: the button goes quiet and the popup closes after the art delay.
    void VisualizeReward();

private:
    engine::Routine _CloseAfterReward();
};

} // namespace vyr
