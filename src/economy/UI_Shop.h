#pragma once

#include "economy/IHandleIAP_Pack.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "game/ControllerRef.h"
#include "game/CurrencyType.h"
#include "game/IInfoTopUI.h"
#include "game/IUI_Shop.h"
#include "game/IUseInfoTopUI.h"
#include "game/InfoPopup.h"
#include "lib/Timer.h"

#include <cstdint>

namespace engine {
class Canvas;
class RectTransform;
class Transform;
class VerticalLayoutGroup;
} // namespace engine

namespace vyr {

class DailyDealShopSection;
class GemCurrencyShopSection;
class IDailyDealShopSection;
class ILootboxShopSection;
class LootboxShopSection;
class MediumCurrencyShopSection;
class OfferPackSection;
class UIDragHandler;
class UI_InfoTop;

// The shop page (resident): one scrolling column of sections under the currency header; it can open
// pinned to one section.
class UI_Shop : public IUI_Shop, public IUseInfoTopUI, public IHandleIAP_Pack {
public:
    enum class FocusOn : std::int32_t { None = 0, Lootboxes = 1, MediumCurrency = 2, Gems = 3 };

    ContextRef<UI_InfoTop, IInfoTopUI> topUI;
    engine::Ref<engine::RectTransform> premiumSpaceOffset;
    engine::Ref<UIDragHandler> dragHandler;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Canvas> contentCanvas;
    // Stacks the sections; enabled only while the column is rebuilt.
    engine::Ref<engine::VerticalLayoutGroup> contentSizeFitter;
    engine::Ref<OfferPackSection> shopSectionOfferPack;
    ControllerRef<DailyDealShopSection, IDailyDealShopSection> shopSectionDailyDeal;
    ControllerRef<LootboxShopSection, ILootboxShopSection> shopSectionLootbox;
    engine::Ref<MediumCurrencyShopSection> shopSectionMediumCurrency;
    engine::Ref<GemCurrencyShopSection> shopSectionGems;
    // Seconds before the shop refreshes after a purchase in one of its sections.
    float delayPremiumCurrencyGain = 0.6f;
    FocusOn focus = FocusOn::None;
    // The offer section advances once a second; the timer reads as elapsed until first started.
    Timer timerOfferUpdate{1.0f, true};

    // The queued opening without a focus.
    void RequestPage() override;
    // The shop opens stacked only with a focus.
    void ShowModal(bool /*hideUI*/) override {}
    virtual void ShowModal(bool hideUI, FocusOn focusMode);
    // Places the column once with the gem section (Hard) or the medium-currency section (Medium) at its
    // top; other kinds are ignored.
    void CantAfford(CurrencyType currencyType) override;
    // The offer section, the daily deals, the data, the column's top and a free gift box's focus.
    void OpenPage() override;
    // Pins the focused section and drives the sections and the header.
    void HandleUpdate() override;
    // The tutorial's first box-buying step may open the shop.
    bool BlockForTutorial() const override;
    // Refused while the tutorial keeps the player on the first box.
    void Close() override;
    // Ends the tutorial steps the shop can close, clears the page's pointers, then force-closes.
    void ForceClose() override;
    void ClickClose() override { InfoPopup::ClickClose(); }
    // Only while the page is requested or shows.
    virtual void UpdateShopData();
    void OnPremiumCurrencyChange() { UpdateShopData(); }
    // Twice, on this frame and the next: the sections are stacked and the column resized.
    void RebuildColumn();

    vyr::IGameController* GameController() const override { return gameController.context(); }
    engine::Transform* TargetMediumCurrency() const override;
    engine::Transform* TargetHardCurrency() const override;
    void OnSectionVisibilityChanged(bool /*visible*/) override { RebuildColumn(); }
    // A gem pack: pack amount / 20 gem particles fly to the counter; the shop refreshes after a delay.
    void OnPurchase(IAP_Pack& pack) override;
    void OnPurchase(MediumCurrencyShopOption& option) override;
    UI_TargetedParticles* ParticlesMediumCurrency() const override {
        return InfoPopup::ParticlesMediumCurrency();
    }
    UI_TargetedParticles* ParticlesHardCurrency() const override {
        return InfoPopup::ParticlesHardCurrency();
    }

    // Tutorial targets.
    engine::Transform* LootboxTarget() const override;
    engine::Transform* ExitButtonTarget() const override;
    engine::Transform* LootboxSection() const;

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void UnhideFromUnder(InfoPopup& closed) override;

private:
    // A drag on the column clears the focus and moves the column with the finger, within its length;
    // not while the tutorial keeps it on the boxes.
    void OnScroll(engine::Vector2 delta);
    bool KeptOnFirstBox() const;
    // The section's rectangle for a focus; none for a section the page does not hold.
    engine::Transform* SectionOf(FocusOn section) const;
    // The column's position that puts the section at its top.
    void PlaceAt(FocusOn section);
    void LayOutColumn();
    engine::Routine _RebuildNextFrame();
    void ScheduleRefresh();
    bool scrollHooked_ = false;
};

} // namespace vyr
