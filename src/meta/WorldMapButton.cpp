#include "meta/WorldMapButton.h"

#include "app/Theme.h"
#include "engine/Image.h"

namespace vyr {

void WorldMapButton::ShowNewlyUnlocked() {
    for (const auto* mark : {&exclamationMark, &flair}) {
        if (*mark) {
            (*mark)->SetActive(true);
        }
    }
}

void WorldMapButton::ApplyTheme(const Theme& theme) {
    if (worldMapBackgroundImage) {
        worldMapBackgroundImage->SetColor(theme.primaryTopUIColor);
    }
    if (worldMapLockedImage) {
        worldMapLockedImage->SetColor(theme.secondaryTopUIColor);
    }
}

} // namespace vyr
