#pragma once

#include "engine/Color.h"
#include "engine/Gradient.h"
#include "engine/HierarchySnapshot.h"
#include "engine/MonoBehaviour.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Transform;

enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Circle = 10, Point = 100 };

// A number that is one constant or a random pick between two.
struct MinMaxCurve {
    enum class Mode { Constant = 0, TwoConstants = 3 };
    Mode mode = Mode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value), constantMin(value), constantMax(value) {} // NOLINT
    MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}

    // `lerp` (0..1) picks between the two constants.
    float Evaluate(float lerp) const;
};

// A colour that is one colour, a pick between two, or a gradient.
struct MinMaxGradient {
    enum class Mode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3, RandomColor = 4 };
    Mode mode = Mode::Color;
    engine::Color color = engine::Color::white();
    engine::Color colorMin = engine::Color::white();
    engine::Color colorMax = engine::Color::white();
    engine::Gradient gradient;
    engine::Gradient gradientMin;
    engine::Gradient gradientMax;

    MinMaxGradient() = default;
    MinMaxGradient(const engine::Color& single) : color(single) {}                   // NOLINT
    MinMaxGradient(const engine::Gradient& g) : mode(Mode::Gradient), gradient(g) {} // NOLINT
    MinMaxGradient(const engine::Color& min, const engine::Color& max)
        : mode(Mode::TwoColors), colorMin(min), colorMax(max) {}

    // `time` runs along the gradients, `lerp` picks between the two ends.
    engine::Color Evaluate(float time, float lerp) const;
};

// One live particle. Positions and velocities are in the system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    std::uint32_t randomSeed = 0;
};

// Emits and moves particles: a simple deterministic simulation (straight lines at constant velocity plus
// gravity, dying when their lifetime runs out) with its own seeded random source. Playing emits at the
// emission rate; Emit adds particles at once, also while stopped. Particles already out move on after a
// stop that does not clear them.
class ParticleSystem : public MonoBehaviour, public SnapshotDescribed {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxGradient startColor;
        float gravityModifier = 0.0f;
        float simulationSpeed = 1.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        Ref<Transform> customSimulationSpace;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };

    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Sphere;
        float radius = 1.0f;
        // The part of the radius particles start in, from the rim inwards (0 = on the rim, 1 = anywhere).
        float radiusThickness = 1.0f;
    };

    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    // The seed of its random source; set before playing for a chosen sequence.
    std::uint32_t randomSeed() const { return seed_; }
    void SetRandomSeed(std::uint32_t seed);

    // With `withChildren` the particle systems below it do the same.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Adds `count` particles now (fewer when the maximum is reached).
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(LiveCount()); }
    // Seconds since it started playing.
    float time() const { return time_; }

    // Copies the live particles into the buffer (as many as fit); returns how many it wrote.
    int GetParticles(std::span<Particle> buffer) const;
    // Replaces the live particles by the first `size` of the buffer; a particle whose remaining lifetime is
    // 0 or less dies at the next step.
    void SetParticles(std::span<const Particle> buffer, int size);
    void SetParticles(std::span<const Particle> buffer) {
        SetParticles(buffer, static_cast<int>(buffer.size()));
    }

    // Moves the simulation on by `deltaTime` seconds (the frame does this once per update).
    void Simulate(float deltaTime);

    void DescribeForSnapshot(std::string& line) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    template <class Action>
    void ForSelfAndChildren(bool withChildren, Action action);
    Particle MakeParticle();
    Vector3 EmitterPosition() const;
    void Step(float deltaTime);
    void EmitOverTime(float deltaTime);
    // Particles move only when someone looks at them: each step is written down (runs of equal steps) and
    // a particle takes the steps it missed, with the same sums, when the particles are read. Their
    // lifetimes (and so the count, isPlaying and the draws of emission) follow every step at once.
    struct StepKind {
        float deltaTime;
        Vector3 pull;
    };
    struct StepRun {
        std::uint64_t first; // the step it starts at
        std::uint64_t count;
        StepKind kind;
    };
    // The step written down: one more of the last run when it has the very same bits and follows it,
    // a new run otherwise.
    bool ExtendLastRun(const StepKind& kind);
    void AddRun(const StepKind& kind);
    void CountDownEach(float deltaTime);
    void CatchUp() const;
    void Forget();

    // Lifetimes shared along one chain: while every live particle started with the same lifetime and
    // every step since the oldest one's birth was the same, a particle's remaining lifetime is the
    // chain's entry at its age (the same subtractions, in the same order), and they die oldest first at
    // one age. A step then only drops the particles that reached that age; a different lifetime or step
    // writes the lifetimes out and the particles count down one by one again until none is left.
    struct LifetimeChain {
        bool built = false; // for these bits; an empty table when there is none
        std::uint32_t lifetimeBits = 0;
        std::uint32_t stepBits = 0;
        std::vector<float> remaining; // by age; the last entry is the first at or below 0
    };
    bool StepSharedLifetimes(float deltaTime);
    bool StartChainStep(float deltaTime);
    void DropDeadOfStep(std::size_t dead);
    bool BuildChain(float deltaTime);
    void WriteLifetimes() const;
    void LeaveSharedLifetimes();
    // The particles that died first while the lifetimes are shared stay at the front of the lists until
    // as many have died as live (or the particles are read), so that most deaths move nothing.
    std::size_t LiveCount() const { return particles_.size() - deadFront_; }
    void DropDead() const;
    void ClearParticles();
    static constexpr std::size_t longestChain = 1u << 14;

    bool sharedLifetimes_ = false;
    bool chainStepKnown_ = false; // a step has run since the shared lifetimes began
    float sharedLifetime_ = 0.0f;
    LifetimeChain chain_;
    mutable std::vector<std::uint64_t> bornAt_; // per particle while the lifetimes are shared
    // Dead particles at the front of the lists: fewer than the live ones, and only while the lifetimes
    // are shared (none once every particle has died).
    mutable std::size_t deadFront_ = 0;

    mutable std::vector<std::uint64_t> movedTo_; // per particle: the step its place is for
    mutable std::vector<StepRun> steps_;
    std::uint64_t stepCount_ = 0;

    MainModule main_;
    ShapeModule shape_;
    EmissionModule emission_;
    mutable std::vector<Particle> particles_;
    RandomGenerator random_;
    std::uint32_t seed_ = 0;
    float time_ = 0.0f;
    float emissionDebt_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

} // namespace engine
