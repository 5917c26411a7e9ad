#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/CardID.h"
#include "game/GameBehaviour.h"

#include <vector>

namespace engine {
class Transform;
}

namespace vyr {

// One particle set made for one card identity, lent from view to view.
class CardParticle : public GameBehaviour {
public:
    CardID cardID = CardID::INVALID;
    // The particle-system objects of the set, scaled together.
    std::vector<engine::Ref<engine::Transform>> particles;
    // Set by the lender: a collection or shop view rather than a detail screen.
    bool fromOverview = false;
    engine::DesignerEvent<bool> InOverview;
    engine::DesignerEvent<bool> InInspectionScreen;

    void SetParticleScale(engine::Vector3 scale);
    // Collects every object of the set's own hierarchy that carries a particle system.
    void GetRequiredComponents();

protected:
    void OnInitialize() override {}
    void OnEnable() override;
};

} // namespace vyr
