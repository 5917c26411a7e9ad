#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/ICardOverviewUIController.h"
#include "game/InfoPopup.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace vyr {

class CardState;
class CardUIScript;
class SetTextCore;
class UI_CardDetails;

// The details of one card (resident page, opened stacked over the collection or the lootbox screen);
// with a selection callback its select button leads on.
class CardOverviewUIController : public InfoPopup, public ICardOverviewUIController {
public:
    using OnSelectCallback = std::function<void(std::shared_ptr<CardState>)>;

    engine::Ref<engine::RectTransform> contentView;
    engine::Ref<SetTextCore> mediumCurrencyText;
    engine::Ref<engine::Transform> tutorialExitButtonTarget;
    engine::Ref<UI_CardDetails> cardDetailsLeft;

    void HandleUpdate() override;
    bool AllowedToClose() const override;
    void OpenPage() override;
    // Also refreshes what lies beneath and sends the inspected card back.
    void Close() override;
    using InfoPopup::ShowModal;
    virtual void ShowModal(CardUIScript& cardUI, OnSelectCallback onSelect);
    void UpdateMediumCurrency(const std::string& newValue);

    engine::Transform* TutorialUpgradeButtonTarget() const override;
    engine::Transform* TutorialSelectButtonTarget() const override;
    engine::Transform* TutorialExitButtonTarget() const override { return tutorialExitButtonTarget.get(); }

protected:
    void OnInitialize() override;

private:
    engine::ListenerId balanceListener_ = 0;
};

} // namespace vyr
