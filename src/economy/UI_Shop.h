#pragma once

#include "app/IUseInfoTopUI.h"
#include "economy/IHandleIAP_Pack.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "game/CurrencyType.h"
#include "game/InfoPopup.h"

#include <cstdint>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace vyr {

class DailyDealShopSection;
class GemCurrencyShopSection;
class LootboxShopSection;
class UIDragHandler;
class UI_InfoTop;

// The shop page (resident): one scrolling column of sections under the currency header; it can open
// pinned to one section.
class UI_Shop : public InfoPopup, public IUseInfoTopUI, public IHandleIAP_Pack {
public:
    enum class FocusOn : std::int32_t { None = 0, Lootboxes = 1, MediumCurrency = 2, Gems = 3 };

    engine::Ref<UI_InfoTop> topUI;
    engine::Ref<engine::RectTransform> premiumSpaceOffset;
    engine::Ref<UIDragHandler> dragHandler;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<DailyDealShopSection> shopSectionDailyDeal;
    engine::Ref<LootboxShopSection> shopSectionLootbox;
    engine::Ref<GemCurrencyShopSection> shopSectionGems;
    // Seconds before the gem counter shows a gain.
    float delayPremiumCurrencyGain = 0.6f;
    FocusOn focus = FocusOn::None;
    // The section the content was last moved to.
    FocusOn scrolledTo = FocusOn::None;

    // The queued opening without a focus.
    void RequestPage() override;
    // The shop opens stacked only with a focus.
    void ShowModal(bool /*hideUI*/) override {}
    virtual void ShowModal(bool hideUI, FocusOn focusMode);
    // Moves the content to the gems section for Hard, the medium-currency section for Medium.
    virtual void CantAfford(CurrencyType currencyType);
    // The daily deals, the header room and a free gift box's focus.
    void OpenPage() override;
    // Pins the focused section and drives the sections and the header.
    void HandleUpdate() override;
    // Refused while the tutorial keeps the player on the first box.
    void Close() override;
    void ClickClose() override { InfoPopup::ClickClose(); }
    // Only while the page is requested or shows.
    virtual void UpdateShopData();
    void OnPremiumCurrencyChange() { UpdateShopData(); }
    vyr::GameController* GameController() const override { return gameController.get(); }
    engine::Transform* TargetHardCurrency() const override;
    // The gem particles come with the shop's own work; the prices and amounts are refreshed.
    void OnPurchase(IAP_Pack&) override { UpdateShopData(); }

    // Tutorial targets.
    engine::Transform* LootboxTarget() const;
    engine::Transform* ExitButtonTarget() const;

protected:
    void OnInitialize() override;

private:
    // A drag on the column clears the focus and moves the column with the finger, within its length;
    // not while the tutorial keeps it on the boxes.
    void OnScroll(engine::Vector2 delta);
    bool KeptOnFirstBox() const;
    // The section's rectangle for a focus; none for the sections the page does not hold.
    engine::Transform* FocusedSection() const;
    bool scrollHooked_ = false;
};

} // namespace vyr
