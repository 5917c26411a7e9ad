/*
 * Runs a scrolling page of shop sections whose position is governed by one shared value, focus.
 * While focus names a section, HandleUpdate puts that section at the top on every running frame; a
 * drag clears it and moves the column freely. Purchases schedule a delayed call of UpdateShopData
 * by name, which refreshes the sections and then restacks the column. One tutorial step overrides
 * all this: it holds the page on the lootboxes and refuses both dragging and ordinary closing.
 */
#include "economy/UI_Shop.h"

#include "economy/GemCurrencyShopSection.h"
#include "economy/IAP_Pack.h"
#include "economy/IDailyDealShopSection.h"
#include "economy/ILootboxShopSection.h"
#include "economy/MediumCurrencyShopSection.h"
#include "economy/OfferPackSection.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/Purchaser.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/VerticalLayoutGroup.h"
#include "game/IGameController.h"
#include "game/UI_TargetedParticles.h"
#include "lib/UIDragHandler.h"
#include "services/Analytics.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UI_Tutorial.h"

#include <algorithm>

namespace vyr {

namespace {

// The key shared by RegisterInvokable and Invoke; both must use the same name for the delayed
// refresh to find its method.
constexpr const char* RefreshName = "UpdateShopData";
// A gem pack sends one particle per this many gems.
constexpr int GemsPerParticle = 20;

} // namespace

// The refresh is registered here, before any purchase can schedule it by name.
void UI_Shop::OnInitialize() {
    InfoPopup::OnInitialize();
    RegisterInvokable(RefreshName, &UI_Shop::UpdateShopData);
    // The flag keeps a repeated initialization from adding a second listener, which would move the
    // column twice for each drag.
    if (dragHandler && !scrollHooked_) {
        dragHandler->onDrag.AddListener([this](engine::Vector2 delta) { OnScroll(delta); });
        scrollHooked_ = true;
    }
    if (shopSectionGems) {
        shopSectionGems->Initialize(static_cast<IHandleIAP_Pack&>(*this));
    }
    if (shopSectionDailyDeal) {
        shopSectionDailyDeal.context()->Initialize(*this);
    }
    if (shopSectionLootbox) {
        shopSectionLootbox.context()->Initialize(*this, this);
    }
    if (shopSectionMediumCurrency) {
        shopSectionMediumCurrency->Initialize(static_cast<IHandleIAP_Pack&>(*this));
    }
    if (topUI) {
        topUI->Initialize(*this);
    }
    if (shopSectionOfferPack) {
        shopSectionOfferPack->Initialize(static_cast<IHandleIAP_Pack&>(*this));
    }
}

void UI_Shop::OnEnable() {
    InfoPopup::OnEnable();
    RebuildColumn();
}

engine::Transform* UI_Shop::TargetMediumCurrency() const {
    return topUI ? topUI->TargetCurrencyMedium() : nullptr;
}

engine::Transform* UI_Shop::TargetHardCurrency() const {
    return topUI ? topUI->TargetCurrencyHard() : nullptr;
}

// Drops the focus left by an earlier opening, so a plain request does not start pinned to an old
// section.
void UI_Shop::RequestPage() {
    focus = FocusOn::None;
    InfoPopup::RequestPage();
}

// The focus is stored before the base class call, so an OpenPage reached through it already sees
// the caller's choice.
void UI_Shop::ShowModal(bool hideUI, FocusOn focusMode) {
    focus = focusMode;
    InfoPopup::ShowModal(hideUI);
}

// The column moves without changing focus. If a section is pinned at the time, the next
// HandleUpdate moves the column back to it.
void UI_Shop::CantAfford(CurrencyType currencyType) {
    if (currencyType == CurrencyType::Hard) {
        PlaceAt(FocusOn::Gems);
    } else if (currencyType == CurrencyType::Medium) {
        PlaceAt(FocusOn::MediumCurrency);
    }
}

void UI_Shop::OpenPage() {
    InfoPopup::OpenPage();
    if (shopSectionOfferPack) {
        // The section is set up first, then updated at once; the timer started between the two
        // makes HandleUpdate wait a full interval before the next offer update.
        shopSectionOfferPack->Setup();
        timerOfferUpdate.Start();
        shopSectionOfferPack->HandleUpdate();
    }
    PremiumCurrencyController* premium = gameController ? gameController->premium.get() : nullptr;
    if (premium != nullptr) {
        premium->UpdateDailyDealUI(false);
    }
    UpdateShopData();
    if (content) {
        content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    // A free box takes the focus only when the caller chose none, so an explicit focus is kept.
    // The pin itself is applied by the next HandleUpdate, after the reset to the top above.
    if (focus == FocusOn::None && premium != nullptr && premium->CanReceiveFreeLootbox()) {
        focus = FocusOn::Lootboxes;
    }
    Purchaser::lastOpenedFrom = "Shop";
    Analytics::LogOpenShop();
}

// A delayed refresh can arrive after the page has closed; this test drops it.
void UI_Shop::UpdateShopData() {
    if (!IsRequestedOrVisible()) {
        return;
    }
    if (shopSectionGems) {
        shopSectionGems->UpdatePacks();
    }
    if (shopSectionMediumCurrency) {
        shopSectionMediumCurrency->UpdatePacks();
    }
    if (shopSectionOfferPack) {
        shopSectionOfferPack->UpdateShopData();
    }
    // The space under the header is set before the column is rebuilt. OnScroll also uses this
    // rectangle's height as the visible height.
    if (premiumSpaceOffset && topUI) {
        premiumSpaceOffset->SetOffsetMax(topUI->GetPremiumSpace());
    }
    RebuildColumn();
}

// The page above may have changed what these sections show, so the data is refreshed when this one
// reappears.
void UI_Shop::UnhideFromUnder(InfoPopup& closed) {
    InfoPopup::UnhideFromUnder(closed);
    UpdateShopData();
}

// Lays out at once and again a frame later, so sizes that change after this call are still picked
// up. The second pass is a coroutine and is started only while the object is active in the
// hierarchy.
void UI_Shop::RebuildColumn() {
    LayOutColumn();
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(_RebuildNextFrame());
    }
}

void UI_Shop::LayOutColumn() {
    if (!contentSizeFitter) {
        return;
    }
    // The layout group is switched on just long enough for one vertical pass, then off again so it
    // does not keep rearranging the column.
    contentSizeFitter->SetEnabled(true);
    contentSizeFitter->SetLayoutVertical();
    contentSizeFitter->SetEnabled(false);
}

engine::Routine UI_Shop::_RebuildNextFrame() {
    co_await engine::NextFrame{};
    LayOutColumn();
}

void UI_Shop::HandleUpdate() {
    InfoPopup::HandleUpdate();
    if (!gameController || !gameController->IsRunning()) {
        return;
    }
    // The tutorial renews the focus every frame. Once the step ends the lootboxes stay pinned
    // until a drag or a new opening changes the focus.
    if (KeptOnFirstBox()) {
        focus = FocusOn::Lootboxes;
    }
    if (focus != FocusOn::None) {
        PlaceAt(focus);
    }
    if (shopSectionDailyDeal) {
        shopSectionDailyDeal.context()->HandleUpdate();
    }
    if (shopSectionLootbox) {
        shopSectionLootbox.context()->HandleUpdate();
    }
    if (topUI) {
        topUI->HandleUpdate();
    }
    if (shopSectionOfferPack && timerOfferUpdate.IsDone()) {
        timerOfferUpdate.Start();
        shopSectionOfferPack->HandleUpdate();
    }
}

bool UI_Shop::BlockForTutorial() const {
    // The bar's tap ends the first step at once: a request still waiting behind another page lands in the
    // second step, whose pointer lies in the shop.
    if (ILootboxShopSection::InTutorialStep(gameController.context(),
                                            {TutorialStage::BUYLOOTBOX1, TutorialStage::BUYLOOTBOX2})) {
        return false;
    }
    return InfoPopup::BlockForTutorial();
}

// In the held tutorial step the call does nothing at all, so callers cannot assume the page is
// closed afterwards.
void UI_Shop::Close() {
    if (KeptOnFirstBox()) {
        return;
    }
    for (UI_TargetedParticles* particles : {ParticlesMediumCurrency(), ParticlesHardCurrency()}) {
        if (particles != nullptr) {
            particles->FreezeTarget();
        }
    }
    InfoPopup::Close();
}

// Skips the tutorial check in Close by going to the base class directly. The tutorial steps and
// pointers are ended first, so they do not outlast the page they belong to.
void UI_Shop::ForceClose() {
    if (gameController && gameController->tutorialController) {
        TutorialController& tutorial = *gameController->tutorialController;
        tutorial.EndBuyLootbox3();
        tutorial.EndSwitchTower1();
        tutorial.EndABSwitch1();
        tutorial.EndAASwitch1();
    }
    if (UI_Tutorial* pointers = TutorialFocus()) {
        pointers->EndAll();
    }
    InfoPopup::ForceClose();
}

void UI_Shop::OnPurchase(IAP_Pack& pack) {
    UI_TargetedParticles* particles = ParticlesHardCurrency();
    // Integer division drops the remainder: 50 gems give 2 particles, and 19 give 0, in which case
    // none are fired. The refresh is scheduled either way.
    const int count = pack.amount / GemsPerParticle;
    if (particles != nullptr && count > 0) {
        const engine::Transform& from = pack.button ? pack.button->transform() : pack.transform();
        particles->Fire(from.position(), TargetHardCurrency(), count);
    }
    ScheduleRefresh();
}

void UI_Shop::OnPurchase(MediumCurrencyShopOption& /*option*/) {
    ScheduleRefresh();
}

void UI_Shop::ScheduleRefresh() {
    Invoke(RefreshName, delayPremiumCurrencyGain);
}

engine::Transform* UI_Shop::LootboxTarget() const {
    return shopSectionLootbox ? shopSectionLootbox.context()->TargetBeginnerBoxBuy() : nullptr;
}

engine::Transform* UI_Shop::ExitButtonTarget() const {
    return topUI ? topUI->TargetExit() : nullptr;
}

engine::Transform* UI_Shop::LootboxSection() const {
    return shopSectionLootbox ? &shopSectionLootbox.context()->transform() : nullptr;
}

// The focus is cleared before the rectangles are checked, since HandleUpdate would otherwise pull
// the column back to the pinned section on the next frame.
void UI_Shop::OnScroll(engine::Vector2 delta) {
    if (KeptOnFirstBox()) {
        return;
    }
    focus = FocusOn::None;
    if (!content || !premiumSpaceOffset) {
        return;
    }
    const engine::Canvas* drawnOn = engine::Canvas::Find(gameObject());
    // Drag distances are divided by the canvas scale to get column units: 30 at a scale of 2 moves
    // it 15. No canvas, or a scale of zero, counts as 1.
    const float scale = drawnOn != nullptr && drawnOn->scaleFactor() > 0.0f ? drawnOn->scaleFactor() : 1.0f;
    // A column 2400 high in a 1600 view can move from 0 to 800. One shorter than the view has no
    // room and stays at 0.
    const float room = std::max(0.0f, content->rect().height - premiumSpaceOffset->rect().height);
    const float y = std::clamp(content->anchoredPosition().y + delta.y / scale, 0.0f, room);
    content->SetAnchoredPosition(engine::Vector2(0.0f, y));
}

// Covers the second buying step alone, while BlockForTutorial also lets the first one through.
// Close, OnScroll and HandleUpdate all depend on this answer.
bool UI_Shop::KeptOnFirstBox() const {
    return ILootboxShopSection::InTutorialStep(gameController.context(), {TutorialStage::BUYLOOTBOX2});
}

engine::Transform* UI_Shop::SectionOf(FocusOn section) const {
    switch (section) {
    case FocusOn::Lootboxes:
        return LootboxSection();
    case FocusOn::MediumCurrency:
        return shopSectionMediumCurrency ? &shopSectionMediumCurrency->transform() : nullptr;
    case FocusOn::Gems:
        return shopSectionGems ? &shopSectionGems->transform() : nullptr;
    case FocusOn::None:
        break;
    }
    return nullptr;
}

// Sections lie at negative y below the column's origin, so the sign is flipped: a section at -500
// puts the column at 500. An absent section or column leaves the position unchanged.
void UI_Shop::PlaceAt(FocusOn section) {
    if (const engine::Transform* target = SectionOf(section); target != nullptr && content) {
        content->SetAnchoredPosition(engine::Vector2(0.0f, -target->localPosition().y));
    }
}

} // namespace vyr
