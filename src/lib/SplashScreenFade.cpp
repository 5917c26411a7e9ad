/*
 * Fades the logo and the splash segments together from opaque to transparent. Awake publishes the
 * object as the static instance, and FadeOutScreen starts the fade through it or does nothing when
 * there is none. FadeRoutine lowers the alpha once a frame, then sets didFadeOut and removes or
 * hides the object.
 */
#include "lib/SplashScreenFade.h"

#include "engine/Mathf.h"
#include "engine/Time.h"
#include "lib/UtilityExtensions.h"

namespace vyr {

engine::Ref<SplashScreenFade> SplashScreenFade::instance;

SplashScreenFade::SplashScreenFade() {
    RegisterInvokable("FadeOut", &SplashScreenFade::FadeOut);
}

void SplashScreenFade::Awake() {
    instance = this;
}

void SplashScreenFade::FadeOutScreen() {
    if (HasInstance()) {
        Instance()->FadeOut();
    }
}

void SplashScreenFade::FadeOut() {
    if (!didFadeOut) {
        StartCoroutine(FadeRoutine());
    }
}

void SplashScreenFade::SetAlpha(float alpha) {
    auto fade = [alpha](const engine::Ref<engine::Image>& image) {
        engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    };
    fade(logo);
    for (const engine::Ref<engine::Image>& segment : splashSegments) {
        fade(segment);
    }
}

engine::Routine SplashScreenFade::FadeRoutine() {
    float p = 0.0f;
    // Progress per second: a fadeLength of 2 gives 0.5, so p passes 1 after about two seconds.
    const float rate = 1.0f / fadeLength;
    while (p <= 1.0f) {
        p += engine::Time::deltaTime() * rate;
        SetAlpha(engine::Mathf::Lerp(1.0f, 0.0f, p));
        co_await engine::NextFrame{};
    }
    SetAlpha(0.0f);
    didFadeOut = true;
    if (destroyWhenDone) {
        Destroy(&gameObject());
        instance = nullptr;
    } else {
        UtilityExtensions::Hide(&gameObject());
    }
}

} // namespace vyr
