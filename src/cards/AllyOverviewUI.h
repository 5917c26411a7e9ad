#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"
#include "lib/TypedEvents.h"

#include <functional>
#include <memory>

namespace vyr {

class AllyCardUI;
class AllySetup;
class CardState;
class SetTextCore;

// The overview popup of one ally (resident page): the tapped ally's card with its boons, its level and
// what it does, in the colour of its tower family.
class AllyOverviewUI : public InfoPopup {
public:
    using OnSelectedCallback = std::function<void(std::shared_ptr<CardState>)>;

    // The overview's own card widget; the scene sets its display mode.
    engine::Ref<AllyCardUI> card;
    std::shared_ptr<CardState> state;
    // Set by the information view when it opens the overview; the overview never calls it.
    OnSelectedCallback onSelected;
    // Raised with the base colour of the ally's tower family (white when the family has none).
    ColorEvent onSetColor;
    engine::Ref<SetTextCore> txtLevel;
    engine::Ref<SetTextCore> txtInfo;

    using InfoPopup::RequestPage;
    using InfoPopup::ShowModal;
    // Shows the tapped widget's ally and opens stacked over the top page.
    virtual void ShowModal(AllyCardUI& cardUI);
    // When it may close: closes, refreshes the collection and sends the inspected card back.
    void Close() override;
    void ClosePopUp() { Close(); }
    // A queued opening; the definition is not read.
    void RequestPage(const AllySetup& ally);
    void UpdateContent() {}
    void RefreshPage() {}

protected:
    void OnInitialize() override;

private:
    // The collection's ally definition of the kept state's definition; null when there is none.
    const AllySetup* FindAlly() const;
    engine::Color FamilyColour(const AllySetup* ally) const;
};

} // namespace vyr
