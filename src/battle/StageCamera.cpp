/*
 * Gives the main camera the dark theme's background and passes size overrides on to the
 * aspect-ratio fixes collected from its children.
 */
#include "battle/StageCamera.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "game/IphoneXCameraFix.h"
#include "game/ScreenAspect.h"

namespace vyr {

void StageCamera::OnInitialize() {
    if (gameController && gameController->mainCamera && gameController->artSettings) {
        gameController->mainCamera->backgroundColor = ArtSettings().darkTheme.background;
    }
}

void StageCamera::OverrideOrthographicSize(float newSize, float aspectRatio) {
    // With an empty list nothing is overridden, so the fixes have to be collected beforehand.
    for (const engine::Ref<IphoneXCameraFix>& fix : screenFixes) {
        if (fix && ScreenAspect::Applies(fix->AR, aspectRatio)) {
            fix->setSize = newSize;
            fix->resizeCheck = 0;
        }
    }
}

void StageCamera::GetRequiredComponents() {
    // Cleared first, so that a repeated call does not list a fix twice.
    screenFixes.clear();
    for (IphoneXCameraFix* fix : gameObject().GetComponentsInChildren<IphoneXCameraFix>(true)) {
        screenFixes.emplace_back(*fix);
    }
}

} // namespace vyr
