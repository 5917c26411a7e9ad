#pragma once

#include "app/GameBehaviour.h"
#include "engine/DesignerEvent.h"
#include "services/HapticFeedback.h"

#include <string>

namespace vyr {

// The player's haptics switch. It registers itself with the game controller when it is created; its
// feedback produces no vibration.
class HapticController : public GameBehaviour {
public:
    using HapticFeedback = vyr::HapticFeedback;

    std::string PreferenceHapticEnabled = "hapticEnabled";
    bool fallbackVibrate = true;
    engine::DesignerEvent<bool> onSettingChange;

    // Whether the device vibrates; there is no vibration device here.
    bool IsSupported() const { return false; }
    bool HapticEnabled() const;
    // Stores the switch in the preferences and applies it.
    void SetHapticEnabled(bool enabled);
    void Feedback(HapticFeedback setting) { static_cast<void>(setting); }

protected:
    void Awake() override;
    void OnInitialize() override {}
};

} // namespace vyr
