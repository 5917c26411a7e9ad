/*
 * Runs the fade of a tutorial overlay as a small state machine. Show and Hide only switch the
 * state and raise the opening event; Update then moves fadeCurrent between 0 and 1, follows the
 * target and tints the images, and StepFade raises the closing event at either end. The immediate
 * variants jump straight to an end state.
 */
#include "lib/TutorialFocus.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "lib/UtilityExtensions.h"

namespace vyr {

TutorialFocus::TutorialFocus() {
    RegisterInvokable("Hide", &TutorialFocus::Hide);
    RegisterInvokable("DebugShowImmediately", &TutorialFocus::DebugShowImmediately);
    RegisterInvokable("DebugHideImmediately", &TutorialFocus::DebugHideImmediately);
}

void TutorialFocus::GetRequiredComponents() {
    rectTransform = engine::RectTransform::Of(gameObject());
    listImages.clear();
    listBlocks.clear();
    for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true)) {
        listImages.emplace_back(image);
        // This flag decides which images go into listBlocks, and SetBlocking(false) clears it, so
        // fill the lists while the blocking images still have it set.
        if (image->raycastTarget) {
            listBlocks.emplace_back(image);
        }
    }
}

void TutorialFocus::Show(engine::Vector3 position) {
    if (currentState == FocusState::FadeIn) {
        return;
    }
    BeginFadeIn();
    // This overload drops any followed target, so a caller that wants following must set the
    // transform after Show. The fade itself continues from its current value, so showing during a
    // fade-out does not jump.
    SetPosition(position);
    currentState = FocusState::FadeIn;
    onShow.Invoke();
}

void TutorialFocus::BeginFadeIn() {
    UtilityExtensions::Show(&gameObject());
    SetBlocking(true);
}

void TutorialFocus::Hide() {
    if (currentState == FocusState::FadeOut) {
        return;
    }
    // No frame step runs on an inactive object, so a fade-out could never end there.
    if (currentState == FocusState::Hidden && !gameObject().activeInHierarchy()) {
        return;
    }
    currentState = FocusState::FadeOut;
    onHide.Invoke();
}

void TutorialFocus::ShowImmediately(FocusEvents fireOnShown) {
    BeginFadeIn();
    fadeCurrent = 1.0f;
    currentState = FocusState::Visible;
    HandleOpacity();
    if (fireOnShown == FocusEvents::Fire) {
        onShown.Invoke();
    }
}

void TutorialFocus::HideImmediately(FocusEvents fireOnHidden) {
    fadeCurrent = 0.0f;
    currentState = FocusState::Hidden;
    // Applied here because Update no longer runs once the object is inactive.
    HandleOpacity();
    UtilityExtensions::Hide(&gameObject());
    SetBlocking(false);
    if (fireOnHidden == FocusEvents::Fire) {
        onHidden.Invoke();
    }
}

void TutorialFocus::SetPosition(engine::Vector3 position) {
    target = nullptr;
    transform().SetPosition(position);
}

void TutorialFocus::SetPosition(engine::Transform& followed) {
    target = &followed;
    transform().SetPosition(followed.position());
}

void TutorialFocus::SetBlocking(bool blocking) {
    for (const engine::Ref<engine::Image>& image : listBlocks) {
        image->raycastTarget = blocking;
    }
}

void TutorialFocus::HandleOpacity() {
    // With a maxOpacity of 0.2, a fade of 0.5 gives an alpha of 0.1.
    const float alpha = engine::Mathf::Lerp(0.0f, maxOpacity, fadeCurrent);
    for (const engine::Ref<engine::Image>& image : listImages) {
        image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, alpha));
    }
}

void TutorialFocus::Update() {
    // Stepped before HandleOpacity, so that the images get this frame's fade, already limited to
    // its end value.
    StepFade();
    if (engine::Transform* followed = target.get()) {
        transform().SetPosition(followed->position());
    }
    HandleOpacity();
    UpdateSize();
}

void TutorialFocus::StepFade() {
    if (currentState == FocusState::FadeOut) {
        // With a duration of 0.25 seconds, a frame of 0.05 seconds lowers the fade by 0.2, so a
        // full fade takes about five such frames.
        fadeCurrent -= engine::Time::deltaTime() / fadeOutDuration;
        if (fadeCurrent <= 0.0f) {
            SetBlocking(false);
            currentState = FocusState::Hidden;
            onHidden.Invoke();
            fadeCurrent = 0.0f;
            UtilityExtensions::Hide(&gameObject());
        }
    } else if (currentState == FocusState::FadeIn) {
        fadeCurrent += engine::Time::deltaTime() / fadeInDuration;
        if (fadeCurrent >= 1.0f) {
            currentState = FocusState::Visible;
            onShown.Invoke();
            fadeCurrent = 1.0f;
        }
    }
}

} // namespace vyr
