#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"
#include "game/UnlockType.h"

#include <string>

namespace engine {
class Image;
class ParticleSystem;
} // namespace engine

namespace vyr {

class SetTextCore;

// Announces the tower spot that unlocks next (lazily loaded page, queued).
class UI_UnlockPopup : public InfoPopup {
public:
    engine::Ref<engine::ParticleSystem> starParticles;
    engine::Ref<engine::Image> icon;
    engine::Ref<SetTextCore> titleText;
    engine::Ref<SetTextCore> infoText;
    UnlockType unlockType = UnlockType::NONE;
    // Localization terms of a board spot.
    std::string locationTitleText = "levelUpSpotTitle";
    std::string locationInfoText = "levelUpSpotInfo";

    // Without a locked spot left the page keeps its scene texts and icon.
    virtual void SetData(UnlockType type);
    // Holds back while level-up popups must wait.
    bool WaitForConditions() const override;
    void OpenPage() override;
    void Close() override;
};

} // namespace vyr
