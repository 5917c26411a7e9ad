#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/UI_TargetedParticles.h"

namespace vyr {

// The screen's two currency particle emitters.
class UI_Particles : public GameBehaviour {
public:
    engine::Ref<UI_TargetedParticles> gemsParticle;
    engine::Ref<UI_TargetedParticles> mediumCurrency;

protected:
    void OnInitialize() override;
};

} // namespace vyr
