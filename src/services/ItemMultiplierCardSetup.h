#pragma once

#include "services/ItemCardSetup.h"

namespace vyr {

// A money card: worth the next tower's price times its multiplier.
class ItemMultiplierCardSetup : public ItemCardSetup {
public:
    static constexpr const char* RecordName = "ItemMultiplierCardSetup";

    ItemAction action() const override { return ItemAction::Multiplier; }
    BigValue GetCardValue(const IGameController& gameController) const override;

    template <class V>
    void Visit(V& v) {
        ItemCardSetup::Visit(v);
        v("multiplier", multiplier);
    }

    float multiplier = 1.0f;
};

} // namespace vyr
