/*
 * Runs value tweens from one process-wide list. Tweening::To wraps getter, setter and end value in
 * a ValueTween, lists it and returns a Tween handle that shares it, so settings made through the
 * handle reach the listed tween. Once a frame the runner calls Tweening::Update, which gives the
 * tweens their time through Advance; from there BeginIfNeeded reads the start value, ApplyProgress
 * writes the eased one and CompleteCore ends the tween. Killing only sets a flag, and RemoveKilled
 * drops flagged tweens when no update is walking the list.
 */
#include "platform/Tweening.h"

#include "engine/CallbackGuard.h"
#include "engine/HiddenHost.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Time.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace detail {

// The type-free state of one tween, shared by the list and its handles; the derived type adds the
// value, reached through Begin and Apply.
struct TweenCore {
    virtual ~TweenCore() = default;
    // Reads the start value (the first time the tween runs).
    virtual void Begin() = 0;
    // Writes the value at an eased progress.
    virtual void Apply(float eased) = 0;

    TweenId id;
    Ease ease = Ease::OutQuad;
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    // Shares the target's life record, not the target, so alive can still be read after the object
    // is gone.
    std::shared_ptr<const engine::ObjectLife> target;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;

    // Running state. RestartCore puts it back, except begun and killed: the start value is read
    // once only, and a killed tween cannot come back.
    float delayLeft = 0.0f;
    float elapsed = 0.0f;
    int loopsDone = 0;
    bool begun = false;
    bool playing = true;
    bool complete = false;
    bool killed = false;
};

} // namespace detail

