#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"

namespace engine {
class Image;
}

namespace vyr {

class SetTextCore;

// The popup announcing a boss: its icon in the colour of plain creeps, and the localized title and text.
class NewBossUI : public InfoPopup {
public:
    engine::Ref<engine::Image> BossSprite;
    engine::Ref<SetTextCore> BossTitle;
    engine::Ref<SetTextCore> BossInfo;

    void OpenPage() override;
};

} // namespace vyr
