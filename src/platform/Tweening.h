#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "platform/Easing.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace engine {
class Object;
}

namespace platform {

// What tweens are found by: a number, a text or an object.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::int64_t number) : value_(number) {}                                    // NOLINT
    TweenId(int number) : value_(static_cast<std::int64_t>(number)) {}                  // NOLINT
    TweenId(std::string text) : value_(std::move(text)) {}                              // NOLINT
    TweenId(const char* text) : value_(std::string(text)) {}                            // NOLINT
    TweenId(const engine::Object* object) : value_(static_cast<const void*>(object)) {} // NOLINT

    bool IsSet() const { return value_.index() != 0; }
    friend bool operator==(const TweenId&, const TweenId&) = default;

private:
    std::variant<std::monostate, std::int64_t, std::string, const void*> value_;
};

enum class LoopType { Restart, Yoyo };

namespace detail {
struct TweenCore;
}

// A handle to one value tween. Its settings are chained after creation; a handle of a killed tween does
// nothing.
class Tween {
public:
    Tween() = default;

    Tween& SetId(TweenId id);
    Tween& SetEase(Ease ease);
    // Seconds before it starts (also after a restart).
    Tween& SetDelay(float seconds);
    // How many times it runs (-1: for ever); Yoyo runs back and forth.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time.
    Tween& SetUpdate(bool ignoreTimeScale);
    // It is killed without a word once the target is destroyed.
    Tween& SetTarget(const engine::Object* target);
    // A tween that does not kill itself at the end stays to be restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // With `complete` it first jumps to its end (and reports completion).
    void Kill(bool complete = false);
    // Back to its start value and running again from its delay.
    void Restart();
    void Complete();
    void Pause();
    void Play();

    // Not killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds run in the current loop, delay not counted.
    float Elapsed() const;
    float Duration() const;

private:
    friend class Tweening;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> core_;
};

// The tweening layer: value tweens from a getter to an end value over a duration, through a setter. The
// start value is read when a tween first runs (after its delay). Tweens advance in the update step of
// every frame of the current world (a hidden runner object kept alive across scene loads does it), or
// through Update. A setter or callback that throws is logged and its tween is killed.
class Tweening {
public:
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    static Tween To(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
                    engine::Vector2 endValue, float duration);
    static Tween To(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                    engine::Vector3 endValue, float duration);
    static Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                    engine::Color endValue, float duration);

    // Each returns how many tweens it touched.
    static int Kill(const TweenId& id, bool complete = false);
    static int Restart(const TweenId& id);
    static int Complete(const TweenId& id);
    static int KillAll(bool complete = false);
    static bool IsTweening(const TweenId& id);
    static int TotalActiveTweens();

    // Advances every tween (scaled and unscaled seconds).
    static void Update(float deltaTime, float unscaledDeltaTime);

private:
    static Tween Add(std::shared_ptr<detail::TweenCore> core);
    // The one body behind the To overloads.
    template <class T>
    static Tween ValueTo(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                         float duration);
};

} // namespace platform
