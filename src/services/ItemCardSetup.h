#pragma once

#include "lib/BigValue.h"
#include "services/CardSetup.h"
#include "services/ItemAction.h"
#include "services/ItemType.h"

namespace vyr {

class IGameController;

// The definition of a currency card; the subclasses make its value.
class ItemCardSetup : public CardSetup {
public:
    static constexpr const char* RecordName = "ItemCardSetup";

    vyr::CardType CardType() const override { return vyr::CardType::ITEM; }
    virtual ItemAction action() const { return ItemAction::None; }
    // The amount a drop of this card carries; the remote settings may override the card's own values.
    virtual BigValue GetCardValue(const IGameController& gameController) const;

    template <class V>
    void Visit(V& v) {
        CardSetup::Visit(v);
        v("itemType", itemType);
    }

    ItemType itemType = ItemType::None;
};

} // namespace vyr
