#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "game/CardRarity.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace vyr {

// One particle effect per card rarity.
class ParticleRarity : public engine::MonoBehaviour {
public:
    // A missing effect falls back to the next lower rarity's.
    bool fallBackIfNotSet = false;
    engine::Ref<engine::ParticleSystem> common;
    engine::Ref<engine::ParticleSystem> rare;
    engine::Ref<engine::ParticleSystem> epic;
    engine::Ref<engine::ParticleSystem> legendary;

    void Play(CardRarity rarity) const;
    // The effect Play would start; none when it would play nothing.
    engine::ParticleSystem* EffectFor(CardRarity rarity) const;
};

} // namespace vyr
