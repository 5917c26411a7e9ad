#pragma once

#include "engine/Ref.h"
#include "game/CardID.h"
#include "game/GameBehaviour.h"

#include <vector>

namespace vyr {

class CardParticle;

// The particle sets of the cards, at most one per identity. A set is one shared object: lending it to
// a view takes it from the view that held it before; nothing here copies a set.
class CardEffectsController : public GameBehaviour {
public:
    std::vector<engine::Ref<CardParticle>> particleSets;

    bool HasParticleSet(CardID cardID) const;
    // The set itself, told where it is shown; null for a card without one.
    CardParticle* GetParticleSet(CardID cardID, bool fromOverview) const;

protected:
    void OnInitialize() override;

private:
    CardParticle* Find(CardID cardID) const;
};

} // namespace vyr
