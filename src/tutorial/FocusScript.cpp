/*
 * Fades a set of border images in by driving their shared alpha from Update. ShowFocus restarts
 * the fade at 0 and HideFocus deactivates the object, while ApplyTheme sets only the colour and
 * leaves the alpha to the next Update.
 */
#include "tutorial/FocusScript.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/ArtSettings.h"
#include "game/Theme.h"

#include <algorithm>

namespace vyr {

void FocusScript::Start() {
    if (artSettings) {
        ApplyTheme(artSettings->darkTheme);
    }
}

void FocusScript::GetSceneLinks() {
    borderList.clear();
    // The argument true includes inactive images, so borders that are switched off get the colour
    // and alpha too.
    for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true)) {
        borderList.emplace_back(*image);
    }
}

void FocusScript::ApplyTheme(const Theme& theme) {
    // Collects the borders only when the list is empty, so a list filled beforehand is kept.
    if (borderList.empty()) {
        GetSceneLinks();
    }
    engine::Color colour = theme.overlayColor;
    colour.a = 0.0f;
    for (const engine::Ref<engine::Image>& border : borderList) {
        if (border) {
            border->SetColor(colour);
        }
    }
}

void FocusScript::ShowFocus() {
    gameObject().SetActive(true);
    visibilityCurrent = 0.0f;
    isVisible = true;
    SetBorderAlpha(0.0f);
}

void FocusScript::HideFocus() {
    isVisible = false;
    gameObject().SetActive(false);
}

void FocusScript::Update() {
    if (test) {
        isVisible = true;
    }
    const float step = engine::Time::deltaTime() * speedAnimation;
    // The minimum stops the fade exactly at maxAlpha: with a maxAlpha of 0.8, 0.75 plus a step of
    // 0.1 gives 0.8.
    if (isVisible && visibilityCurrent < maxAlpha) {
        visibilityCurrent = std::min(maxAlpha, visibilityCurrent + step);
    } else if (!isVisible && visibilityCurrent > 0.0f) {
        visibilityCurrent -= step;
        // Landing exactly on 0 counts too, or the frame would stay up unseen.
        if (visibilityCurrent <= 0.0f) {
            visibilityCurrent = 0.0f;
            isVisible = false;
            gameObject().SetActive(false);
        }
    }
    SetBorderAlpha(visibilityCurrent);
}

void FocusScript::SetBorderAlpha(float alpha) {
    for (const engine::Ref<engine::Image>& border : borderList) {
        if (border) {
            // Reads the colour back and changes only its alpha, which keeps the theme's colour.
            engine::Color colour = border->color();
            colour.a = alpha;
            border->SetColor(colour);
        }
    }
}

} // namespace vyr
