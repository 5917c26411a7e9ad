/*
 * Opens a popup for a price the player cannot meet and keeps three figures current: price, balance
 * and shortfall. ShowModal stores the currency and price that the later steps read. Each purchase
 * callback then compares the bought currency with the required one: a match may close the popup,
 * anything else just refreshes the figures. Available and UpdateNeedCount read the balance afresh
 * on each call, so nothing here caches it. Close hands control back to the caller through a
 * callback that is used up once run.
 */
#include "economy/UI_QuickShop.h"

#include "economy/GemCurrencyShopSection.h"
#include "economy/IAP_Pack.h"
#include "economy/MediumCurrencyController.h"
#include "economy/MediumCurrencyShopSection.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "game/IGameController.h"
#include "game/UI_TargetedParticles.h"
#include "lib/SetTextCore.h"
#include "platform/RichText.h"
#include "services/AudioController.h"

#include <utility>

namespace vyr {

namespace {

// Tolerates an unassigned label, so UpdateNeedCount can write its three figures without checking
// each one.
void Write(const engine::Ref<SetTextCore>& text, const BigValue& value) {
    if (text) {
        text->SetTextNoFormat(value.ToString());
    }
}

} // namespace

engine::Transform* UI_QuickShop::TargetMediumCurrency() const {
    return topUI ? topUI->TargetCurrencyMedium() : nullptr;
}

engine::Transform* UI_QuickShop::TargetHardCurrency() const {
    return topUI ? topUI->TargetCurrencyHard() : nullptr;
}

// The gem section is initialized before it is given its set of packs. The casts pick this page's
// purchase-handler interface, through which OnPurchase is reached.
void UI_QuickShop::OnInitialize() {
    InfoPopup::OnInitialize();
    if (topUI) {
        topUI->Initialize(*this);
    }
    if (shopSectionGems) {
        shopSectionGems->Initialize(static_cast<IHandleIAP_Pack&>(*this));
        shopSectionGems->InitializeSet(showThese);
    }
    if (sectionMediumCurrency) {
        sectionMediumCurrency->Initialize(static_cast<IHandleIAP_Pack&>(*this));
    }
}

// A new call replaces any close callback still pending without running it. Everything that is not
// Medium gets the hard-currency theme and icon.
void UI_QuickShop::ShowModal(CurrencyType type, const BigValue& amount, std::function<void()> closeCallback,
                             bool showBackground) {
    onClose = std::move(closeCallback);
    const bool medium = type == CurrencyType::Medium;
    if (topUI) {
        topUI->ShowMediumCurrency(medium);
    }
    if (sectionMediumCurrency) {
        sectionMediumCurrency->gameObject().SetActive(medium);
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
    // Both values must be stored before UpdateNeedCount, because Available picks the balance by
    // requiredType and the shortfall is counted from required.
    requiredType = type;
    required = amount;
    UpdateNeedCount();
    if (shopSectionGems) {
        shopSectionGems->UpdatePacks();
    }
    if (window) {
        StartCoroutine(_UpdateLayout(window.get()));
    }
}

void UI_QuickShop::ApplyTheme(const Theme& theme) {
    if (bannerBackground) {
        bannerBackground->SetColor(theme.bannerColor);
    }
    // A theme without a font material leaves the title's current material in place.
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

// Without a game controller or the matching currency controller the balance counts as zero, so the
// whole price then shows as missing.
BigValue UI_QuickShop::Available() const {
    if (!gameController) {
        return BigValue();
    }
    if (requiredType == CurrencyType::Medium) {
        const MediumCurrencyController* medium = gameController->mediumCurrency.get();
        return medium != nullptr ? medium->MediumCurrency() : BigValue();
    }
    const PremiumCurrencyController* premium = gameController->premium.get();
    return premium != nullptr ? premium->Balance() : BigValue();
}

void UI_QuickShop::UpdateNeedCount() {
    const BigValue available = Available();
    Write(setRequiredAmount, required);
    Write(setAvailableAmount, available);
    // A price already covered shows nothing missing rather than a negative amount.
    const BigValue missing = required - available;
    // With a price of 120 and a balance of 50 this writes 70; with a balance of 200 the difference
    // is -80 and 0 is written.
    Write(setMissingAmount, missing > BigValue() ? missing : BigValue());
}

void UI_QuickShop::OnPurchase(IAP_Pack& pack) {
    // The particle count is the pack's full gem amount, so a pack without gems fires none. They
    // start at the pack's button, or at the pack itself if it has no button.
    if (UI_TargetedParticles* particles = ParticlesHardCurrency(); particles != nullptr && pack.amount > 0) {
        const engine::Transform& from = pack.button ? pack.button->transform() : pack.transform();
        particles->Fire(from.position(), TargetHardCurrency(), pack.amount);
    }
    // Gems close the popup only when the price is in gems. Under a medium-currency price they
    // change neither the figures' currency nor the reason for staying open.
    if (requiredType == CurrencyType::Hard) {
        CloseIfCovered();
    } else {
        UpdateNeedCount();
    }
}

void UI_QuickShop::OnPurchase(MediumCurrencyShopOption& /*option*/) {
    if (requiredType == CurrencyType::Medium) {
        CloseIfCovered();
    } else {
        UpdateNeedCount();
    }
}

// The visibility test keeps a purchase that completes after the popup has gone from closing it
// again. A balance exactly equal to the price counts as covered.
void UI_QuickShop::CloseIfCovered() {
    UpdateNeedCount();
    if (IsRequestedOrVisible() && Available() >= required) {
        Close();
    }
}

void UI_QuickShop::OpenPage() {
    InfoPopup::OpenPage();
    // However it is opened, its packs show their amounts and prices.
    if (shopSectionGems) {
        shopSectionGems->UpdatePacks();
    }
    if (const AudioController* audio = audioController()) {
        audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
    }
}

// A refused close returns before anything changes, so the callback stays pending for a later
// attempt.
void UI_QuickShop::Close() {
    if (!AllowedToClose()) {
        return;
    }
    for (UI_TargetedParticles* particles : {ParticlesMediumCurrency(), ParticlesHardCurrency()}) {
        if (particles != nullptr) {
            particles->FreezeTarget();
        }
    }
    InfoPopup::Close();
    if (onClose) {
        // The member is emptied before the call, so the callback can open this popup again with a
        // new callback without having it wiped or run twice.
        std::function<void()> callback = std::exchange(onClose, nullptr);
        callback();
    }
}

} // namespace vyr
