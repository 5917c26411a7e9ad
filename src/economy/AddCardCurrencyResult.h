#pragma once

#include "economy/MediumCurrencySource.h"
#include "game/ResourceItemType.h"
#include "lib/BigValue.h"

#include <string>

namespace vyr {

class IGameController;

// The gems and medium currency a list of drops carried; granted when the caller applies it.
struct AddCardCurrencyResult {
    BigValue mediumCurrency;
    BigValue premiumCurrency;

    // The source text must not exceed 16 characters (the gem report refuses longer ones).
    void Apply(IGameController& gameController, const std::string& source, ResourceItemType premiumType,
               MediumCurrencySource mediumType) const;
    void ApplyFromLootbox(IGameController& gameController, const std::string& source) const;
};

} // namespace vyr
