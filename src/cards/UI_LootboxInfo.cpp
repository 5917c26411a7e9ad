#include "cards/UI_LootboxInfo.h"

#include <stdexcept>

namespace vyr {

void UI_LootboxInfo::Initialize(GameBehaviour& parent, const BaseLootboxDefinition* lootbox) {
    if (lootbox == nullptr) {
        throw std::invalid_argument("Lootbox definition must not be null");
    }
    definition = lootbox;
    InfoPopup::Initialize(parent);
}

} // namespace vyr
