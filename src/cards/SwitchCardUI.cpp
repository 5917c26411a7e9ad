/*
 * Lets the player choose which active card gives way to newCard. The slot views are made once and
 * refilled from the collection's active slots at each opening. Swapout performs the exchange,
 * tells the tutorial, then closes this page and the card overview. While the tutorial blocks, the
 * page refuses to close and hides its close button.
 */
#include "cards/SwitchCardUI.h"

#include "cards/CardController.h"
#include "cards/CardOverviewUIController.h"
#include "cards/CardUIScript.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

namespace vyr {

void SwitchCardUI::Awake() {
    InfoPopup::Awake();
    MakeSlotViews();
}

void SwitchCardUI::MakeSlotViews() {
    // Views already present, whether linked by hand or made earlier, are kept, so calling this
    // from both Awake and OpenPage makes no duplicates.
    if (!prefabCard || !cards.empty()) {
        return;
    }
    engine::Transform* parent = content ? &content->transform() : nullptr;
    for (std::size_t i = 0; i < CardController::SlotCount; ++i) {
        CardUIScript* view = engine::Object::Instantiate(*prefabCard, parent);
        if (view == nullptr) {
            continue;
        }
        view->transform().SetLocalScale(engine::Vector3(cardScale, cardScale, cardScale));
        // Stays hidden until OpenPage finds a card for its slot.
        view->gameObject().SetActive(false);
        cards.emplace_back(view);
    }
}

bool SwitchCardUI::AllowedToClose() const {
    const TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    return (tutorial == nullptr || !tutorial->IsCardSwitchTutorialBlocking()) && InfoPopup::AllowedToClose();
}

void SwitchCardUI::OpenPage() {
    InfoPopup::OpenPage();
    TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    // Told before the blocking state is read below, so the close button reflects whatever the
    // tutorial does on opening.
    if (tutorial != nullptr) {
        tutorial->OnSwitchCardUIOpen();
    }
    if (closeButton) {
        closeButton->gameObject().SetActive(tutorial == nullptr || !tutorial->IsCardSwitchTutorialBlocking());
    }
    // The page is reused, so without this reset Swapout would ignore every tap after the first
    // swap.
    hasSelectedCard = false;
    MakeSlotViews(); // a page made before its template was set
    const CardController* collection = gameController ? gameController->cardController.get() : nullptr;
    if (collection == nullptr) {
        return;
    }
    // Stops at the shorter list: with 3 views and 5 slots only the first 3 slots are shown, and a
    // view beyond the slots keeps its earlier state.
    const std::size_t shown = std::min(cards.size(), collection->activeSlots.size());
    for (std::size_t i = 0; i < shown; ++i) {
        CardUIScript* view = cards[i].get();
        if (view == nullptr) {
            continue;
        }
        const std::shared_ptr<TowerCardState>& slot = collection->activeSlots[i];
        // An empty slot hides its view, which may still hold a card from an earlier opening.
        view->gameObject().SetActive(slot != nullptr);
        if (slot) {
            view->Initialize(*this);
            view->Setup(slot, true, 0);
            view->action = CardUIScript::ClickEventAction::Deactivate;
        }
    }
}

void SwitchCardUI::Swapout(CardUIScript& switchOut) {
    // Accepts one choice per opening. The flag is set before the swap, so a second tap can't
    // exchange another card.
    if (!isRequested || hasSelectedCard) {
        return;
    }
    hasSelectedCard = true;
    if (CardController* collection = gameController ? gameController->cardController.get() : nullptr) {
        collection->SwitchActiveTypes(switchOut.card.get(), newCard);
    }
    if (TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr) {
        // Comes before Close, because AllowedToClose asks the tutorial whether it still blocks.
        tutorial->OnSwitchCardUISwapped();
    }
    Close();
    if (InfoPopup* beneath = over.get()) {
        beneath->UnhideFromUnder(*this);
        // Dropped once shown again, so this page no longer refers to the popup beneath it.
        over.reset();
    }
    IInfoScript* info = InfoUI();
    if (CardOverviewUIController* overview = info != nullptr ? info->cardOverview() : nullptr) {
        overview->Close();
    }
}

} // namespace vyr
