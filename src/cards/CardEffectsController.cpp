/*
 * Finds a card's shared particle object by a linear scan that skips empty references, after
 * start-up has initialized the assigned sets and switched their objects off.
 */
#include "cards/CardEffectsController.h"

#include "cards/CardParticle.h"
#include "engine/GameObject.h"

namespace vyr {

void CardEffectsController::OnInitialize() {
    for (const engine::Ref<CardParticle>& set : particleSets) {
        if (set) {
            set->Initialize(*this);
            set->gameObject().SetActive(false);
        }
    }
}

CardParticle* CardEffectsController::Find(CardID cardID) const {
    for (const engine::Ref<CardParticle>& set : particleSets) {
        if (set && set->cardID == cardID) {
            return set.get();
        }
    }
    return nullptr;
}

bool CardEffectsController::HasParticleSet(CardID cardID) const {
    return Find(cardID) != nullptr;
}

CardParticle* CardEffectsController::GetParticleSet(CardID cardID, bool fromOverview) const {
    CardParticle* set = Find(cardID);
    if (set != nullptr) {
        // The flag is written on the shared set itself, so it holds what the latest caller passed.
        set->fromOverview = fromOverview;
    }
    return set;
}

} // namespace vyr
