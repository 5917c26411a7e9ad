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

} // namespace vyr
