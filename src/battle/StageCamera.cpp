#include "battle/StageCamera.h"

#include "app/ArtSettings.h"
#include "app/GameController.h"
#include "engine/Camera.h"

namespace vyr {

void StageCamera::OnInitialize() {
    if (gameController && gameController->mainCamera && gameController->artSettings) {
        gameController->mainCamera->backgroundColor = ArtSettings().darkTheme.background;
    }
}

void StageCamera::OverrideOrthographicSize(float orthographicSize, float aspectRatio) {
    for (SizeOverride& existing : sizeOverrides_) {
        if (existing.aspectRatio == aspectRatio) {
            existing.orthographicSize = orthographicSize;
            return;
        }
    }
    sizeOverrides_.push_back({orthographicSize, aspectRatio});
}

} // namespace vyr
