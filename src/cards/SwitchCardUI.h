#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace vyr {

class CardState;
class CardUIScript;

// Swaps a tower family into the active slots (resident page): one view per slot; tapping one puts the
// new card in its place. One choice per opening.
class SwitchCardUI : public InfoPopup {
public:
    // The card to switch in; set by the page host before it opens the page.
    std::shared_ptr<CardState> newCard;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<CardUIScript> prefabCard;
    float cardScale = 0.75f;
    std::vector<engine::Ref<CardUIScript>> cards;
    bool hasSelectedCard = false;

    bool AllowedToClose() const override;
    void OpenPage() override;
    // A slot view's Deactivate tap.
    void Swapout(CardUIScript& switchOut);
    void TapAllCards() {}

protected:
    void Awake() override;

private:
    void MakeSlotViews();
};

} // namespace vyr
