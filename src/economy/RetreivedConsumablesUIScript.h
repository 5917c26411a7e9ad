/*
 * Declares a popup with two amount texts and a starter event, filled through one Setup call.
 */
#pragma once

#include "economy/Purchaser.h"
#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/InfoPopup.h"

#include <optional>

namespace vyr {

class SetTextCore;

// Lists the purchases retrieved from the store.
class RetreivedConsumablesUIScript : public InfoPopup {
public:
    // May be unset, as may setMediumAmount; Setup then skips it.
    engine::Ref<SetTextCore> setGemsAmount;
    engine::Ref<SetTextCore> setMediumAmount;
    engine::DesignerEvent<bool> setStarterPack;

    void Setup(const std::optional<Purchaser::CurrencyAmounts>& amounts, bool starter);
};

} // namespace vyr
