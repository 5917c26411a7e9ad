/*
 * Describes a card whose amount is stored as a field rather than computed, though remote settings
 * take precedence over it when present.
 */
#pragma once

#include "services/ItemCardSetup.h"

namespace vyr {

// A gem card: worth a fixed amount.
class ItemValueCardSetup : public ItemCardSetup {
public:
    static constexpr const char* RecordName = "ItemValueCardSetup";

    ItemAction action() const override { return ItemAction::Value; }
    BigValue GetCardValue(const IGameController& gameController) const override;

    template <class V>
    void Visit(V& v) {
        ItemCardSetup::Visit(v);
        v("value", value);
    }

    // Used as it stands when there are no remote settings.
    BigValue value;
};

} // namespace vyr