namespace {

using detail::TweenCore;

template <class T>
T Interpolate(const T& from, const T& to, float t) {
    // t is not clamped, so an ease that goes past 1 overshoots: from 10 to 20 at 1.1 gives 21.
    return from + (to - from) * t;
}

template <class T>
struct ValueTween final : TweenCore {
    ValueTween(std::function<T()> read, std::function<void(T)> write, T end)
        : getter(std::move(read)), setter(std::move(write)), endValue(end) {}
    // Without a getter the tween starts at its end value and holds it throughout.
    void Begin() override { startValue = getter ? getter() : endValue; }
    void Apply(float eased) override {
        if (setter) {
            setter(Interpolate(startValue, endValue, eased));
        }
    }
    std::function<T()> getter;
    std::function<void(T)> setter;
    T startValue{};
    T endValue;
};

std::vector<std::shared_ptr<TweenCore>>& Active() {
    static std::vector<std::shared_ptr<TweenCore>> tweens;
    return tweens;
}

// Runs a callback of the tween; one that throws kills the tween.
template <class F>
void Guarded(TweenCore& core, F&& call) {
    // Cleared only when the call returns, so a throw leaves it true and the tween is marked
    // killed. The flag is set directly: KillCore then returns early and onKill does not run.
    bool failed = true;
    engine::ContainExceptions(nullptr, [&] {
        call();
        failed = false;
    });
    if (failed) {
        core.killed = true;
    }
}

void Fire(TweenCore& core, const std::function<void()>& callback) {
    if (callback) {
        Guarded(core, callback);
    }
}

void ApplyProgress(TweenCore& core, float progress) {
    // Odd loops of a yoyo run backwards. The progress is mirrored before easing, so the way back
    // retraces the same curve: a quarter into loop 1 is eased at 0.75.
    const bool backwards = core.loopType == LoopType::Yoyo && core.loopsDone % 2 == 1;
    const float eased = Easing::Evaluate(core.ease, backwards ? 1.0f - progress : progress);
    Guarded(core, [&] { core.Apply(eased); });
}

void KillCore(TweenCore& core) {
    if (core.killed) {
        return;
    }
    // The flag goes up before the callback, so a Kill from inside onKill returns at once. The
    // callback is moved out first, which also frees what it captured once it has run.
    core.killed = true;
    const std::function<void()> onKill = std::move(core.onKill);
    core.onKill = nullptr;
    if (onKill) {
        engine::ContainExceptions(nullptr, onKill);
    }
}

void BeginIfNeeded(TweenCore& core) {
    if (!core.begun) {
        core.begun = true;
        Guarded(core, [&] { core.Begin(); });
    }
}

void CompleteCore(TweenCore& core) {
    if (core.killed || core.complete) {
        return;
    }
    BeginIfNeeded(core);
    // Jumps to the last loop so that a yoyo ends on the proper side: with 2 loops loopsDone
    // becomes 1, and the progress 1 is mirrored to 0, the start of the curve. An endless tween
    // ends in the direction of its current loop.
    if (core.loops >= 0) {
        core.loopsDone = std::max(core.loopsDone, core.loops - 1);
    }
    ApplyProgress(core, 1.0f);
    // The end state is set before onComplete, so a Restart made in that callback holds for a tween
    // without autoKill.
    core.complete = true;
    core.playing = false;
    Fire(core, core.onComplete);
    if (core.autoKill) {
        KillCore(core);
    }
}

void RestartCore(TweenCore& core) {
    if (core.killed) {
        return;
    }
    core.loopsDone = 0;
    core.elapsed = 0.0f;
    core.delayLeft = core.delay;
    core.complete = false;
    core.playing = true;
    if (core.begun) {
        ApplyProgress(core, 0.0f);
    }
}

// One tween's share of a frame.
void Advance(TweenCore& core, float deltaTime) {
    // Checked before the playing flag, so a paused tween is also dropped when its target goes.
    if (core.target && !core.target->alive) {
        core.killed = true; // its target is gone: no callbacks
        return;
    }
    if (!core.playing || core.complete || core.killed) {
        return;
    }
    float time = deltaTime;
    // What the delay leaves of the frame goes to the tween: 0.5 s of delay in a frame of 0.7 s
    // leaves 0.2 s to run.
    if (core.delayLeft > 0.0f) {
        const float used = std::min(core.delayLeft, time);
        core.delayLeft -= used;
        time -= used;
        if (core.delayLeft > 0.0f) {
            return;
        }
    }
    BeginIfNeeded(core);
    core.elapsed += time;
    // A long frame may finish several loops. With 3 loops of 1 s, 2.5 s elapsed leaves 0.5 s in
    // the third; with 2 loops it stops at 1.5 s and the tween completes below. The duration check
    // keeps an endless zero-length tween from spinning here for ever.
    while (!core.killed && core.duration > 0.0f && core.elapsed >= core.duration &&
           (core.loops < 0 || core.loopsDone + 1 < core.loops)) {
        core.elapsed -= core.duration;
        ++core.loopsDone;
    }
    if (core.killed) {
        return;
    }
    // A zero duration completes on the first run, which also keeps the division below from
    // dividing by zero. onUpdate is not called in the completing frame.
    if (core.duration <= 0.0f || core.elapsed >= core.duration) {
        CompleteCore(core);
        return;
    }
    ApplyProgress(core, core.elapsed / core.duration);
    Fire(core, core.onUpdate);
}

// Steps the tweens once a frame in the current world.
class TweenRunner final : public engine::MonoBehaviour {
protected:
    void Update() override { Tweening::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); }
};

void EnsureRunner() {
    static engine::Ref<TweenRunner> runner;
    engine::HiddenHost(runner, "[Tweening]");
}

template <class Action>
int ForEachWithId(const TweenId& id, Action action) {
    int touched = 0;
    // A copy: callbacks may add or kill tweens.
    const std::vector<std::shared_ptr<TweenCore>> tweens = Active();
    for (const auto& core : tweens) {
        if (!core->killed && core->id.IsSet() && core->id == id) {
            action(*core);
            ++touched;
        }
    }
    return touched;
}

// Counts nested updates: a callback may call Tweening::Update itself, and a plain flag would then
// be cleared too early.
int& UpdateDepth() {
    static int depth = 0;
    return depth;
}

// Killed tweens leave the list, but never while an update walks it.
void RemoveKilled() {
    if (UpdateDepth() == 0) {
        std::erase_if(Active(), [](const std::shared_ptr<TweenCore>& core) { return core->killed; });
    }
}

} // namespace

