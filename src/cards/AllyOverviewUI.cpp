/*
 * Shows one ally in a popup, starting from the card widget that was tapped. ShowModal copies that
 * widget's state into the popup's own card, looks up the ally's definition among the available
 * allies, then fills the texts and raises the family colour. Missing data falls back to level 0,
 * an empty text and white.
 */
#include "cards/AllyOverviewUI.h"

#include "cards/AllyCardUI.h"
#include "cards/AllySetup.h"
#include "cards/CardController.h"
#include "game/ArtSettings.h"
#include "game/IInfoScript.h"
#include "game/TowerColor.h"
#include "lib/SetTextCore.h"
#include "towers/CardState.h"

#include <string>

namespace vyr {

void AllyOverviewUI::OnInitialize() {
    if (card) {
        card->Initialize(*this);
    }
}

void AllyOverviewUI::ShowModal(AllyCardUI& cardUI) {
    if (card) {
        // No lock check and nothing subtracted, so the copy shows the full current level.
        card->Setup(cardUI, false, 0);
    }
    // FindAlly reads this member, so it has to be set first.
    state = cardUI.CardState();
    const AllySetup* ally = FindAlly();
    InfoPopup::ShowModal(false);
    if (txtLevel) {
        txtLevel->SetText(state ? state->Level() : 0);
    }
    if (txtInfo) {
        txtInfo->SetText(ally != nullptr ? ally->LocalizedInfo() : std::string());
    }
    // Raised even when no ally is found, so that white replaces the colour of the ally shown
    // before.
    onSetColor.Invoke(FamilyColour(ally));
}

const AllySetup* AllyOverviewUI::FindAlly() const {
    // The collection that made the state is the card controller.
    const CardController* cards = state ? static_cast<const CardController*>(state->collection) : nullptr;
    if (cards == nullptr || state->definition == nullptr) {
        return nullptr;
    }
    const CardID id = state->definition->cardID;
    // Matched by card id, skipping empty entries; the pointer returned is owned by this list.
    for (const std::shared_ptr<const AllySetup>& ally : cards->availableAllies) {
        if (ally && ally->cardID == id) {
            return ally.get();
        }
    }
    return nullptr;
}

engine::Color AllyOverviewUI::FamilyColour(const AllySetup* ally) const {
    const GameContext* context = gameController.context();
    if (ally == nullptr || context == nullptr) {
        return engine::Color::white();
    }
    const TowerColor* family = context->ArtSettingsAsset().GetTowerColor(ally->type);
    return family != nullptr ? family->colourBase : engine::Color::white();
}

void AllyOverviewUI::RequestPage(const AllySetup& /*ally*/) {
    InfoPopup::RequestPage();
}

void AllyOverviewUI::Close() {
    // A refused close must not reach the information view, which would otherwise react as if the
    // popup were gone.
    if (!AllowedToClose()) {
        return;
    }
    ForceClose();
    if (IInfoScript* info = InfoUI()) {
        info->OnCloseAllyOverview();
    }
}

} // namespace vyr
