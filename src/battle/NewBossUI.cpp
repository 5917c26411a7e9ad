/*
 * Dresses the popup with its icon and texts on each opening, plays the popup sound and then lets
 * the base popup open.
 */
#include "battle/NewBossUI.h"

#include "engine/Image.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"
#include "platform/Localization.h"
#include "services/AudioController.h"

namespace vyr {

namespace {

// A term without a translation leaves the text already on the label, and a missing label is
// skipped.
void SetTerm(SetTextCore* text, const char* term) {
    if (text == nullptr) {
        return;
    }
    if (std::optional<std::string> translation = platform::Localization::GetTranslation(term)) {
        text->SetTextNoFormat(*translation);
    }
}

} // namespace

void NewBossUI::OpenPage() {
    if (BossSprite && gameController && gameController->artSettings) {
        const vyr::ArtSettings& art = ArtSettings();
        const EnemyVisual* plain = art.GetEnemyVisual(TowerType::NONE);
        BossSprite->sprite = art.bossIcon;
        // White stands in when the art settings have no visual for plain creeps, so a colour from
        // an earlier opening does not linger.
        BossSprite->SetColor(plain != nullptr ? plain->colourBase : engine::Color::white());
    }
    SetTerm(BossTitle.get(), "bossPopupTitle");
    SetTerm(BossInfo.get(), "bossPopupInfo");
    if (const AudioController* audio = audioController()) {
        audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
    }
    InfoPopup::OpenPage();
}

} // namespace vyr
