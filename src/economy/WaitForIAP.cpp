/*
 * Shows an overlay during a purchase and fades it in and out from Update. Closing can be immediate
 * or tied to a limit on the time since opening, which keeps a quick failure from flashing past.
 * The object stays active through the fade-out, because Update must run to finish it and then
 * deactivate the object.
 */
#include "economy/WaitForIAP.h"

#include "economy/Purchaser.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/AppContext.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "game/Theme.h"
#include "lib/SetTextCore.h"
#include "platform/Localization.h"

#include <algorithm>

namespace vyr {

void WaitForIAP::SelfAssign(AppController&) {
    if (appController->purchaser) {
        appController->purchaser->waitForIAP = this;
    }
}

void WaitForIAP::OpenPurchase() {
    gameObject().SetActive(true);
    onShow.Invoke();
    if (setFailPurchase) {
        setFailPurchase->gameObject().SetActive(false);
    }
    if (setWaiting) {
        // Uses the translation if there is one, then the fallback text, and the untranslated term
        // itself if the fallback is empty.
        setWaiting->SetText(platform::Localization::GetTranslation(waitForPurchase)
                                .value_or(waitingFallback.empty() ? waitForPurchase : waitingFallback));
    }
    // Clears what an earlier purchase left: an old close limit would end this one early. Setting
    // the alpha now keeps the first frame from showing the previous value.
    timeOpen = 0.0f;
    fraction_ = 0.0f;
    closeAt_.reset();
    fade_ = Fade::In;
    SetAlpha(alphaCurve.Evaluate(0.0f));
}

void WaitForIAP::FailPurchase(const std::string& reason) {
    onFailPurchase.Invoke();
    if (setFailPurchase) {
        setFailPurchase->SetText(reason);
    }
    if (setWaiting) {
        setWaiting->gameObject().SetActive(false);
    }
    if (gameObject().activeSelf()) {
        CloseSlowly(minimumOpenTime);
    }
}

void WaitForIAP::CloseSlowly(float limit) {
    if (timeOpen >= limit) {
        Close();
        return;
    }
    closeAt_ = closeAt_ ? std::min(*closeAt_, limit) : limit;
}

void WaitForIAP::Close() {
    onHide.Invoke();
    closeAt_.reset();
    // A fade-out already under way is not restarted. A disabled component starts none, as its
    // Update would not advance it.
    if (gameObject().activeSelf() && enabled() && fade_ != Fade::Out) {
        fade_ = Fade::Out;
        fraction_ = 0.0f;
    }
}

void WaitForIAP::ApplyTheme(const Theme& theme) {
    if (background) {
        engine::Color colour = theme.overlayColor;
        // The background's current alpha is kept because the fade controls it; a theme change
        // mid-fade must not alter the opacity.
        colour.a = background->color().a;
        background->SetColor(colour);
    }
    for (engine::Text* text : {textWaiting.get(), textFailed.get()}) {
        if (text != nullptr) {
            text->SetColor(theme.overlayTextColor);
        }
    }
}

void WaitForIAP::OnMainGameScene(vyr::IGameController& gameController) {
    if (gameController.artSettings) {
        ApplyTheme(gameController.artSettings->darkTheme);
    }
}

void WaitForIAP::Update() {
    const float step = engine::Time::deltaTime();
    timeOpen += step;
    if (closeAt_ && timeOpen >= *closeAt_) {
        Close();
    }
    if (fade_ == Fade::None) {
        return;
    }
    // The fade takes one second. Going out, the same curve is read backwards, so a quarter of the
    // way through it is evaluated at 0.75.
    fraction_ = std::min(fraction_ + step, 1.0f);
    SetAlpha(alphaCurve.Evaluate(fade_ == Fade::In ? fraction_ : 1.0f - fraction_));
    if (fraction_ >= 1.0f) {
        const bool hide = fade_ == Fade::Out;
        fade_ = Fade::None;
        if (hide) {
            gameObject().SetActive(false);
        }
    }
}

// On return to the app an open overlay gets a closing limit, so it does not wait forever for a
// result. If it has already been open that long, it closes at once.
void WaitForIAP::OnApplicationPause(bool paused) {
    if (!paused && gameObject().activeSelf()) {
        CloseSlowly(unpauseTimeout);
    }
}

void WaitForIAP::SetAlpha(float alpha) {
    if (background) {
        engine::Color colour = background->color();
        colour.a = alpha;
        background->SetColor(colour);
    }
}

} // namespace vyr
