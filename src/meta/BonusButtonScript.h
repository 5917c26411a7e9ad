#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/GameBehaviour.h"
#include "meta/BonusButtonType.h"

namespace engine {
class GameObject;
}

namespace vyr {

// One boost button of the bonus bar. It shows itself available unless its boost runs and cannot be
// extended any further, checked every quarter second.
class BonusButtonScript : public GameBehaviour {
public:
    static constexpr float CheckInterval = 0.25f;

    BonusButtonType type = BonusButtonType::NONE;
    engine::DesignerEvent<> onBecomeUnavailable;
    engine::DesignerEvent<> onStayAvailable;
    bool shouldAnimate = false;
    engine::Ref<engine::GameObject> timerBar;
    engine::Ref<engine::GameObject> timerBarHyperMode;

    bool IsVisible() const { return shouldAnimate; }
    void CheckAnimation();
    void BecomeUnavailable() { onBecomeUnavailable.Invoke(); }
    // One availability check.
    void CheckAvailability();
    // Every frame: the hyper-mode bar or the timed bar.
    void Update() override;

protected:
    void OnInitialize() override {}
    void OnEnable() override;
    engine::Routine _CheckAvailable();
};

} // namespace vyr
