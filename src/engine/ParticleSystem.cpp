/*
 * Ages particles at every step but puts off moving them. Simulate runs Step first and EmitOverTime
 * second; Step settles which particles die, by the shared lifetime table or by CountDownEach, and
 * then records the move as a run in steps_. GetParticles replays the recorded runs through CatchUp
 * and fills in the lifetimes before it copies. particles_ and movedTo_ are parallel lists, joined
 * by bornAt_ while lifetimes are shared, so a change to one has to be matched in the others.
 * stepCount_ is the common clock that numbers births, places and runs.
 */
#include "engine/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr float gravity = -9.81f;

// Comparing bits instead of values tells 0.0 from -0.0 and lets a NaN match itself; memcpy reads
// them without breaking the aliasing rules.
std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

float MinMaxCurve::Evaluate(float lerp) const {
    return mode == Mode::Constant ? constant : Mathf::Lerp(constantMin, constantMax, lerp);
}

Color MinMaxGradient::Evaluate(float time, float lerp) const {
    switch (mode) {
    case Mode::Color:
        return color;
    case Mode::Gradient:
        return gradient.Evaluate(time);
    case Mode::TwoColors:
        return Color::Lerp(colorMin, colorMax, lerp);
    case Mode::TwoGradients:
        return Color::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), lerp);
    case Mode::RandomColor:
        return gradient.Evaluate(lerp);
    }
    return color;
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    seed_ = seed;
    random_.InitState(seed);
}

void ParticleSystem::Awake() {
    random_.InitState(seed_);
    if (main_.playOnAwake) {
        // Children are left out: each system goes by its own playOnAwake in its own Awake.
        Play(false);
    }
}

template <class Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action) {
    action(*this);
    if (!withChildren) {
        return;
    }
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true)) {
        if (child != this) {
            action(*child);
        }
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // A system that is already playing keeps its clock and its emission remainder. The random
        // source is not reseeded in either case, so a replay goes on with the sequence.
        if (!system.playing_) {
            system.time_ = 0.0f;
            system.emissionDebt_ = 0.0f;
        }
        system.playing_ = true;
        system.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& system) {
        system.playing_ = false;
        system.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            system.ClearParticles();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.ClearParticles(); });
}

void ParticleSystem::ClearParticles() {
    particles_.clear();
    movedTo_.clear();
    // Has to be 0 before LeaveSharedLifetimes, whose DropDead would otherwise erase from lists
    // that are already empty.
    deadFront_ = 0;
    Forget();
    LeaveSharedLifetimes();
}

Vector3 ParticleSystem::EmitterPosition() const {
    switch (main_.simulationSpace) {
    case ParticleSystemSimulationSpace::Local:
        return Vector3::zero();
    case ParticleSystemSimulationSpace::World:
        return transform().position();
    case ParticleSystemSimulationSpace::Custom:
        if (const Transform* space = main_.customSimulationSpace.get()) {
            return space->InverseTransformPoint(transform().position());
        }
        return transform().position();
    }
    return Vector3::zero();
}

