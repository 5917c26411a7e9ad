#pragma once

#include "app/InfoPopup.h"

namespace vyr {

class BaseLootboxDefinition;

// What a lootbox can hold (lazily loaded page).
class UI_LootboxInfo : public InfoPopup {
public:
    using InfoPopup::Initialize;
    // Throws std::invalid_argument "Lootbox definition must not be null" without a definition.
    virtual void Initialize(GameBehaviour& parent, const BaseLootboxDefinition* lootbox);

    const BaseLootboxDefinition* definition = nullptr;
};

} // namespace vyr
