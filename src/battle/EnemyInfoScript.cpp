/*
 * Fills the creep notice with a colour, texts and an optional icon, and adds a sound to its
 * opening.
 */
#include "battle/EnemyInfoScript.h"

#include "engine/Image.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"
#include "services/AudioController.h"

namespace vyr {

void EnemyInfoScript::OpenPage() {
    InfoPopup::OpenPage();
    // Without a game controller or its audio the page still opens, silently.
    if (const vyr::AudioController* audio = gameController ? gameController->AudioController() : nullptr) {
        audio->PlayPopupSound(vyr::AudioController::PopUpSoundType::Default);
    }
}

void EnemyInfoScript::SetCreepInfo(engine::Color colour, const std::string& name, const std::string& infoText,
                                   const std::optional<std::string>& icon) {
    if (CreepSprite) {
        CreepSprite->SetColor(colour);
        // Without an icon the sprite set before stays, now in the new colour.
        if (icon) {
            CreepSprite->sprite = *icon;
        }
    }
    if (CreepTitle) {
        CreepTitle->SetText(name);
    }
    if (CreepInfo) {
        CreepInfo->SetText(infoText);
    }
}

} // namespace vyr
