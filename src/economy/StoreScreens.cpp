/*
 * Builds the store's UI in code instead of loading authored scenes. Small helpers place
 * rectangles, labels and buttons by anchors, and Furnish combines them into the shop button, the
 * gem sections and three popup prefabs. The sections are created at once, while a popup's content
 * is built by a callback stored with its prefab. Two of the templates are then tied to screen
 * loaders, so their prefabs are registered first.
 */
#include "economy/StoreScreens.h"

#include "app/BottomGUIController.h"
#include "app/InfoPagesScript.h"
#include "app/LazyScreens.h"
#include "app/RetreivedConsumablesUIScript.h"
#include "app/UIResourced.h"
#include "economy/GemCurrencyShopSection.h"
#include "economy/IAP_Pack.h"
#include "economy/PremiumCurrencyPopUp.h"
#include "economy/UI_MediumCurrency.h"
#include "economy/UI_QuickShop.h"
#include "economy/UI_Shop.h"
#include "economy/UI_ShopButton.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "lib/SetTextUI.h"

#include <string>

namespace vyr {

namespace {

// Places a child by anchors given as fractions of the parent. With no size delta it fills exactly
// that share: {0.02, 0.1} to {0.22, 0.9} covers 20% of the width and 80% of the height, whatever
// the parent's size.
engine::RectTransform& Area(engine::Transform& parent, const std::string& name, engine::Vector2 min,
                            engine::Vector2 max) {
    engine::GameObject& object = engine::RectTransform::Create(name, &parent);
    engine::RectTransform& rect = *engine::RectTransform::Of(object);
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f}); // made at the parent's pivot, which need not be its centre
    return rect;
}

