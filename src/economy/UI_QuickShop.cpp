#include "economy/UI_QuickShop.h"

#include "app/GameController.h"
#include "app/UI_InfoTop.h"
#include "economy/GemCurrencyShopSection.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "lib/SetTextCore.h"
#include "platform/RichText.h"
#include "services/AudioController.h"

#include <utility>

namespace vyr {

namespace {

void Write(const engine::Ref<SetTextCore>& text, const BigValue& value) {
    if (text) {
        text->SetTextNoFormat(value.ToString());
    }
}

} // namespace

engine::Transform* UI_QuickShop::TargetHardCurrency() const {
    return topUI ? &topUI->transform() : nullptr;
}

void UI_QuickShop::OnInitialize() {
    InfoPopup::OnInitialize();
    if (topUI) {
        topUI->Initialize(*this);
    }
    if (shopSectionGems) {
        shopSectionGems->Initialize(static_cast<IHandleIAP_Pack&>(*this));
    }
}

void UI_QuickShop::ShowModal(CurrencyType type, const BigValue& amount, std::function<void()> closeCallback,
                             bool showBackground) {
    onClose = std::move(closeCallback);
    const bool medium = type == CurrencyType::Medium;
    if (topUI) {
        topUI->ShowMediumCurrency(medium);
    }
    ApplyTheme(medium ? themeMedium : themeHard);
    if (needMediumIcon) {
        needMediumIcon->SetActive(medium);
    }
    if (needHardIcon) {
        needHardIcon->SetActive(!medium);
    }
    InfoPopup::ShowModal(true);
    if (background) {
        background->SetActive(showBackground);
    }
    requiredType = type;
    required = amount;
    UpdateNeedCount();
}

void UI_QuickShop::ApplyTheme(const Theme& theme) {
    if (bannerBackground) {
        bannerBackground->SetColor(theme.bannerColor);
    }
    if (bannerTitle && theme.bannerFontMaterial) {
        bannerTitle->fontSharedMaterial = theme.bannerFontMaterial;
    }
    if (windowBackground) {
        windowBackground->SetColor(theme.windowColor);
    }
    if (textBuyMore) {
        textBuyMore->SetColor(theme.buyMoreColor);
    }
    for (const engine::Ref<engine::Graphic>& label : textsYouNeed) {
        if (label) {
            label->SetColor(theme.requiredTextColor);
        }
    }
}

void UI_QuickShop::UpdateNeedCount() {
    const PremiumCurrencyController* premium = gameController ? gameController->premium.get() : nullptr;
    const BigValue available = premium != nullptr ? premium->Balance() : BigValue();
    Write(setRequiredAmount, required);
    Write(setAvailableAmount, available);
    // A requirement already covered shows nothing missing rather than a negative amount.
    const BigValue missing = required - available;
    Write(setMissingAmount, missing > BigValue() ? missing : BigValue());
}

void UI_QuickShop::OpenPage() {
    InfoPopup::OpenPage();
    if (const AudioController* audio = audioController()) {
        audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
    }
}

void UI_QuickShop::Close() {
    if (!AllowedToClose()) {
        return;
    }
    InfoPopup::Close();
    if (onClose) {
        std::function<void()> callback = std::exchange(onClose, nullptr);
        callback();
    }
}

} // namespace vyr
