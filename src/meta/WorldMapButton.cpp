/*
 * Shows the level or event number on the map button, decides whether the button can be used and
 * passes a click on to the world map. Both level setters go through ShowLevel, which sets the text
 * and the hint together. Usability is not stored: HandleUpdate works it out again on each update
 * while the game runs and hands it to ShowUsability, which swaps the usable button for the locked
 * image. The scene references are tested before use, so a button may leave some of them unset.
 */
#include "meta/WorldMapButton.h"

#include "engine/Image.h"
#include "game/IGameController.h"
#include "game/IStageScript.h"
#include "game/Theme.h"
#include "lib/SetTextCore.h"
#include "meta/PlayerController.h"
#include "platform/Localization.h"
#include "services/LocalizationChange.h"
#include "tutorial/TutorialController.h"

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
    // Set on each call, so going from an event stage to a normal one hides the hint again.
    if (goBackBubble) {
        goBackBubble->SetActive(showGoBack);
    }
}

void WorldMapButton::GotoWorldMap() {
    if (!gameController || !IsRunning()) {
        return;
    }
    PlayButtonSound();
    if (TutorialController* tutorial = gameController->tutorialController.get()) {
        tutorial->EndEventsUnlocked();
    }
    gameController->OpenWorldMap();
}

bool WorldMapButton::IsUsable() const {
    // With no active stage the button counts as usable; on the first stage with neither player nor
    // tutorial it stays locked.
    const IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    if (stage == nullptr || !stage->IsFirstStage()) {
        return true;
    }
    const PlayerController* player = gameController->playerController.get();
    const TutorialController* tutorial = gameController->tutorialController.get();
    return (player != nullptr && player->Wave() >= stage->WaveActivateWorldMap()) ||
           (tutorial != nullptr && tutorial->CurrentTutorial() == TutorialStage::EVENTSUNLOCKED);
}

void WorldMapButton::HandleUpdate() {
    if (gameController && IsRunning()) {
        ShowUsability(IsUsable());
    }
}

void WorldMapButton::ShowUsability(bool usable) {
    if (worldMap) {
        worldMap->SetActive(usable);
    }
    if (worldMapLockedImage) {
        worldMapLockedImage->gameObject().SetActive(!usable);
    }
    // Locking hides the marks, but becoming usable does not bring them back; that takes another
    // ShowNewlyUnlocked.
    if (!usable) {
        for (const auto* mark : {&exclamationMark, &flair}) {
            if (*mark) {
                (*mark)->SetActive(false);
            }
        }
    }
}

void WorldMapButton::ShowNewlyUnlocked() {
    for (const auto* mark : {&exclamationMark, &flair}) {
        if (*mark) {
            (*mark)->SetActive(true);
        }
    }
    // Runs after the marks are switched on, so a locked button hides them again within this call.
    if (gameController) {
        ShowUsability(IsUsable());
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
