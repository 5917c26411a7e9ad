#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/GameBehaviour.h"

#include <vector>

namespace engine {
class Image;
class ParticleSystem;
} // namespace engine

namespace vyr {

struct Theme;

// The top bar's panel of the active stage's goal.
class GoalUI : public GameBehaviour {
public:
    // One goal icon; its goal type and progress fill come with the goal display's own code.
    struct GoalElement {
        engine::Ref<engine::Image> mainImage;
    };

    std::vector<GoalElement> goals;
    engine::Ref<engine::Image> backgroundImage;
    // Played when an event milestone unlocks.
    engine::Ref<engine::ParticleSystem> eventUnlockedParticles;

    // The background in the theme's main top-bar colour, the icons in its goal colour.
    void ApplyTheme(const Theme& theme);
    // Plays the event-unlock particles, then waits the art settings' reward particle duration.
    engine::Routine _PlayEventUnlockedParticlesSequence();

protected:
    void OnInitialize() override {}
};

} // namespace vyr
