#pragma once

#include "engine/Image.h"
#include "engine/MonoBehaviour.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "lib/MinMaxFloat.h"
#include "lib/SetTextCore.h"
#include "lib/TypedEvents.h"

#include <string>

namespace vyr {

// A bar that shows a value within a range: as an image's fill amount, as an anchor position and in
// optional labels, animated toward new values at a set speed. Missing parts are skipped.
class UIFillbar : public engine::MonoBehaviour {
public:
    engine::Ref<SetTextCore> label;
    engine::Ref<SetTextCore> txtAmount;
    engine::Ref<SetTextCore> txtTarget;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::RectTransform> anchorX;
    float fillCurrent = 0.0f;
    float fillGoal = 0.0f;
    float fillSpeed = 0.0f;
    // The speed SetFill(value) uses; 0 or less: no animation.
    float animationSpeed = -1.0f;
    MinMaxFloat range{0.0f, 1.0f};
    engine::Coroutine _animating;
    FloatEvent onFill;
    FloatEvent onFillAnimationStart;
    FloatEvent onFillAnimationEnd;

    bool IsAnimating() const { return animating_; }
    float BaseValue() const { return range.min; }
    void SetBaseValue(float value) { range.min = value; }
    float TargetValue() const { return range.max; }
    // Also shows the new maximum in the target label.
    void SetTargetValue(float value);

    virtual void SetFill(float value);
    // Jumps when the speed is 0 or less or the bar is not visible; otherwise heads for the value at the
    // speed (a running animation just takes the new goal).
    void SetFill(float value, float speed);
    virtual void SetFillNow(float value);
    // Shows the value now: labels, fill, anchor, then onFill with the fraction.
    virtual void _SetFill(float value);
    void SetLabel(const std::string& text);
    void StopAnimation();

protected:
    void OnDisable() override;

private:
    engine::Routine FillRoutine();

    bool animating_ = false;
};

} // namespace vyr