// A section under the column's others, as wide as the column less a margin; the column grows by its
// height.
engine::RectTransform& ColumnSection(engine::RectTransform& column, const std::string& name, float height) {
    // The column's height so far is where the new section starts. A column 1000 high that gets a
    // section of 620 places it at -1000 and ends up 1620 high. Sections therefore stack in the
    // order of the calls.
    const float top = column.sizeDelta().y;
    engine::RectTransform& rect = Area(column, name, {0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // The anchors span the full width, so -80 leaves 40 units free on each side of the centred
    // pivot.
    rect.SetSizeDelta({-80.0f, height});
    rect.SetAnchoredPosition({0.0f, -top});
    column.SetSizeDelta({column.sizeDelta().x, top + height});
    return rect;
}

SetTextUI& Label(engine::Transform& parent, const std::string& name, engine::Vector2 min, engine::Vector2 max,
                 const std::string& text, int size) {
    engine::RectTransform& rect = Area(parent, name, min, max);
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = size;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // Labels lie over buttons; as raycast targets they would catch the press in the button's
    // place.
    label.raycastTarget = false;
    auto& setter = rect.gameObject().AddComponent<SetTextUI>();
    setter.textUI = label;
    // Setting a text does not have to show the label by default;
    // RetreivedConsumablesUIScript::Setup turns this on for its own two.
    setter.showOnSet = false;
    return setter;
}

engine::Button& ButtonAt(engine::Transform& parent, const std::string& name, engine::Vector2 min,
                         engine::Vector2 max, const std::string& text) {
    engine::RectTransform& rect = Area(parent, name, min, max);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(engine::Color(0.25f, 0.45f, 0.85f, 1.0f));
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = image;
    // Pack buttons pass an empty text, since they bring their own amount and price labels.
    if (!text.empty()) {
        Label(rect.transform(), "Label", {0.0f, 0.0f}, {1.0f, 1.0f}, text, 40);
    }
    return button;
}

// Pack buttons laid out in rows of three; named without a buy word, so the automatic player never
// presses one.
void AddSection(GemCurrencyShopSection& section, int packs) {
    // Rounds up, so a part-filled row still counts: 3 packs need one row, 4 or 6 need two.
    const int rows = (packs + 2) / 3;
    for (int i = 0; i < packs; ++i) {
        const float column = static_cast<float>(i % 3);
        // Anchors count from the bottom, so the first packs get the highest row: of 6 packs, the
        // first three lie in row 1 and the last three in row 0.
        const float row = static_cast<float>(rows - 1 - i / 3);
        const float height = 1.0f / static_cast<float>(rows);
        // The fifth of 6 packs (i = 4) has column 1, row 0 and height 0.5, so with the margins it
        // spans about 0.353 to 0.647 across and 0.04 to 0.46 up.
        engine::Button& button =
            ButtonAt(section.transform(), "GemPack" + std::to_string(i + 1),
                     {column / 3.0f + 0.02f, row * height + 0.04f},
                     {(column + 1.0f) / 3.0f - 0.02f, (row + 1.0f) * height - 0.04f}, "");
        auto& pack = button.gameObject().AddComponent<IAP_Pack>();
        pack.button = button;
        pack.buttonImage = button.gameObject().GetComponent<engine::Image>();
        pack.graphic = Area(button.transform(), "Picture", {0.3f, 0.55f}, {0.7f, 0.95f})
                           .gameObject()
                           .AddComponent<engine::Image>();
        pack.setAmount = Label(button.transform(), "Amount", {0.0f, 0.3f}, {1.0f, 0.55f}, "", 44);
        pack.setPrice = Label(button.transform(), "Price", {0.0f, 0.02f}, {1.0f, 0.3f}, "", 40);
        // Added in layout order, left to right and top to bottom, so an index in buyGems matches
        // the pack's place.
        section.buyGems.emplace_back(pack);
    }
}

template <class Page>
void RegisterPopup(const char* path, const std::shared_ptr<const engine::RuntimeAnimatorController>& animator,
                   float closeLength, std::function<void(Page&)> parts) {
    // The callback outlives this call, so it holds the animator, the close length and the parts by
    // value.
    engine::Resources::RegisterPrefab(
        path, {path,
               [animator, closeLength, parts = std::move(parts)](engine::GameObject& root) {
                   // A panel over the middle of the screen, as the resident popups are laid out.
                   engine::RectTransform& rect = *engine::RectTransform::Of(root);
                   rect.SetAnchorMin({0.0f, 0.0f});
                   rect.SetAnchorMax({1.0f, 1.0f});
                   // With anchors on the full parent this makes the panel 120 units narrower and
                   // 700 shorter than it.
                   rect.SetSizeDelta({-120.0f, -700.0f});
                   auto& page = root.AddComponent<Page>();
                   auto& background = root.AddComponent<engine::Image>();
                   background.SetColor(engine::Color(0.08f, 0.1f, 0.18f, 0.95f));
                   auto& pageAnimator = root.AddComponent<engine::Animator>();
                   pageAnimator.SetRuntimeAnimatorController(animator);
                   page.animator = pageAnimator;
                   page.closeDelay = closeLength;
                   // Runs last, when the page already has its background, animator and close
                   // delay, and adds the content that differs between popups.
                   parts(page);
               },
               [] { return std::make_unique<engine::RectTransform>(); }});
}

} // namespace

// Each call adds another shop button and new sections, so it is meant for one run per scene. A
// shop, quick shop or screen holder that is missing is skipped, and the rest is still built.
void StoreScreens::Furnish(InfoPagesScript& pages, BottomGUIController& bottom,
                           const std::shared_ptr<const engine::RuntimeAnimatorController>& pageAnimator,
                           float closeLength) {
    engine::Button& shopButton =
        ButtonAt(bottom.transform(), "ShopButton", {0.02f, 0.1f}, {0.22f, 0.9f}, "Shop");
    shopButton.onClick.AddListener(&bottom, &BottomGUIController::OpenPremiumCurrencyShop);
    bottom.shopButton = shopButton.gameObject().AddComponent<UI_ShopButton>();

    if (UI_Shop* shop = pages.premiumCurrencyShopUI.get(); shop != nullptr && shop->content) {
        // This lengthens the shop's column, so sections added earlier stay above the gems.
        auto& section = ColumnSection(*shop->content, "Gems", ShopGemsHeight)
                            .gameObject()
                            .AddComponent<GemCurrencyShopSection>();
        AddSection(section, ShopPacks);
        shop->shopSectionGems = section;
    }
    if (UI_QuickShop* quick = pages.getGems.get()) {
        // The quick shop has no growing column, so its section takes a fixed band of the panel,
        // from 8% to 34% of the height.
        auto& section = Area(quick->transform(), "Gems", {0.04f, 0.08f}, {0.96f, 0.34f})
                            .gameObject()
                            .AddComponent<GemCurrencyShopSection>();
        AddSection(section, QuickShopPacks);
        quick->shopSectionGems = section;
    }

    RegisterPopup<
        PremiumCurrencyPopUp>(PremiumInfoTemplate, pageAnimator, closeLength, [](PremiumCurrencyPopUp& page) {
        engine::Transform& root = page.transform();
        Label(root, "Info", {0.1f, 0.5f}, {0.9f, 0.8f}, "Gems unlocked: here are your first free gems", 48);
        engine::Button& ok = ButtonAt(root, "OK", {0.3f, 0.2f}, {0.7f, 0.35f}, "OK");
        ok.onClick.AddListener(&page, &PremiumCurrencyPopUp::ReceivePremiumUnlock);
        page.okButton = ok;
    });
    RegisterPopup<RetreivedConsumablesUIScript>(
        RetrievedTemplate, pageAnimator, closeLength, [](RetreivedConsumablesUIScript& page) {
            engine::Transform& root = page.transform();
            Label(root, "Info", {0.1f, 0.65f}, {0.9f, 0.85f}, "Purchases restored", 52);
            // Starts empty; Setup writes the amount later.
            page.setGemsAmount = Label(root, "Gems", {0.1f, 0.5f}, {0.9f, 0.62f}, "", 48);
            page.setMediumAmount = Label(root, "Medium", {0.1f, 0.38f}, {0.9f, 0.5f}, "", 48);
            ButtonAt(root, "OK", {0.3f, 0.15f}, {0.7f, 0.3f}, "OK")
                .onClick.AddListener(static_cast<InfoPopup*>(&page), &InfoPopup::ClickClose);
        });
    RegisterPopup<UI_MediumCurrency>(
        MediumCurrencyTemplate, pageAnimator, closeLength, [](UI_MediumCurrency& page) {
            engine::Transform& root = page.transform();
            Label(root, "Info", {0.1f, 0.5f}, {0.9f, 0.8f}, "Coins upgrade your cards", 48);
            engine::Button& next = ButtonAt(root, "Continue", {0.3f, 0.2f}, {0.7f, 0.35f}, "Continue");
            // The listener holds a Ref and tests it on each press, so a press after the page is
            // gone does nothing.
            next.onClick.AddListener([self = engine::Ref<UI_MediumCurrency>(page)] {
                if (self) {
                    self->Close();
                }
            });
            page.continueButton = next;
        });
    // The loaders use the same template paths as the registrations above; a path changed in only
    // one place would no longer find its prefab.
    if (UIResourced* screens = pages.uIResourced.get()) {
        screens->SetLoader(
            LazyScreens::PremiumInfo,
            std::make_unique<UIResourced::LazyPopup<PremiumCurrencyPopUp>>(PremiumInfoTemplate));
        screens->SetLoader(
            LazyScreens::RetrievedIAP,
            std::make_unique<UIResourced::LazyPopup<RetreivedConsumablesUIScript>>(RetrievedTemplate));
    }
}

} // namespace vyr
