/*
 * Drives the popup that announces an unlock. SetData remembers the kind of unlock and, for a
 * location, picks the icon and texts by whether the next spot is a stash spot. OpenPage adds
 * particles and a sound, and Close claims the unlocked results.
 */
#include "towers/UI_UnlockPopup.h"

#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/IStageScript.h"
#include "lib/SetTextCore.h"
#include "platform/Localization.h"
#include "services/Analytics.h"
#include "services/AudioController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"

namespace vyr {

namespace {

std::string Translated(const std::string& term) {
    return platform::Localization::GetTranslation(term).value_or(term);
}

} // namespace

void UI_UnlockPopup::SetData(UnlockType type) {
    // Stored ahead of the early return because Close reads it for every kind of unlock.
    unlockType = type;
    if (type != UnlockType::LOCATION || !gameController) {
        return;
    }
    const IStageScript* stage = gameController->stageActive.context();
    // This finds the first spot still locked, so SetData has to run before that spot is opened;
    // afterwards it would describe the following one.
    const TowerLocationScript* spot =
        stage != nullptr && stage->spots ? stage->spots->GetNextUnlockLocation() : nullptr;
    // With no stage, no board or no locked spot left, the icon and texts stay as they were.
    if (spot == nullptr) {
        return;
    }
    const bool stash = spot->isStash;
    if (icon) {
        icon->SetColor(engine::Color::white());
        icon->sprite = stash ? ArtSettings().levelUpStashIcon : ArtSettings().levelUpSpotIcon;
    }
    if (titleText) {
        // The settings name the stash's terms, as the spot's are named here.
        titleText->SetText(Translated(stash ? GameSettings().levelUpStashTitle : locationTitleText));
    }
    if (infoText) {
        infoText->SetText(Translated(stash ? GameSettings().levelUpStashInfo : locationInfoText));
    }
}

bool UI_UnlockPopup::WaitForConditions() const {
    const IInfoScript* info = InfoUI();
    // Without an info screen there is nothing to wait for.
    return info != nullptr && info->ShouldHoldLevelUp();
}

void UI_UnlockPopup::OpenPage() {
    InfoPopup::OpenPage();
    if (starParticles) {
        starParticles->Play();
    }
    if (const AudioController* audio = audioController()) {
        audio->PlayPopupSound(AudioController::PopUpSoundType::LevelUp);
    }
}

void UI_UnlockPopup::Close() {
    // A refused close must claim nothing, so this check comes before everything else.
    if (!AllowedToClose()) {
        return;
    }
    InfoPopup::Close();
    if (gameController) {
        gameController->ClaimUnlockedResults();
    }
    if (unlockType == UnlockType::LOCATION) {
        Analytics::LogFtueNewSpot(true);
    }
}

} // namespace vyr