// The order of the draws fixes what a seed produces. Speed, size and colour draw a number even
// when their mode ignores it, so changing a mode does not shift later particles; turning the shape
// off or to Point does, as the angle and distance draws fall away.
Particle ParticleSystem::MakeParticle() {
    Particle particle;
    particle.randomSeed = random_.NextUInt();
    const float pick = random_.Value();
    Vector3 direction = Vector3::up();
    Vector3 offset = Vector3::zero();
    if (shape_.enabled && shape_.shapeType != ParticleSystemShapeType::Point) {
        const float angle = random_.Range(0.0f, 2.0f * Mathf::PI);
        direction = {std::cos(angle), std::sin(angle), 0.0f};
        // A radius of 2 with a thickness of 0.25 gives 1.5 here, so particles start between 1.5
        // and 2 from the emitter.
        const float inner = shape_.radius * (1.0f - Mathf::Clamp01(shape_.radiusThickness));
        offset = direction * random_.Range(inner, shape_.radius);
    }
    particle.position = EmitterPosition() + offset;
    particle.velocity = direction * main_.startSpeed.Evaluate(random_.Value());
    particle.startLifetime = main_.startLifetime.Evaluate(pick);
    particle.remainingLifetime = particle.startLifetime;
    particle.startSize = main_.startSize.Evaluate(random_.Value());
    // Only the gradients run along the duration; the other modes do not read the place.
    const MinMaxGradient::Mode colorMode = main_.startColor.mode;
    const bool alongGradient =
        colorMode == MinMaxGradient::Mode::Gradient || colorMode == MinMaxGradient::Mode::TwoGradients;
    // time_ is not wrapped when looping, so the remainder is taken here: 7 seconds into a duration
    // of 5 gives 2 / 5 = 0.4. The check on the duration avoids dividing by 0.
    const float along =
        alongGradient && main_.duration > 0.0f ? std::fmod(time_, main_.duration) / main_.duration : 0.0f;
    particle.startColor = main_.startColor.Evaluate(along, random_.Value());
    return particle;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) {
        return;
    }
    const std::size_t live = LiveCount();
    // The dead at the front do not count against the maximum: with 1000 allowed, 990 live and a
    // count of 25, 10 are made.
    const std::size_t room =
        main_.maxParticles > static_cast<int>(live) ? static_cast<std::size_t>(main_.maxParticles) - live : 0;
    const std::size_t wanted = std::min(room, static_cast<std::size_t>(std::max(0, count)));
    if (particles_.size() + wanted > particles_.capacity()) {
        DropDead(); // the room the dead hold is reused before the lists grow
    }
    if (particles_.capacity() < static_cast<std::size_t>(main_.maxParticles)) {
        particles_.reserve(static_cast<std::size_t>(main_.maxParticles)); // once: no allocation per frame
        movedTo_.reserve(static_cast<std::size_t>(main_.maxParticles));
        bornAt_.reserve(static_cast<std::size_t>(main_.maxParticles));
    }
    for (std::size_t i = 0; i < wanted; ++i) {
        const Particle particle = MakeParticle();
        // Sharing can begin only with an empty list, when no older particle has another lifetime
        // or another history of steps.
        if (particles_.empty()) {
            sharedLifetimes_ = true;
            chainStepKnown_ = false;
            sharedLifetime_ = particle.remainingLifetime;
            bornAt_.clear();
        } else if (sharedLifetimes_ && Bits(particle.remainingLifetime) != Bits(sharedLifetime_)) {
            // Comes before the new particle is added, while bornAt_ still has one entry for each
            // particle in the list.
            LeaveSharedLifetimes();
        }
        particles_.push_back(particle);
        movedTo_.push_back(stepCount_);
        if (sharedLifetimes_) {
            bornAt_.push_back(stepCount_);
        }
    }
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    DropDead();
    CatchUp();
    WriteLifetimes();
    const std::size_t count = std::min(buffer.size(), particles_.size());
    std::copy_n(particles_.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> buffer, int size) {
    const std::size_t count = std::min(buffer.size(), static_cast<std::size_t>(std::max(0, size)));
    LeaveSharedLifetimes(); // before the particles are replaced: the written lifetimes are their own
    particles_.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
    movedTo_.assign(count, stepCount_);
    Forget();
}

void ParticleSystem::Simulate(float deltaTime) {
    const float step = deltaTime * main_.simulationSpeed;
    if (step <= 0.0f) {
        return;
    }
    // Ageing comes before emission, so particles born in this call keep their full lifetime until
    // the next step.
    Step(step);
    if (isEmitting()) {
        EmitOverTime(step);
    }
}

void ParticleSystem::Step(float deltaTime) {
    if (particles_.empty()) {
        // Nothing to age or move; the next particle born starts its lifetimes and moves afresh.
        Forget();
        ++stepCount_;
        return;
    }
    // The change of velocity for one step: a modifier of 1 and a step of 0.02 give -0.1962 along
    // up.
    const Vector3 pull = Vector3::up() * (gravity * main_.gravityModifier * deltaTime);
    // While the particles age, stepCount_ is still the number of steps before this one; it goes up
    // once the step is recorded or the list turns out empty.
    if (!StepSharedLifetimes(deltaTime)) {
        CountDownEach(deltaTime);
    }
    if (particles_.empty()) {
        Forget();
        ++stepCount_;
        return;
    }
    const StepKind kind{deltaTime, pull};
    if (!ExtendLastRun(kind)) {
        AddRun(kind);
    }
}

