/*
 * Emits particles at once, spaced out or in a timed pattern. Requests with a position wait in
 * bursts until Update moves the system there and starts it, while requests with a count start a
 * coroutine directly.
 */
#include "lib/ParticleStarter.h"

#include "engine/Transform.h"

namespace vyr {

namespace {
// Entries from this delay on wait; the default −1 emits at once.
constexpr float waitingDelay = -0.1f;
} // namespace

ParticleStarter::ParticleStarter() {
    RegisterInvokable("Burst", [this] { Burst(); });
}

void ParticleStarter::Burst(int amount) {
    if (amount < 0) {
        amount = particleSystem->main().maxParticles;
    }
    StartCoroutine(BurstRoutine(amount));
}

void ParticleStarter::Burst(const engine::Component& cmp) {
    Burst(cmp.transform().position());
}

void ParticleStarter::Burst(const engine::Collision& collision) {
    if (collision.contactCount() > 0) {
        Burst(collision.GetContact(0).point);
    } else {
        Burst(collision.collider->transform().position());
    }
}

void ParticleStarter::Update() {
    if (bursts.empty()) {
        return;
    }
    // Burst(int) only starts a coroutine and adds nothing to bursts, so the vector does not change
    // under this loop.
    for (const engine::Vector3& position : bursts) {
        particleSystem->transform().SetPosition(position);
        if (justPlay) {
            particleSystem->Play();
        } else {
            Burst(burstAmount);
        }
    }
    bursts.clear();
}

engine::Routine ParticleStarter::BurstRoutine(int amount) {
    // A pattern takes precedence and ignores amount. Its delays add up: two entries of 0.5 emit
    // after about 0.5 and 1 second.
    if (HasEmitArray()) {
        // By index and by value: the scene may change the pattern while a burst waits.
        for (std::size_t i = 0; i < emitBursts.size(); ++i) {
            const DelayedBurst entry = emitBursts[i];
            if (entry.delay >= waitingDelay) {
                co_await engine::WaitForSeconds(entry.delay);
            }
            particleSystem->Emit(entry.emit);
        }
        co_return;
    }
    if (betweenDelay > -1.0f) {
        // Three particles with a delay of 0.1 come at about 0, 0.1 and 0.2 seconds.
        while (amount > 0) {
            particleSystem->Emit(1);
            --amount;
            co_await engine::WaitForSeconds(betweenDelay);
        }
        co_return;
    }
    particleSystem->Emit(amount);
    co_await engine::NextFrame{};
}

} // namespace vyr
