/*
 * Turns a value into its fraction of the range and pushes it to the image, the anchor and the
 * listeners. SetFill either jumps or stores a goal and a speed, which FillRoutine reads afresh
 * each frame, so one routine can serve several goals in a row.
 */
#include "lib/UIFillbar.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"

namespace vyr {

void UIFillbar::SetTargetValue(float value) {
    range.max = value;
    if (SetTextCore* target = txtTarget.get()) {
        target->SetText(value);
    }
}

void UIFillbar::SetFill(float value) {
    SetFill(value, animationSpeed);
}

void UIFillbar::SetFill(float value, float speed) {
    if (speed <= 0.0f || !gameObject().activeInHierarchy()) {
        SetFillNow(value);
        return;
    }
    fillGoal = value;
    fillSpeed = speed;
    if (animating_) {
        return;
    }
    // Raised before the start, since the routine can finish inside StartCoroutine and lower it;
    // raising it afterwards would leave the bar marked as animating for good.
    animating_ = true;
    const engine::Coroutine started = StartCoroutine(FillRoutine());
    // The routine may have reached its goal within its first step.
    _animating = animating_ ? started : engine::Coroutine();
}

void UIFillbar::SetFillNow(float value) {
    StopAnimation();
    fillGoal = value;
    _SetFill(value);
}

void UIFillbar::_SetFill(float value) {
    fillCurrent = value;
    // In a range of 0 to 200, a value of 50 is shown as 50 in the label and as 0.25 elsewhere.
    const float fraction = range.InverseLerp(value);
    if (SetTextCore* amount = txtAmount.get()) {
        amount->SetText(value);
    }
    if (engine::Image* image = fill.get()) {
        image->SetFillAmount(fraction);
    }
    if (engine::RectTransform* anchor = anchorX.get()) {
        anchor->SetAnchorMax({fraction, anchor->anchorMax().y});
    }
    onFill.Invoke(fraction);
}

void UIFillbar::SetLabel(const std::string& text) {
    if (SetTextCore* caption = label.get()) {
        caption->SetText(text);
    }
}

void UIFillbar::StopAnimation() {
    if (animating_) {
        StopCoroutine(_animating);
    }
    animating_ = false;
    _animating = {};
}

void UIFillbar::OnDisable() {
    StopAnimation();
}

engine::Routine UIFillbar::FillRoutine() {
    float running = fillCurrent;
    onFillAnimationStart.Invoke(range.InverseLerp(running));
    while (!engine::Mathf::Approximately(running, fillGoal)) {
        // The speed is in value units per second: at speed 20, a frame of 0.1 s moves the value by
        // at most 2, and never past the goal.
        running = engine::Mathf::MoveTowards(running, fillGoal, engine::Time::deltaTime() * fillSpeed);
        _SetFill(running);
        co_await engine::NextFrame{};
    }
    onFillAnimationEnd.Invoke(range.InverseLerp(running));
    // The loop may stop a rounding error short, so the exact goal is shown last; onFill thus fires
    // once more after the end event.
    _SetFill(fillGoal);
    animating_ = false;
    _animating = {};
}

} // namespace vyr
