#pragma once

#include "engine/DesignerEvent.h"
#include "game/GameBehaviour.h"
#include "lib/BigValue.h"

#include <string>

namespace vyr {

// The level and experience display: designer hooks call it and its events drive the visuals.
class LevelUIController : public GameBehaviour {
public:
    engine::DesignerEvent<int> onLevelChange;
    engine::DesignerEvent<BigValue> onExperienceChange;
    engine::DesignerEvent<> onPopExperienceBar;
    // Never fired.
    engine::DesignerEvent<std::string> onGainedPremiumCurrency;

    void UpdateLevel(int level) { onLevelChange.Invoke(level); }
    void UpdateExperience(BigValue experience) { onExperienceChange.Invoke(experience); }
    void PopExperienceBar() { onPopExperienceBar.Invoke(); }
    void ChangeDebugMenuState() {}
    void ReceivePremiumCurrency();

protected:
    void OnInitialize() override {}
};

} // namespace vyr
