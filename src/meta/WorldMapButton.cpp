#include "meta/WorldMapButton.h"

#include "app/GameController.h"
#include "engine/Image.h"
#include "game/Theme.h"
#include "lib/SetTextCore.h"
#include "platform/Localization.h"
#include "services/LocalizationChange.h"

#include <optional>

namespace vyr {

namespace {
// The translation with its value mark replaced by the number; without a translation, the number.
std::string LevelText(const std::string& term, int level) {
    const std::optional<std::string> translation = platform::Localization::GetTranslation(term);
    return translation ? LocalizationChange::ReplaceValueToken(*translation, std::to_string(level))
                       : std::to_string(level);
}
} // namespace

void WorldMapButton::SetLevel(int level) {
    ShowLevel(termLevelNormal, level, false);
}

void WorldMapButton::SetEventLevel(int level) {
    ShowLevel(termLevelEvent, level, true);
}

void WorldMapButton::ShowLevel(const std::string& term, int level, bool showGoBack) {
    if (levelText) {
        levelText->SetText(LevelText(term, level));
    }
    if (goBackBubble) {
        goBackBubble->SetActive(showGoBack);
    }
}

void WorldMapButton::GotoWorldMap() {
    if (gameController) {
        gameController->OpenWorldMap();
    }
}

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
