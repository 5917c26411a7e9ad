#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace engine {
class Transform;
}

namespace vyr {

class ExperienceParticleController;
class Stalker;

// A star that flies to the experience bar; pooled.
class ExperienceStarScript : public GameBehaviour {
public:
    engine::Ref<ExperienceParticleController> controller;
    // Moves the star.
    engine::Ref<Stalker> stalker;

    void SetTarget(engine::Transform* target);
    // Back to the pool (which leaves it showing), then hidden.
    void Deactivate();
    void PopExperienceBar() {}

protected:
    void OnInitialize() override {}
};

} // namespace vyr
