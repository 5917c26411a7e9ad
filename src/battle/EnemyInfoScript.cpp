#include "battle/EnemyInfoScript.h"

#include "engine/Image.h"
#include "lib/SetTextCore.h"

namespace vyr {

void EnemyInfoScript::SetCreepInfo(engine::Color colour, const std::string& name, const std::string& infoText,
                                   const std::optional<std::string>& icon) {
    if (creepImage) {
        creepImage->SetColor(colour);
        if (icon) {
            creepImage->sprite = *icon;
        }
    }
    if (title) {
        title->SetText(name);
    }
    if (info) {
        info->SetText(infoText);
    }
}

} // namespace vyr
