#pragma once

#include "engine/DesignerEvent.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/HapticFeedback.h"

#include <string>

namespace vyr {

// The player's haptics switch. It registers itself with the game controller when it is created and
// learns at every initialisation whether the device vibrates; its feedback produces no vibration.
class HapticController : public GameBehaviour {
public:
    using HapticFeedback = vyr::HapticFeedback;

    std::string PreferenceHapticEnabled = "hapticEnabled";
    engine::DesignerEvent<bool> onSettingChange;
    // Settings set with the scene; only fallbackVibrate is read.
    bool fallbackVibrate = true;
    HapticFeedback defaultIntensity = HapticFeedback::Medium;
    bool fakeSupportInEditor = true;
    bool iOSNewDevicesReturn = false;
    engine::Ref<engine::GameObject> testMenu;

    bool IsSupported() const { return isSupported_; }
    bool HasHaptic() const { return false; }
    bool HapticEnabled() const;
    // Stores the switch (also when unchanged) and raises onSettingChange.
    void SetHapticEnabled(bool enabled);
    void Feedback(HapticFeedback setting) { static_cast<void>(setting); }
    void Feedback(int setting) { static_cast<void>(setting); }

protected:
    void Awake() override;
    void Start() override;
    void OnInitialize() override;

private:
    void Register();
    bool isSupported_ = false;
};

} // namespace vyr
