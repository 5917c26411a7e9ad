/*
 * Builds the store's widgets in code, with positions given as fractions of the parent. Furnish
 * fills the resident pages straight away, while the four popups are only registered as prefabs
 * whose parts are laid out when an instance is made. The helpers build on one another: Area makes
 * the rectangle, TextLabel puts text on it, and ButtonAt and the section builders combine the two.
 * Widgets that change later are stored in fields of their page or section component.
 */
#include "app/StoreScreens.h"

#include "app/BottomGUIController.h"
#include "app/InfoPagesScript.h"
#include "app/UIResourced.h"
#include "economy/GemCurrencyShopSection.h"
#include "economy/IAP_Pack.h"
#include "economy/MediumCurrencyShopOption.h"
#include "economy/MediumCurrencyShopSection.h"
#include "economy/PremiumCurrencyPopUp.h"
#include "economy/RetreivedConsumablesUIScript.h"
#include "economy/UI_InstantBuy.h"
#include "economy/UI_MediumCurrency.h"
#include "economy/UI_QuickShop.h"
#include "economy/UI_Shop.h"
#include "economy/UI_ShopButton.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/RuntimeAnimatorController.h"
#include "engine/Text.h"
#include "engine/VerticalLayoutGroup.h"
#include "game/ExclamationMarker.h"
#include "game/LazyScreens.h"
#include "game/UIStyle.h"
#include "lib/SetTextUI.h"

#include <string>