Tween& Tween::SetId(TweenId id) {
    if (core_) {
        core_->id = std::move(id);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) {
        core_->delay = std::max(0.0f, seconds);
        // Once the tween has begun, a new delay waits for the next Restart.
        if (!core_->begun) {
            core_->delayLeft = core_->delay;
        }
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Any negative count means endless, and 0 counts as 1.
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (core_) {
        core_->ignoreTimeScale = ignoreTimeScale;
    }
    return *this;
}

Tween& Tween::SetTarget(const engine::Object* target) {
    if (core_) {
        core_->target = target != nullptr ? target->Life() : nullptr;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) {
        core_->autoKill = autoKill;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) {
        core_->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) {
        core_->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) {
        core_->onKill = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_ || core_->killed) {
        return;
    }
    if (complete) {
        CompleteCore(*core_);
    }
    KillCore(*core_);
}

void Tween::Restart() {
    if (core_) {
        RestartCore(*core_);
    }
}

void Tween::Complete() {
    if (core_) {
        CompleteCore(*core_);
    }
}

void Tween::Pause() {
    if (core_ && !core_->killed) {
        core_->playing = false;
    }
}

void Tween::Play() {
    if (core_ && !core_->killed && !core_->complete) {
        core_->playing = true;
    }
}

bool Tween::IsActive() const {
    return core_ && !core_->killed;
}

bool Tween::IsPlaying() const {
    return IsActive() && core_->playing && !core_->complete;
}

// Stays true after the tween is killed, so a handle can still tell that it reached its end.
bool Tween::IsComplete() const {
    return core_ && core_->complete;
}

float Tween::Elapsed() const {
    return core_ ? core_->elapsed : 0.0f;
}

float Tween::Duration() const {
    return core_ ? core_->duration : 0.0f;
}

Tween Tweening::Add(std::shared_ptr<TweenCore> core) {
    EnsureRunner();
    Active().push_back(core);
    return Tween(std::move(core));
}

template <class T>
Tween Tweening::ValueTo(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                        float duration) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue);
    core->duration = duration;
    return Add(std::move(core));
}

Tween Tweening::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                   float duration) {
    return ValueTo(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweening::To(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
                   engine::Vector2 endValue, float duration) {
    return ValueTo(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweening::To(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                   engine::Vector3 endValue, float duration) {
    return ValueTo(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweening::To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                   engine::Color endValue, float duration) {
    return ValueTo(std::move(getter), std::move(setter), endValue, duration);
}

int Tweening::Kill(const TweenId& id, bool complete) {
    const int touched = ForEachWithId(id, [complete](TweenCore& core) {
        if (complete) {
            CompleteCore(core);
        }
        KillCore(core);
    });
    RemoveKilled();
    return touched;
}

int Tweening::Restart(const TweenId& id) {
    return ForEachWithId(id, [](TweenCore& core) { RestartCore(core); });
}

int Tweening::Complete(const TweenId& id) {
    const int touched = ForEachWithId(id, [](TweenCore& core) { CompleteCore(core); });
    RemoveKilled();
    return touched;
}

int Tweening::KillAll(bool complete) {
    const std::vector<std::shared_ptr<TweenCore>> tweens = Active();
    int touched = 0;
    for (const auto& core : tweens) {
        if (!core->killed) {
            if (complete) {
                CompleteCore(*core);
            }
            KillCore(*core);
            ++touched;
        }
    }
    RemoveKilled();
    return touched;
}

bool Tweening::IsTweening(const TweenId& id) {
    return std::any_of(Active().begin(), Active().end(), [&](const std::shared_ptr<TweenCore>& core) {
        // A tween still in its delay counts; a paused one does not.
        return !core->killed && core->playing && !core->complete && core->id.IsSet() && core->id == id;
    });
}

int Tweening::TotalActiveTweens() {
    return static_cast<int>(
        std::count_if(Active().begin(), Active().end(),
                      [](const std::shared_ptr<TweenCore>& core) { return !core->killed; }));
}

void Tweening::Update(float deltaTime, float unscaledDeltaTime) {
    // Tweens made during the pass start with the next one.
    const std::size_t count = Active().size();
    ++UpdateDepth();
    // Walked by index, as a callback that adds a tween may reallocate the list; the copied pointer
    // keeps the tween alive while it runs.
    for (std::size_t i = 0; i < count && i < Active().size(); ++i) {
        const std::shared_ptr<TweenCore> core = Active()[i];
        Advance(*core, core->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    --UpdateDepth();
    RemoveKilled();
}

} // namespace platform
