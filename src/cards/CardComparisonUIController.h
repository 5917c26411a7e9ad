#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/ICardComparisonUIController.h"
#include "game/InfoPopup.h"

#include <memory>
#include <string>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace vyr {

class CardState;
class SetTextCore;
class TowerCardState;
class UI_CardDetails;

// The family's active card on the left, the tapped card on the right; selecting the right one makes it
// the active card (resident page).
class CardComparisonUIController : public InfoPopup, public ICardComparisonUIController {
public:
    engine::Ref<engine::RectTransform> contentView;
    engine::Ref<SetTextCore> mediumCurrencyText;
    engine::Ref<UI_CardDetails> cardDetailsLeft;
    engine::Ref<UI_CardDetails> cardDetailsRight;

    bool AllowedToClose() const override;
    bool WaitForConditions() const override;
    void OpenPage() override;
    // Also sends the inspected card back.
    void Close() override;
    using InfoPopup::ShowModal;
    virtual void ShowModal(std::shared_ptr<TowerCardState> cardActive,
                           std::shared_ptr<TowerCardState> cardComparison);
    void UpdateMediumCurrency(const std::string& newValue);
    void SelectRightCard(const std::shared_ptr<CardState>& cardState);
    engine::Transform* TutorialSelectButtonTarget() const override;

protected:
    void OnInitialize() override;

private:
    engine::ListenerId balanceListener_ = 0;
};

} // namespace vyr
