#pragma once

#include "cards/LootboxShopOption.h"
#include "economy/GiftLootboxState.h"

namespace vyr {

// The gift box's option: the free button while the timed box is due, the video button (or the
// no-video picture) while a box may be had for a video, else the countdown to the next timed box.
class LootboxShopOptionGiftBox : public LootboxShopOption {
public:
    engine::Ref<engine::GameObject> optionActive;
    engine::Ref<engine::GameObject> optionInactive;
    engine::Ref<engine::GameObject> buttonContainerFree;
    engine::Ref<engine::GameObject> buttonContainerRV;
    engine::Ref<engine::GameObject> buttonContainerRVOffline;
    engine::Ref<SetTextCore> inactiveCountdownText;

    // Every frame, from the gift state.
    void HandleUpdate() override;
    // While unavailable the button containers keep their last state under the hidden active option.
    void SetStateVisuals(GiftLootboxState state);
};

} // namespace vyr
