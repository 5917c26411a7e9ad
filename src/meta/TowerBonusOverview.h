/*
 * Declares the tower-speed popup as a set of overrides on the shared bonus popup, plus the state
 * of one tutorial fill animation.
 */
#pragma once

#include "meta/BonusOverviewScript.h"
#include "tutorial/TutorialStage.h"

#include <optional>

namespace engine {
class Image;
}

namespace vyr {

// The tower-speed boost's overview popup (lazy screen "TowerBoost"); it also carries the tower-boost
// tutorial.
class TowerBonusOverview : public BonusOverviewScript {
public:
    TowerBonusOverview() { type = BonusButtonType::TOWERSPEED; }

    engine::Ref<engine::Image> tutorialFill;
    // The image's fill at the peak, not at full: 0.1 covers a tenth of it.
    float tutorialFillAmount = 0.1f;
    // Rise per second: 1 reaches the peak in one second, 2 in half.
    float tutorialFillSpeed = 1.0f;

    void RequestPage() override;
    bool BlockForTutorial() const override;
    void OpenPage() override;
    std::string IAPPlacement() const override { return "Tower Speed"; }
    void HandleUpdate() override;
    bool AllowedToClose() const override;
    void Close() override;
    // This override would hide the base's other overloads of the name, so the using line brings
    // them back.
    void FTUEPointToClose() override;
    using BonusOverviewScript::FTUEPointToClose;
    void AcceptTowerSpeedBonus();
    void UpdateTowerSpeedBonusAmount(float seconds);
    void StopTutorialFilling();
    // Stays true after the fill has drained, until it is stopped.
    bool IsTutorialFilling() const { return tutorialFilling_.has_value(); }

private:
    bool IsAt(TutorialStage step) const;
    engine::Routine _TutorialFilling();
    std::optional<engine::Coroutine> tutorialFilling_;
};

} // namespace vyr
