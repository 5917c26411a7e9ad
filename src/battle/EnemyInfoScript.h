#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"
#include "game/InfoPopup.h"

#include <optional>
#include <string>

namespace engine {
class Image;
}

namespace vyr {

class SetTextCore;

// The notice that introduces a new kind of creep.
class EnemyInfoScript : public InfoPopup {
public:
    engine::Ref<engine::Image> CreepSprite;
    engine::Ref<SetTextCore> CreepTitle;
    engine::Ref<SetTextCore> CreepInfo;

    // The popup's opening, then the default popup sound.
    void OpenPage() override;
    // Each element is written only when it exists; the icon only when one is given.
    void SetCreepInfo(engine::Color colour, const std::string& name, const std::string& infoText,
                      const std::optional<std::string>& icon);
};

} // namespace vyr