// Closes the gaps in place, keeping the order and carrying movedTo_ along. Shared lifetimes must
// have been left first, since bornAt_ and deadFront_ are not adjusted here.
void ParticleSystem::CountDownEach(float deltaTime) {
    const std::size_t count = particles_.size();
    Particle* const first = particles_.data();
    std::uint64_t* const moved = movedTo_.data();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        first[i].remainingLifetime -= deltaTime;
        if (first[i].remainingLifetime <= 0.0f) {
            continue;
        }
        if (kept != i) {
            first[kept] = first[i];
            moved[kept] = moved[i];
        }
        ++kept;
    }
    particles_.resize(kept);
    movedTo_.resize(kept);
}

// Most steps are one more of the last run: the very same bits right after it.
[[gnu::always_inline]] inline bool ParticleSystem::ExtendLastRun(const StepKind& kind) {
    static_assert(sizeof(StepKind) == 4 * sizeof(float), "the kind is compared bit for bit, with no padding");
    if (steps_.empty()) {
        return false;
    }
    StepRun& last = steps_.back();
    if (last.first + last.count != stepCount_ || std::memcmp(&last.kind, &kind, sizeof kind) != 0) {
        return false;
    }
    ++last.count;
    ++stepCount_;
    return true;
}

void ParticleSystem::AddRun(const StepKind& kind) {
    steps_.push_back({stepCount_, 1, kind});
    // Counted before CatchUp, which stamps the particles with stepCount_ and has to include this
    // step.
    ++stepCount_;
    // A long history of changing steps is caught up with before it grows further.
    if (steps_.size() > 64) {
        CatchUp();
    }
}

// The sums of the eager step: velocity += pull, then position += velocity * deltaTime, once per step.
void ParticleSystem::CatchUp() const {
    if (steps_.empty()) {
        return;
    }
    DropDead();
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& particle = particles_[i];
        std::uint64_t at = movedTo_[i];
        for (const StepRun& run : steps_) {
            const std::uint64_t end = run.first + run.count;
            if (at >= end) {
                continue;
            }
            // A particle placed for step 5 takes steps 5 and 6 of a run that covers 3 to 6. The
            // steps are added one at a time because a single multiplication over the run would
            // round differently.
            for (std::uint64_t step = std::max(at, run.first); step < end; ++step) {
                particle.velocity += run.kind.pull;
                particle.position += particle.velocity * run.kind.deltaTime;
            }
            at = end;
        }
        movedTo_[i] = stepCount_;
    }
    steps_.clear();
}

// Drops the runs without replaying them, which is right only when no particle is left that owes
// them or when all places have just been replaced.
void ParticleSystem::Forget() {
    steps_.clear();
}

[[gnu::always_inline]] inline bool ParticleSystem::StepSharedLifetimes(float deltaTime) {
    if (!sharedLifetimes_) {
        return false;
    }
    if ((!chainStepKnown_ || Bits(deltaTime) != chain_.stepBits) && !StartChainStep(deltaTime)) {
        return false;
    }
    // Ages fall along the particles (they are kept in birth order), so the ones that reach the age of
    // death with this step are the first few.
    const std::uint64_t deathAge = chain_.remaining.size() - 1;
    const std::size_t count = particles_.size();
    std::size_t dead = deadFront_;
    // A lifetime of 1 with steps of 0.25 gives the table 1, 0.75, 0.5, 0.25, 0 and so a death age
    // of 4. A particle born at step 10 then dies when stepCount_ is 13, the + 1 counting the step
    // under way.
    while (dead < count && stepCount_ + 1 - bornAt_[dead] >= deathAge) {
        ++dead;
    }
    if (dead != count && dead == deadFront_) {
        return true; // none died
    }
    DropDeadOfStep(dead);
    return true;
}

// The first step of the shared lifetimes builds the chain; a step of another length leaves them.
bool ParticleSystem::StartChainStep(float deltaTime) {
    if (chainStepKnown_ || !BuildChain(deltaTime)) {
        // The lifetimes written out here do not include the current step; returning false makes
        // Step take it off through CountDownEach.
        LeaveSharedLifetimes();
        return false;
    }
    chainStepKnown_ = true;
    return true;
}

