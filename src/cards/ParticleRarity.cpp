/*
 * Picks the particle effect for a card rarity, optionally stepping down to lower ones, and plays
 * it if there is one.
 */
#include "cards/ParticleRarity.h"

#include "engine/ParticleSystem.h"

namespace vyr {

engine::ParticleSystem* ParticleRarity::EffectFor(CardRarity rarity) const {
    // Highest first, so the fallback walks down the list.
    const engine::Ref<engine::ParticleSystem>* const ladder[] = {&legendary, &epic, &rare, &common};
    // Common and any value not listed below start at the last rung.
    int step = 3;
    switch (rarity) {
    case CardRarity::Legendary:
        step = 0;
        break;
    case CardRarity::Epic:
        step = 1;
        break;
    case CardRarity::Rare:
        step = 2;
        break;
    default:
        break;
    }
    // With only common set, Epic tries steps 1, 2 and 3 and returns common; without the fallback
    // it stops at step 1 and returns null.
    for (; step < 4; ++step) {
        if (engine::ParticleSystem* effect = ladder[step]->get()) {
            return effect;
        }
        if (!fallBackIfNotSet) {
            break;
        }
    }
    return nullptr;
}

void ParticleRarity::Play(CardRarity rarity) const {
    if (engine::ParticleSystem* effect = EffectFor(rarity)) {
        effect->Play();
    }
}

} // namespace vyr
