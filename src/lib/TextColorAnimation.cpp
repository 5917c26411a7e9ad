/*
 * Runs one colour fade at a time and sends its colours out through onColorChange. SetTextNoFormat
 * stops a running fade and starts a new one; Fade steps along the gradient each frame, then clears
 * the state, fires whenDone and hides the object if asked. StopFade relies on fading_ to know
 * whether there is a coroutine to stop.
 */
#include "lib/TextColorAnimation.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "lib/UtilityExtensions.h"

namespace vyr {

void TextColorAnimation::Awake() {
    if (hideOnAwake) {
        HideNow();
    }
}

void TextColorAnimation::OnDisable() {
    // Deactivation stops the fade where it is, without its last colour or whenDone.
    if (!gameObject().activeInHierarchy()) {
        fading_ = false;
        animation = {};
    }
    // activeSelf is still true when only the component was disabled or a parent was deactivated.
    if (hideWhenDone && gameObject().activeSelf()) {
        UtilityExtensions::Hide(&gameObject());
    }
}

void TextColorAnimation::StopFade() {
    if (fading_) {
        StopCoroutine(animation);
    }
    fading_ = false;
    animation = {};
}

void TextColorAnimation::HideNow() {
    StopFade();
    onColorChange.Invoke(engine::Color::clear());
}

void TextColorAnimation::Restart() {
    if (hideOnAwake) {
        HideNow();
        return;
    }
    StopFade();
    UtilityExtensions::Show(&gameObject());
}

void TextColorAnimation::SetColor(const engine::Color& color) {
    onColorChange.Invoke(color);
}

void TextColorAnimation::SetTextNoFormat(const std::string& text) {
    SetTextEvent::SetTextNoFormat(text);
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    StopFade();
    // Set before the start because Fade's first step runs inside StartCoroutine: with a fadeTime
    // of 0 it has already cleared the flag on return, and setting it afterwards would leave it
    // stuck.
    fading_ = true;
    const engine::Coroutine started = StartCoroutine(Fade());
    // A fade of no length ends inside its first step.
    animation = fading_ ? started : engine::Coroutine();
}

engine::Routine TextColorAnimation::Fade() {
    float t = 0.0f;
    while (t < fadeTime) {
        t += engine::Time::deltaTime();
        onColorChange.Invoke(colorOverTime.Evaluate(engine::Mathf::Clamp01(t / fadeTime)));
        co_await engine::NextFrame{};
    }
    // With a fadeTime of 0 the loop, and its division, is skipped and this is the one colour sent.
    onColorChange.Invoke(colorOverTime.Evaluate(1.0f));
    // Cleared before whenDone, so a handler that sets a new text does not try to stop this
    // finished fade.
    fading_ = false;
    animation = {};
    whenDone.Invoke();
    if (hideWhenDone) {
        UtilityExtensions::Hide(&gameObject());
    }
}

} // namespace vyr
