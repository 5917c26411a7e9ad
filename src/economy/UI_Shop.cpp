#include "economy/UI_Shop.h"

#include "app/GameController.h"
#include "app/UI_InfoTop.h"
#include "cards/DailyDealShopSection.h"
#include "cards/LootboxShopSection.h"
#include "economy/GemCurrencyShopSection.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "lib/UIDragHandler.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

namespace vyr {

void UI_Shop::OnInitialize() {
    InfoPopup::OnInitialize();
    if (dragHandler && !scrollHooked_) {
        dragHandler->onDrag.AddListener([this](engine::Vector2 delta) { OnScroll(delta); });
        scrollHooked_ = true;
    }
    if (shopSectionDailyDeal) {
        shopSectionDailyDeal->Initialize(*this);
    }
    if (shopSectionLootbox) {
        shopSectionLootbox->Initialize(*this, this);
    }
    if (shopSectionGems) {
        shopSectionGems->Initialize(static_cast<IHandleIAP_Pack&>(*this));
    }
    if (topUI) {
        topUI->Initialize(*this);
    }
}

engine::Transform* UI_Shop::TargetHardCurrency() const {
    return topUI ? &topUI->transform() : nullptr;
}

void UI_Shop::RequestPage() {
    focus = FocusOn::None;
    InfoPopup::RequestPage();
}

void UI_Shop::ShowModal(bool hideUI, FocusOn focusMode) {
    focus = focusMode;
    InfoPopup::ShowModal(hideUI);
}

void UI_Shop::CantAfford(CurrencyType currencyType) {
    if (currencyType == CurrencyType::Hard) {
        scrolledTo = FocusOn::Gems;
    } else if (currencyType == CurrencyType::Medium) {
        scrolledTo = FocusOn::MediumCurrency;
    }
}

void UI_Shop::OpenPage() {
    InfoPopup::OpenPage();
    PremiumCurrencyController* premium = gameController ? gameController->premium.get() : nullptr;
    if (premium != nullptr) {
        premium->UpdateDailyDealUI(false);
    }
    UpdateShopData();
    if (content) {
        content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    if (focus == FocusOn::None && premium != nullptr && premium->CanReceiveFreeLootbox()) {
        focus = FocusOn::Lootboxes;
    }
}

void UI_Shop::UpdateShopData() {
    if (!IsRequestedOrVisible()) {
        return;
    }
    if (premiumSpaceOffset && topUI) {
        premiumSpaceOffset->SetOffsetMax(topUI->GetPremiumSpace());
    }
    if (shopSectionGems) {
        shopSectionGems->UpdatePacks();
    }
}

void UI_Shop::HandleUpdate() {
    InfoPopup::HandleUpdate();
    if (!gameController || !gameController->IsRunning()) {
        return;
    }
    if (KeptOnFirstBox()) {
        focus = FocusOn::Lootboxes;
    }
    if (engine::Transform* section = focus != FocusOn::None ? FocusedSection() : nullptr;
        section && content) {
        content->SetAnchoredPosition(engine::Vector2(0.0f, -section->localPosition().y));
    }
    if (shopSectionDailyDeal) {
        shopSectionDailyDeal->HandleUpdate();
    }
    if (shopSectionLootbox) {
        shopSectionLootbox->HandleUpdate();
    }
    if (topUI) {
        topUI->HandleUpdate();
    }
}

void UI_Shop::Close() {
    if (KeptOnFirstBox()) {
        return;
    }
    InfoPopup::Close();
}

engine::Transform* UI_Shop::LootboxTarget() const {
    return shopSectionLootbox ? shopSectionLootbox->TargetBeginnerBoxBuy() : nullptr;
}

engine::Transform* UI_Shop::ExitButtonTarget() const {
    return topUI ? topUI->TargetExit() : nullptr;
}

void UI_Shop::OnScroll(engine::Vector2 delta) {
    if (KeptOnFirstBox()) {
        return;
    }
    focus = FocusOn::None;
    if (!content || !premiumSpaceOffset) {
        return;
    }
    const engine::Canvas* drawnOn = engine::Canvas::Find(gameObject());
    const float scale = drawnOn != nullptr && drawnOn->scaleFactor() > 0.0f ? drawnOn->scaleFactor() : 1.0f;
    const float room = std::max(0.0f, content->rect().height - premiumSpaceOffset->rect().height);
    const float y = std::clamp(content->anchoredPosition().y + delta.y / scale, 0.0f, room);
    content->SetAnchoredPosition(engine::Vector2(0.0f, y));
}

bool UI_Shop::KeptOnFirstBox() const {
    return LootboxShopSection::InTutorialStep(gameController.get(), {TutorialStage::BUYLOOTBOX2});
}

engine::Transform* UI_Shop::FocusedSection() const {
    if (focus == FocusOn::Lootboxes && shopSectionLootbox) {
        return &shopSectionLootbox->transform();
    }
    if (focus == FocusOn::Gems && shopSectionGems) {
        return &shopSectionGems->transform();
    }
    return nullptr;
}

} // namespace vyr
