#pragma once

namespace platform {

// The easing curves of value tweens: progress 0..1 to eased progress (Back and Elastic overshoot).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    // t is clamped to [0, 1]; every curve gives 0 at 0 and 1 at 1.
    static float Evaluate(Ease ease, float t);
};

} // namespace platform
