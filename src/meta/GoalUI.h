#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/ControllerRef.h"
#include "game/GameBehaviour.h"
#include "game/GoalType.h"

#include <vector>

namespace engine {
class Image;
class ParticleSystem;
} // namespace engine

namespace vyr {

class SetTextCore;
class IStageScript;
class StageScript;
struct Theme;

// The top bar's panel of the active stage's goal: an icon per goal type, a fill bar and the goal's wave.
class GoalUI : public GameBehaviour {
public:
    // Seconds of one progress animation.
    static constexpr float FillDuration = 0.5f;

    struct GoalElement {
        GoalType type = GoalType::None;
        engine::Ref<engine::Image> mainImage;
        engine::Ref<engine::Image> fillImage;

        void SetFillRatio(float ratio) const;
        // Shows the icon only for its own type; true when it shows.
        bool SetVisible(GoalType goal) const;
        void ApplyTheme(const Theme& theme) const;
    };

    std::vector<GoalElement> goals;
    engine::Ref<SetTextCore> goalNumber;
    // Played when an event milestone unlocks.
    engine::Ref<engine::ParticleSystem> eventUnlockParticles;
    engine::Ref<engine::Image> backgroundImage;
    // Index into goals of the shown element; -1: none.
    int currentActiveGoal = -1;
    float currentProgress = 0.0f;

    void SetGoal(GoalType goal);
    void SetGoalWave(int waveOneBased);
    // A lower value than the current one is a new goal: the bar fills again from empty.
    void SetGoalProgress(float progress);
    // The background in the theme's main top-bar colour, the icons in its goal colour.
    void ApplyTheme(const Theme& theme);
    // The goal display's button: the leaderboard, on a running event stage with a started tournament.
    void TryOpenLeaderboard();
    // Plays the event-unlock particles, then waits the art settings' reward particle duration.
    engine::Routine _PlayEventUnlockedParticlesSequence();
    const GoalElement* ActiveGoal() const;

protected:
    // Follows the active stage's goal events.
    void OnInitialize() override;
    void OnDestroy() override;

private:
    engine::Routine _AnimateFill(float from, float to);
    void Unsubscribe();

    ContextRef<StageScript, IStageScript> stage_;
    engine::ListenerId typeListener_ = 0;
    engine::ListenerId waveListener_ = 0;
    engine::ListenerId progressListener_ = 0;
};

} // namespace vyr
