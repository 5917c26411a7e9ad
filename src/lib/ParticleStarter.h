#pragma once

#include "engine/Collision.h"
#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "lib/ScorePosition.h"

#include <vector>

namespace vyr {

// Starts a particle system on request: a counted burst (all at once or one particle at a time), a timed
// emission pattern, or a play at positions queued for the next frame.
class ParticleStarter : public engine::MonoBehaviour {
public:
    struct DelayedBurst {
        static constexpr const char* RecordName = "DelayedBurst";
        // From −0.1 on this many seconds pass before the entry emits; below that it emits at once.
        float delay = -1.0f;
        int emit = 1;

        template <class V>
        void Visit(V& v) {
            v("delay", delay);
            v("emit", emit);
        }
    };

    ParticleStarter();

    engine::Ref<engine::ParticleSystem> particleSystem;
    // A queued position plays the system instead of emitting a counted burst.
    bool justPlay = true;
    int burstAmount = 10;
    // Seconds between single particles of a counted burst; −1 or less emits it at once.
    float betweenDelay = -1.0f;
    // Replaces the counted burst when present.
    std::vector<DelayedBurst> emitBursts;
    // Positions handled in the next frame update.
    std::vector<engine::Vector3> bursts;

    void Burst() { Burst(burstAmount); }
    // A negative amount means the system's maximum particle count. Emits where the system is.
    void Burst(int amount);
    void Burst(engine::Vector3 pos) { bursts.push_back(pos); }
    void Burst(const engine::Component& cmp);
    // At the first contact point, or the collider's position without one.
    void Burst(const engine::Collision& collision);
    void Burst(const ScorePosition& scorePosition) { Burst(scorePosition.position); }

    bool HasEmitArray() const { return !emitBursts.empty(); }
    engine::MinMaxGradient StartGradient() const { return particleSystem->main().startColor; }
    void SetStartGradient(const engine::MinMaxGradient& gradient) {
        particleSystem->main().startColor = gradient;
    }
    engine::Color StartColor() const { return particleSystem->main().startColor.color; }
    void SetStartColor(const engine::Color& color) {
        particleSystem->main().startColor = engine::MinMaxGradient(color);
    }

protected:
    void Update() override;

private:
    engine::Routine BurstRoutine(int amount);
};

} // namespace vyr
