#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace vyr {

class SetTextCore;

// The page shown once the stage's goal is reached; its button hands the goal reward to the stage.
class GoalCompletedPage : public InfoPopup {
public:
    // The effect behind the page, shown while it is open.
    engine::Ref<engine::ParticleSystem> background;
    // Which stage's goal was reached, and what its button hands over.
    engine::Ref<SetTextCore> goalText;
    engine::Ref<SetTextCore> rewardText;

    void OpenPage() override;
    // The button: the stage takes the reward half a second later (the wait runs on the stage, so it
    // outlives this page), and the page closes at once.
    void ReceiveGoalReward();

protected:
    void OnInitialize() override;
};

} // namespace vyr