namespace vyr {

namespace {

// Makes a child that covers a fraction of its parent: min and max are the anchors, and with a size
// delta of zero the rectangle is exactly the span between them. From {0.1, 0.2} to {0.9, 0.3} it
// takes 80% of the width and 10% of the height. Values below 0 or above 1 reach outside the
// parent, which the flair and the added-coins label rely on.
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

SetTextUI& Label(engine::Transform& parent, const std::string& name, engine::Vector2 min, engine::Vector2 max,
                 const std::string& text, int size) {
    engine::RectTransform& rect = Area(parent, name, min, max);
    return StoreScreens::TextLabel(rect, text, size);
}

// A label of a page: in the palette's ink, on the page's light ground (the others sit on buttons).
SetTextUI& PageLabel(engine::Transform& parent, const std::string& name, engine::Vector2 min,
                     engine::Vector2 max, const std::string& text, int size) {
    SetTextUI& label = Label(parent, name, min, max, text, size);
    // TextLabel has already linked textUI, so it can be used at once.
    label.textUI->SetColor(UIStyle::Current().palette.ink);
    return label;
}

// Puts the image and the button on the same object, the image being both the background and the
// graphic the button drives. With empty text no label is made, which leaves the face free for
// callers that add their own.
engine::Button& ButtonAt(engine::Transform& parent, const std::string& name, engine::Vector2 min,
                         engine::Vector2 max, const std::string& text) {
    engine::RectTransform& rect = Area(parent, name, min, max);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(UIStyle::Current().palette.button);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = image;
    if (!text.empty()) {
        Label(rect.transform(), "Label", {0.0f, 0.0f}, {1.0f, 1.0f}, text, 40);
    }
    return button;
}

// Pack buttons laid out in rows of three; named without a buy word, so the automatic player never
// presses one.
void AddSection(GemCurrencyShopSection& section, int packs) {
    // Rounds up to whole rows: 6 packs give 8 / 3 = 2 rows, 3 packs give 5 / 3 = 1, and 7 would
    // give 3.
    const int rows = (packs + 2) / 3;
    // A bought pack says so over the packs, with the gems it gave; the page's gem balance shows the change.
    engine::RectTransform& bought = Area(section.transform(), "Bought", {0.1f, 0.97f}, {0.9f, 1.12f});
    bought.gameObject().AddComponent<engine::Image>().SetColor(UIStyle::Current().palette.accept);
    SetTextUI& boughtText = Label(bought, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}, "", 40);
    // Hidden until the onPurchase listener below has a text to show.
    bought.gameObject().SetActive(false);
    for (int i = 0; i < packs; ++i) {
        // Vertical anchors grow upwards, so rows are counted down from the top to put the first
        // packs there. With 6 packs, i = 4 gives column 1 and row 2 - 1 - 1 = 0, the bottom one: x
        // from 0.353 to 0.647 and y from 0.04 to 0.46, margins taken off.
        const float column = static_cast<float>(i % 3);
        const float row = static_cast<float>(rows - 1 - i / 3);
        const float height = 1.0f / static_cast<float>(rows);
        engine::Button& button =
            ButtonAt(section.transform(), "GemPack" + std::to_string(i + 1),
                     {column / 3.0f + 0.02f, row * height + 0.04f},
                     {(column + 1.0f) / 3.0f - 0.02f, (row + 1.0f) * height - 0.04f}, "");
        auto& pack = button.gameObject().AddComponent<IAP_Pack>();
        pack.button = button;
        // ButtonAt put this image on the same object, so the lookup finds it.
        pack.buttonImage = button.gameObject().GetComponent<engine::Image>();
        pack.graphic = Area(button.transform(), "Picture", {0.3f, 0.55f}, {0.7f, 0.95f})
                           .gameObject()
                           .AddComponent<engine::Image>();
        // "12000 gems" fits a third of the page on one line.
        pack.setAmount = Label(button.transform(), "Amount", {0.0f, 0.3f}, {1.0f, 0.55f}, "", 36);
        pack.setAmount->stringFormat = "{0} gems";
        // The listener outlives this loop, so it holds Refs and tests them when the purchase comes
        // in; if one is empty, nothing is shown. The amount is also read at that moment, not when
        // the button is built.
        pack.onPurchase.AddListener([shown = engine::Ref<engine::GameObject>(bought.gameObject()),
                                     text = engine::Ref<SetTextCore>(boughtText),
                                     self = engine::Ref<IAP_Pack>(pack)] {
            if (shown && text && self) {
                text->SetTextNoFormat("Bought: +" + std::to_string(self->amount) + " gems");
                shown->SetActive(true);
            }
        });
        pack.setPrice = Label(button.transform(), "Price", {0.0f, 0.02f}, {1.0f, 0.3f}, "", 40);
        // The section gets the pack only once its widgets are set.
        section.buyGems.emplace_back(pack);
    }
}

// The three medium-currency packs side by side, each with its gain over its gem price; named without a
// buy word, so the automatic player never spends gems on one.
void AddSection(MediumCurrencyShopSection& section) {
    constexpr MediumCurrencyPackType types[] = {MediumCurrencyPackType::Small, MediumCurrencyPackType::Medium,
                                                MediumCurrencyPackType::Large};
    // One third of the width per option, less a margin of 0.02 on both sides: i = 1 spans 0.353 to
    // 0.647. The order of types is the order from left to right.
    for (int i = 0; i < 3; ++i) {
        const float column = static_cast<float>(i);
        engine::Button& button =
            ButtonAt(section.transform(), "CoinPack" + std::to_string(i + 1), {column / 3.0f + 0.02f, 0.06f},
                     {(column + 1.0f) / 3.0f - 0.02f, 0.94f}, "");
        auto& option = button.gameObject().AddComponent<MediumCurrencyShopOption>();
        option.button = button;
        option.packType = types[i];
        option.mediumCurrencyGainText =
            Label(button.transform(), "Gain", {0.0f, 0.5f}, {1.0f, 0.95f}, "", 44);
        option.mediumCurrencyGainText->stringFormat = "{0} coins";
        option.premiumCurrencyCostText =
            Label(button.transform(), "Price", {0.0f, 0.05f}, {1.0f, 0.5f}, "", 40);
        option.premiumCurrencyCostText->stringFormat = "{0} gems";
        section.options.emplace_back(option);
    }
}

// A section of the shop's column: its full width at a fixed height, hung from the top of the column so
// the column's layout stacks it.
engine::RectTransform& ColumnSection(engine::RectTransform& section, float height) {
    // With both anchors on one point the size delta is the absolute size, which undoes the stretch
    // given by Area. The pivot at the top centre makes the section extend downwards from that
    // point.
    section.SetAnchorMin({0.5f, 1.0f});
    section.SetAnchorMax({0.5f, 1.0f});
    section.SetPivot({0.5f, 1.0f});
    section.SetSizeDelta({StoreScreens::ColumnWidth, height});
    return section;
}

// Every section of the column at the column's width, stacked by the column's layout.
void StackColumn(UI_Shop& shop) {
    // Needs shop.content to be set; Furnish tests it before calling.
    engine::RectTransform& column = *shop.content;
    for (int i = 0; i < column.childCount(); ++i) {
        if (auto* section = dynamic_cast<engine::RectTransform*>(column.GetChild(i))) {
            // The height is read before ColumnSection moves the anchors, because a height that
            // came from stretching would be lost afterwards. Sections that were already given a
            // fixed height simply keep it.
            ColumnSection(*section, section->rect().height);
        }
    }
    auto& layout = column.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 20.0f;
    layout.fitHeight = true;
    // Lays the column out once by hand and then switches the component off, so the sections stay
    // where this pass put them. The two sections added by Furnish take 300 + 20 + 620 = 940 units
    // with the spacing between them. A section added later is not placed by this pass.
    layout.SetLayoutVertical();
    layout.SetEnabled(false);
    shop.contentSizeFitter = layout;
}

// The shop button's free-box marker and flair, and the medium-currency amount it shows when awarded.
void FurnishShopButton(UI_ShopButton& button) {
    engine::Transform& root = button.transform();
    // Reaches 5% of the button's size beyond each edge, so that a rim of glow shows around it.
    engine::GameObject& flair = Area(root, "Flair", {-0.05f, -0.05f}, {1.05f, 1.05f}).gameObject();
    auto& glow = flair.AddComponent<engine::Image>();
    glow.SetColor(engine::Color(1.0f, 0.85f, 0.2f, 0.35f));
    // Left out of hit testing, so the glow does not widen the area that takes taps.
    glow.raycastTarget = false;
    // Siblings are drawn in order, so first place keeps the glow behind the button's label.
    flair.transform().SetAsFirstSibling();
    button.flair = flair;
    engine::GameObject& marker = Area(root, "Marker", {0.82f, 0.7f}, {0.98f, 0.98f}).gameObject();
    auto& markerImage = marker.AddComponent<engine::Image>();
    markerImage.SetColor(engine::Color(0.9f, 0.15f, 0.15f, 1.0f));
    markerImage.raycastTarget = false;
    auto& state = marker.AddComponent<ExclamationMarker>();
    state.ShowWhileOn(markerImage);
    button.marker = state;
    // Sits on top of the button: y from 1.0 to 1.6 is a strip 60% of the button's height, just
    // above its upper edge.
    engine::GameObject& added = Area(root, "CoinsAdded", {0.0f, 1.0f}, {1.0f, 1.6f}).gameObject();
    // A controller made in code with a single state, which is also the default. The trigger is
    // declared through UI_ShopButton::ShowTrigger, so the name here follows the button's own if
    // that is ever changed.
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->name = "ShopButtonCoins";
    controller->AddParameter(UI_ShopButton::ShowTrigger, engine::AnimatorControllerParameterType::Trigger);
    controller->AddState({"Shown", {"Idle", 1.0f, true, {}}, 1.0f});
    controller->defaultState = "Shown";
    auto& animator = added.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    button.animMediumCurrency = animator;
    button.setMediumCurrencyAmount = Label(added.transform(), "Amount", {0.0f, 0.0f}, {1.0f, 1.0f}, "", 40);
    // Switched off last, once the animator and the label are in place; it shows when something
    // activates it.
    added.SetActive(false);
}

// Lays out the instant-buy page. RegisterPanelPopup calls it as its last step, when the page
// already has its animator and close delay. The two levels share a row split between 0.45 and
// 0.55, and the cards and coins below follow the same split so that they line up.
void AddInstantBuy(UI_InstantBuy& page) {
    engine::Transform& root = page.transform();
    PageLabel(root, "Title", {0.1f, 0.82f}, {0.9f, 0.92f}, "Upgrade now", 52);
    page.gemsText = PageLabel(root, "Gems", {0.1f, 0.72f}, {0.9f, 0.8f}, "", 44);
    page.towerImage =
        Area(root, "Tower", {0.35f, 0.5f}, {0.65f, 0.7f}).gameObject().AddComponent<engine::Image>();
    page.oldLevelText = PageLabel(root, "OldLevel", {0.1f, 0.42f}, {0.45f, 0.5f}, "", 44);
    page.newLevelText = PageLabel(root, "NewLevel", {0.55f, 0.42f}, {0.9f, 0.5f}, "", 44);
    page.cardsRemainingText = PageLabel(root, "Cards", {0.1f, 0.34f}, {0.45f, 0.42f}, "", 40);
    page.brushRemainingText = PageLabel(root, "Coins", {0.55f, 0.34f}, {0.9f, 0.42f}, "", 40);
    // Made without text, because the cost label takes the whole face instead.
    engine::Button& buy = ButtonAt(root, "Upgrade", {0.3f, 0.2f}, {0.7f, 0.32f}, "");
    page.gemsCostText = Label(buy.transform(), "Cost", {0.0f, 0.0f}, {1.0f, 1.0f}, "", 44);
    buy.onClick.AddListener(&page, &UI_InstantBuy::TryBuyWithGems);
    // The cast makes the object's type match the class that ClickClose is taken from.
    ButtonAt(root, "Close", {0.3f, 0.06f}, {0.7f, 0.16f}, "Close")
        .onClick.AddListener(static_cast<InfoPopup*>(&page), &InfoPopup::ClickClose);
}

// Registers a prefab under the path; the page is built by the callback, not by this call. The
// callback owns the parts function and a share of the controller, so both stay alive until then.
// Page has to be named by the caller, since it cannot be deduced from a lambda, and it must have
// the fields animator, closeDelay and hiddenWhileWaiting.
template <class Page>
void RegisterPopup(const char* path, const std::shared_ptr<const engine::RuntimeAnimatorController>& animator,
                   float closeLength, std::function<void(Page&)> parts) {
    engine::Resources::RegisterPrefab(
        path, {path,
               [animator, closeLength, parts = std::move(parts)](engine::GameObject& root) {
                   // A panel over the middle of the screen, as the resident popups are laid out.
                   engine::RectTransform& rect = *engine::RectTransform::Of(root);
                   rect.SetAnchorMin({0.0f, 0.0f});
                   rect.SetAnchorMax({1.0f, 1.0f});
                   // With the anchors on the parent's corners, a negative delta is taken off the
                   // parent's size: a parent of 1080 by 1920 would give a panel of 960 by 1220.
                   rect.SetSizeDelta({-120.0f, -700.0f});
                   auto& page = root.AddComponent<Page>();
                   auto& background = root.AddComponent<engine::Image>();
                   background.SetColor(UIStyle::Current().palette.page);
                   auto& pageAnimator = root.AddComponent<engine::Animator>();
                   pageAnimator.SetRuntimeAnimatorController(animator);
                   page.animator = pageAnimator;
                   page.closeDelay = closeLength;
                   // Queued behind another page (the coins page behind the collection, where the card
                   // upgrade tutorial asks for it) it waits out of sight and lets taps through: shown over
                   // the collection it covered the collection's close button, so neither could close.
                   page.hiddenWhileWaiting = root.AddComponent<engine::CanvasGroup>();
                   // Runs last, so the parts can count on the page's fields above being set.
                   parts(page);
               },
               [] { return std::make_unique<engine::RectTransform>(); }});
}

// A popup on a panel over the middle of the screen, its parts laid out inside the panel.
template <class Page>
void RegisterPanelPopup(const char* path,
                        const std::shared_ptr<const engine::RuntimeAnimatorController>& animator,
                        float closeLength, std::function<void(Page&)> parts) {
    engine::Prefab prefab{path, [animator, closeLength, parts = std::move(parts)](engine::GameObject& root) {
                              engine::RectTransform& rect = *engine::RectTransform::Of(root);
                              // The anchors alone set the size: 88% of the parent's width and 60%
                              // of its height. This panel scales with its parent, where the one in
                              // RegisterPopup is smaller by a fixed amount.
                              rect.SetAnchorMin({0.06f, 0.2f});
                              rect.SetAnchorMax({0.94f, 0.8f});
                              rect.SetSizeDelta({0.0f, 0.0f});
                              auto& page = root.AddComponent<Page>();
                              root.AddComponent<engine::Image>().SetColor(UIStyle::Current().palette.page);
                              auto& pageAnimator = root.AddComponent<engine::Animator>();
                              pageAnimator.SetRuntimeAnimatorController(animator);
                              page.animator = pageAnimator;
                              page.closeDelay = closeLength;
                              parts(page);
                          }};
    // The builder above dereferences RectTransform::Of(root), so the root has to be made with a
    // RectTransform.
    prefab.makeTransform = [] { return std::make_unique<engine::RectTransform>(); };
    engine::Resources::RegisterPrefab(path, std::move(prefab));
}

} // namespace