void ParticleSystem::DropDeadOfStep(std::size_t dead) {
    const std::size_t count = particles_.size();
    if (dead == count) {
        particles_.clear();
        movedTo_.clear();
        bornAt_.clear();
        deadFront_ = 0;
    } else if (dead > deadFront_) {
        deadFront_ = dead;
        // Of 10 particles in the lists, 4 dead ones stay and a fifth brings on the erase. Waiting
        // for half spreads the cost of shifting the survivors over many deaths.
        if (deadFront_ >= count - deadFront_) {
            DropDead();
        }
    }
}

void ParticleSystem::DropDead() const {
    if (deadFront_ == 0) {
        return;
    }
    const auto end = static_cast<std::ptrdiff_t>(deadFront_);
    particles_.erase(particles_.begin(), particles_.begin() + end);
    movedTo_.erase(movedTo_.begin(), movedTo_.begin() + end);
    bornAt_.erase(bornAt_.begin(), bornAt_.begin() + end);
    deadFront_ = 0;
}

// The remaining lifetimes by age, each the one before less the step, up to the first at or below 0.
bool ParticleSystem::BuildChain(float deltaTime) {
    const std::uint32_t lifetimeBits = Bits(sharedLifetime_);
    const std::uint32_t stepBits = Bits(deltaTime);
    // The table outlives the particles, so a later batch with the same lifetime and step reuses
    // it. A failed build is remembered as an empty table and not tried again for the same bits.
    if (chain_.built && chain_.lifetimeBits == lifetimeBits && chain_.stepBits == stepBits) {
        return !chain_.remaining.empty();
    }
    chain_.built = true;
    chain_.lifetimeBits = lifetimeBits;
    chain_.stepBits = stepBits;
    chain_.remaining.clear();
    float remaining = sharedLifetime_;
    chain_.remaining.push_back(remaining);
    // Allows at most 16384 subtractions. A lifetime of 0 still gets one, so such a particle dies
    // at its first step.
    while (chain_.remaining.size() <= longestChain) {
        // Repeated subtraction rounds just as CountDownEach does; lifetime minus age times step
        // could reach 0 at another step.
        remaining -= deltaTime;
        chain_.remaining.push_back(remaining);
        if (remaining <= 0.0f) {
            return true;
        }
    }
    // Too long a life for a table (or one that never ends): counted down one by one.
    chain_.remaining.clear();
    return false;
}

void ParticleSystem::WriteLifetimes() const {
    // Dead particles left at the front go on growing older and would in time index past the end of
    // the table.
    DropDead();
    if (!sharedLifetimes_ || !chainStepKnown_) {
        return; // no step since the particles were born: their lifetimes are still their own
    }
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        particles_[i].remainingLifetime = chain_.remaining[stepCount_ - bornAt_[i]];
    }
}

void ParticleSystem::LeaveSharedLifetimes() {
    // Reads bornAt_ and sharedLifetimes_, so it has to run before they are reset.
    WriteLifetimes();
    sharedLifetimes_ = false;
    bornAt_.clear();
}

void ParticleSystem::EmitOverTime(float deltaTime) {
    float emitTime = deltaTime;
    if (!main_.loop && time_ + deltaTime >= main_.duration) {
        // Only the time up to the end emits: at 4.9 of 5 seconds, a step of 0.25 counts as 0.1.
        emitTime = std::max(0.0f, main_.duration - time_);
        emitting_ = false;
    }
    time_ += deltaTime;
    if (emission_.enabled) {
        // Fractions carry over: a rate of 10 over 0.25 seconds adds 2.5, so 2 are emitted and 0.5
        // waits. The draw is made even for a constant rate.
        emissionDebt_ += emission_.rateOverTime.Evaluate(random_.Value()) * emitTime;
        const int whole = static_cast<int>(emissionDebt_);
        // The whole part comes off before Emit, so particles that do not fit under the maximum are
        // lost, not owed.
        emissionDebt_ -= static_cast<float>(whole);
        if (whole > 0) {
            Emit(whole); // most frames of a steady rate emit nothing
        }
    }
}

void ParticleSystem::Update() {
    if (!playing_ && particles_.empty()) {
        return; // nothing to age, move or emit; steps are only counted from the next particle born
    }
    Simulate(Time::deltaTime());
    // A system that ran out (not looping, nothing left) stops playing.
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::DescribeForSnapshot(std::string& line) const {
    // Deaths are settled at every step, so the count is current without a CatchUp.
    line += " particles=" + std::to_string(LiveCount());
    line += playing_ ? " playing" : " stopped";
}

} // namespace engine