// Adds the store's parts to pages that already exist. The shop, the quick shop and the holder of
// the lazy screens must be set in pages before the call; one that is missing is passed over
// without an error. closeLength becomes the closeDelay of the four popups. A second call would add
// a second set of widgets.
void StoreScreens::Furnish(InfoPagesScript& pages, BottomGUIController& bottom,
                           const std::shared_ptr<const engine::RuntimeAnimatorController>& pageAnimator,
                           float closeLength) {
    engine::Button& shopButton =
        ButtonAt(bottom.transform(), "ShopButton", {0.02f, 0.1f}, {0.22f, 0.9f}, "Shop");
    shopButton.onClick.AddListener(&bottom, &BottomGUIController::OpenPremiumCurrencyShop);
    bottom.shopButton = shopButton.gameObject().AddComponent<UI_ShopButton>();
    FurnishShopButton(*bottom.shopButton);

    if (UI_Shop* shop = pages.premiumCurrencyShopUI.get()) {
        // Without a content column the sections hang from the shop itself, and StackColumn, which
        // needs the column, is skipped.
        engine::Transform& column = shop->content ? shop->content->transform() : shop->transform();
        auto& medium = ColumnSection(Area(column, "MediumCurrency", {0.0f, 0.0f}, {1.0f, 1.0f}), 300.0f)
                           .gameObject()
                           .AddComponent<MediumCurrencyShopSection>();
        AddSection(medium);
        shop->shopSectionMediumCurrency = medium;
        // Created after the medium-currency section, so it comes later in the child order that the
        // stacking follows.
        auto& gems = ColumnSection(Area(column, "Gems", {0.0f, 0.0f}, {1.0f, 1.0f}), ShopGemsHeight)
                         .gameObject()
                         .AddComponent<GemCurrencyShopSection>();
        AddSection(gems, ShopPacks);
        shop->shopSectionGems = gems;
        // Comes after both sections, because stacking handles only the children present at that
        // moment.
        if (shop->content) {
            StackColumn(*shop);
        }
    }
    if (UI_QuickShop* quick = pages.getGems.get()) {
        auto& section = Area(quick->transform(), "Gems", {0.04f, 0.08f}, {0.96f, 0.34f})
                            .gameObject()
                            .AddComponent<GemCurrencyShopSection>();
        // Three packs fill a single row, so 26% of the page's height is enough here.
        AddSection(section, QuickShopPacks);
        quick->shopSectionGems = section;
        auto& medium = Area(quick->transform(), "MediumCurrency", {0.04f, 0.36f}, {0.96f, 0.5f})
                           .gameObject()
                           .AddComponent<MediumCurrencyShopSection>();
        AddSection(medium);
        // Built in full but kept off; the quick shop holds it in a field, through which it can be
        // switched on.
        medium.gameObject().SetActive(false);
        quick->sectionMediumCurrency = medium;
    }

    RegisterPopup<PremiumCurrencyPopUp>(
        PremiumInfoTemplate, pageAnimator, closeLength, [](PremiumCurrencyPopUp& page) {
            engine::Transform& root = page.transform();
            PageLabel(root, "Title", {0.1f, 0.7f}, {0.9f, 0.85f}, "Gems unlocked", 60);
            PageLabel(root, "Info", {0.1f, 0.45f}, {0.9f, 0.7f}, "Here are your first free gems", 48);
            engine::Button& ok = ButtonAt(root, "OK", {0.3f, 0.2f}, {0.7f, 0.35f}, "OK");
            // Goes through the page's own ReceivePremiumUnlock, where the OK button of the
            // retrieved-purchases popup calls ClickClose directly. Replacing it with ClickClose
            // would skip that step.
            ok.onClick.AddListener(&page, &PremiumCurrencyPopUp::ReceivePremiumUnlock);
            page.okButton = ok;
        });
    RegisterPopup<RetreivedConsumablesUIScript>(
        RetrievedTemplate, pageAnimator, closeLength, [](RetreivedConsumablesUIScript& page) {
            engine::Transform& root = page.transform();
            PageLabel(root, "Title", {0.1f, 0.65f}, {0.9f, 0.85f}, "Purchases restored", 60);
            page.setGemsAmount = PageLabel(root, "Gems", {0.1f, 0.5f}, {0.9f, 0.62f}, "", 48);
            page.setMediumAmount = PageLabel(root, "Medium", {0.1f, 0.38f}, {0.9f, 0.5f}, "", 48);
            ButtonAt(root, "OK", {0.3f, 0.15f}, {0.7f, 0.3f}, "OK")
                .onClick.AddListener(static_cast<InfoPopup*>(&page), &InfoPopup::ClickClose);
        });
    RegisterPopup<UI_MediumCurrency>(
        MediumCurrencyTemplate, pageAnimator, closeLength, [](UI_MediumCurrency& page) {
            engine::Transform& root = page.transform();
            PageLabel(root, "Title", {0.1f, 0.7f}, {0.9f, 0.85f}, "Coins", 60);
            PageLabel(root, "Info", {0.1f, 0.45f}, {0.9f, 0.7f}, "Coins upgrade your cards", 48);
            engine::Button& next = ButtonAt(root, "Continue", {0.3f, 0.2f}, {0.7f, 0.35f}, "Continue");
            // The Ref is tested at the click, so the listener does nothing once it is empty.
            next.onClick.AddListener([self = engine::Ref<UI_MediumCurrency>(page)] {
                if (self) {
                    self->Close();
                }
            });
            page.continueButton = next;
        });
    RegisterPanelPopup<UI_InstantBuy>(InstantBuyTemplate, pageAnimator, closeLength, AddInstantBuy);
    // The loaders name their popups by template path, so the paths must be the ones registered
    // above. The medium-currency and instant-buy popups are registered too but get no loader here.
    if (UIResourced* screens = pages.uIResourced.get()) {
        screens->SetLoader(
            LazyScreens::PremiumInfo,
            std::make_unique<UIResourced::LazyPopup<PremiumCurrencyPopUp>>(PremiumInfoTemplate));
        screens->SetLoader(
            LazyScreens::RetrievedIAP,
            std::make_unique<UIResourced::LazyPopup<RetreivedConsumablesUIScript>>(RetrievedTemplate));
    }
}

// Puts the text and its setter on the rectangle's own object and links them, so callers change the
// text through the setter. The rectangle should not carry a text already. As the text ignores
// raycasts, a label that covers a whole button leaves the tap to the button.
SetTextUI& StoreScreens::TextLabel(engine::RectTransform& rect, const std::string& text, int size) {
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = size;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    auto& setter = rect.gameObject().AddComponent<SetTextUI>();
    setter.textUI = label;
    setter.showOnSet = false;
    return setter;
}

} // namespace vyr
