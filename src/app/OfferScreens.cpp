#include "app/OfferScreens.h"

#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/StoreScreens.h"
#include "app/UIResourced.h"
#include "app/UI_InfoTop.h"
#include "economy/KickstartOffer.h"
#include "economy/KickstartOfferController.h"
#include "economy/KickstartOfferUIController.h"
#include "economy/KickstartUIController.h"
#include "economy/OfferPackSection.h"
#include "economy/PackOffer.h"
#include "economy/QuickPackOffer.h"
#include "economy/StarterPackButton.h"
#include "economy/UI_OfferPart.h"
#include "economy/UI_Shop.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "game/IInfoScript.h"
#include "game/LazyScreens.h"
#include "game/UIStyle.h"
#include "lib/EnumNames.h"
#include "lib/SetTextUI.h"
#include "meta/BoosterSectionReward.h"
#include "services/SetTextI2.h"

#include <string>
#include <utility>

namespace vyr {

namespace {

// The pages' palette: opaque light pages and panels in dark ink, buttons in light ink.
const UIStyle::Palette& Colours() {
    return UIStyle::Current().palette;
}
const UIStyle::TypeScale& Sizes() {
    return UIStyle::Current().typeScale;
}

// A rectangle by its centre from the parent's centre and its size.
engine::RectTransform& Place(engine::Transform& parent, const std::string& name, engine::Vector2 centre,
                             engine::Vector2 size) {
    engine::RectTransform& rect = *engine::RectTransform::Of(engine::RectTransform::Create(name, &parent));
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return rect;
}

// A label in the ink given, in the page's dark ink unless it sits on a button.
SetTextUI& Label(engine::Transform& parent, const std::string& name, engine::Vector2 centre,
                 engine::Vector2 size, const std::string& text, int fontSize,
                 const engine::Color& ink = Colours().ink) {
    engine::RectTransform& rect = Place(parent, name, centre, size);
    SetTextUI& label = StoreScreens::TextLabel(rect, text, UIStyle::AtLeastMinimum(fontSize));
    label.textUI->SetColor(ink);
    return label;
}

engine::Button& ButtonAt(engine::Transform& parent, const std::string& name, engine::Vector2 centre,
                         engine::Vector2 size, const std::string& text, engine::Color colour) {
    engine::RectTransform& rect = Place(parent, name, centre, size);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(colour);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = image;
    Label(rect, "Label", {0.0f, 0.0f}, size, text, Sizes().body, Colours().lightInk);
    return button;
}

// A lazily loaded page on a panel over the middle of the screen.
template <class Page>
void RegisterPopup(const char* path, const std::shared_ptr<const engine::RuntimeAnimatorController>& animator,
                   float closeLength, engine::Vector2 size, std::function<void(Page&)> parts) {
    engine::Prefab prefab{path,
                          [animator, closeLength, size, parts = std::move(parts)](engine::GameObject& root) {
                              engine::RectTransform& rect = *engine::RectTransform::Of(root);
                              rect.SetSizeDelta(size);
                              root.AddComponent<engine::Image>().SetColor(Colours().page);
                              auto& page = root.AddComponent<Page>();
                              auto& pageAnimator = root.AddComponent<engine::Animator>();
                              pageAnimator.SetRuntimeAnimatorController(animator);
                              page.animator = pageAnimator;
                              page.closeDelay = closeLength;
                              // Queued behind the tutorial or another page it waits out of sight, and
                              // lets taps through to the game.
                              page.hiddenWhileWaiting = root.AddComponent<engine::CanvasGroup>();
                              parts(page);
                          }};
    prefab.makeTransform = [] { return std::make_unique<engine::RectTransform>(); };
    engine::Resources::RegisterPrefab(path, std::move(prefab));
}

// What a card of the kind gives, as its title.
const char* CardTitle(KickstartType type) {
    switch (type) {
    case KickstartType::MONEYBOOST:
        return "Money";
    case KickstartType::TOWERBOOST:
        return "Tower speed";
    case KickstartType::PREMIUMSPOT:
        return "Premium spot";
    case KickstartType::RETRYGROUP:
        return "Retry the waves";
    case KickstartType::TOWERS:
        return "Towers";
    case KickstartType::NONE:
        break;
    }
    return "";
}

// A card's value with what it counts: the money with its sign, the towers as a count.
std::string CardValue(KickstartType type, const std::string& value) {
    switch (type) {
    case KickstartType::MONEYBOOST:
        return "$ " + value;
    case KickstartType::TOWERS:
        return value + (value == "1" ? " tower" : " towers");
    default:
        return value;
    }
}

constexpr engine::Vector2 CardSize{360.0f, 300.0f};

// One card template per kind: its title and its value, which the card's text event writes.
void RegisterCard(KickstartType type) {
    const std::string path = std::string(OfferScreens::KickstartCardTemplate) + "/" + EnumNameOrNumber(type);
    engine::Prefab prefab{
        path, [type](engine::GameObject& root) {
            engine::RectTransform::Of(root)->SetSizeDelta(CardSize);
            root.AddComponent<engine::Image>().SetColor(Colours().panel);
            auto& card = root.AddComponent<KickstartOffer>();
            card.type = type;
            Label(root.transform(), "Title", {0.0f, 70.0f}, {340.0f, 80.0f}, CardTitle(type), 40);
            engine::Ref<SetTextCore> value =
                Label(root.transform(), "Value", {0.0f, -50.0f}, {340.0f, 80.0f}, "", 44);
            card.onChangeText.AddListener([value, type](const std::string& text) {
                if (value) {
                    value->SetTextNoFormat(CardValue(type, text));
                }
            });
        }};
    prefab.makeTransform = [] { return std::make_unique<engine::RectTransform>(); };
    engine::Resources::RegisterPrefab(path, std::move(prefab));
}

// A pool of the kind's cards beside the card area, its template hidden under it.
engine::Ref<KickstartOfferController> AddPool(engine::Transform& page, KickstartType type) {
    engine::GameObject& holder = engine::RectTransform::Create("Pool" + EnumNameOrNumber(type), &page);
    auto& pool = holder.AddComponent<KickstartOfferController>();
    const std::string path = std::string(OfferScreens::KickstartCardTemplate) + "/" + EnumNameOrNumber(type);
    engine::GameObject* card = engine::Resources::Instantiate(path, &holder.transform());
    if (card != nullptr) {
        card->SetActive(false);
        pool.prefab = card->GetComponent<KickstartOffer>();
    }
    return pool;
}

void FurnishKickstart(KickstartUIController& page) {
    engine::Transform& root = page.transform();
    Label(root, "Title", {0.0f, 330.0f}, {860.0f, 90.0f}, "Watch a video for a kickstart", 48);
    auto& cards = Place(root, "Cards", {0.0f, 60.0f}, {780.0f, CardSize.y}).gameObject();
    auto& row = cards.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = 20.0f;
    row.spacing = 20.0f;
    auto& area = cards.AddComponent<KickstartOfferUIController>();
    area.moneyController = AddPool(root, KickstartType::MONEYBOOST);
    area.towerBoostController = AddPool(root, KickstartType::TOWERBOOST);
    area.premiumSpotController = AddPool(root, KickstartType::PREMIUMSPOT);
    area.retryGroupController = AddPool(root, KickstartType::RETRYGROUP);
    area.towersController = AddPool(root, KickstartType::TOWERS);
    page.offerController = area;
    engine::Button& watch =
        ButtonAt(root, "Watch", {-200.0f, -230.0f}, {340.0f, 110.0f}, "Watch", Colours().accept);
    watch.onClick.AddListener(&page, &KickstartUIController::AcceptKickstart);
    page.button = watch;
    engine::RectTransform& offline = Place(root, "Offline", {-200.0f, -230.0f}, {340.0f, 110.0f});
    page.OfflineButton = offline.gameObject().AddComponent<engine::Image>();
    page.OfflineButton->SetColor(Colours().disabled);
    Label(offline, "Label", {0.0f, 0.0f}, {340.0f, 110.0f}, "No video", Sizes().body, Colours().lightInk);
    offline.gameObject().SetActive(false);
    ButtonAt(root, "Decline", {200.0f, -230.0f}, {340.0f, 110.0f}, "No thanks", Colours().decline)
        .onClick.AddListener(&page, &KickstartUIController::DeclineKickstart);
    auto& header =
        Place(root, "InfoTop", {0.0f, 430.0f}, {900.0f, 90.0f}).gameObject().AddComponent<UI_InfoTop>();
    header.setCurrencyMedium = Label(header.transform(), "Coins", {-220.0f, 0.0f}, {400.0f, 80.0f}, "0", 40);
    header.setCurrencyMedium->stringFormat = "Coins: {0}";
    header.setCurrencyHard = Label(header.transform(), "Gems", {220.0f, 0.0f}, {400.0f, 80.0f}, "0", 40);
    header.setCurrencyHard->stringFormat = "Gems: {0}";
    page.topUI = header;
    // Shown only with a tower-speed card, which permanent boosts never draw.
    auto& track = Place(root, "TowerSpeedTrack", {0.0f, -90.0f}, {780.0f, 60.0f}).gameObject();
    page.boosterSectionReward = track.AddComponent<BoosterSectionReward>();
    track.SetActive(false);
}

// One part of the offer: its picture area, its amounts, its rarity banner and its sticker.
engine::Ref<UI_OfferPart> AddPart(engine::Transform& parent, const char* name, float x) {
    engine::RectTransform& rect = Place(parent, name, {x, 0.0f}, {300.0f, 220.0f});
    auto& part = rect.gameObject().AddComponent<UI_OfferPart>();
    part.background = rect.gameObject().AddComponent<engine::Image>();
    // The theme recolours it: its labels stay in the dark ink, which reads on the themes' light colours.
    part.background->SetColor(Colours().panel);
    part.contentParent = Place(rect, "Content", {0.0f, 22.0f}, {270.0f, 150.0f});
    part.setGemAmount = Label(rect, "Gems", {0.0f, -84.0f}, {280.0f, 48.0f}, "", Sizes().body);
    part.setMediumAmount = Label(rect, "Coins", {0.0f, -84.0f}, {280.0f, 48.0f}, "", Sizes().body);
    part.setLootboxName = Label(rect, "Box", {0.0f, -84.0f}, {280.0f, 48.0f}, "", Sizes().body);
    // Hidden with the others while the part is set up, shown again by its name.
    part.setLootboxName->showOnSet = true;
    // Plain labels draw no inline currency sprite: the amount names its currency.
    part.formatGems = "{0} gems";
    part.formatMedium = "{0} coins";
    // The box's best cards, across the part's top: the part sets its height.
    engine::RectTransform& banner = Place(rect, "Rarity", {0.0f, 0.0f}, {0.0f, 60.0f});
    banner.SetAnchorMin({0.0f, 1.0f});
    banner.SetAnchorMax({1.0f, 1.0f});
    banner.SetPivot({0.5f, 1.0f});
    banner.SetAnchoredPosition({0.0f, -6.0f});
    part.rectRarityBanner = banner;
    engine::RectTransform& bannerText = Place(banner, "Text", {0.0f, 0.0f}, {0.0f, 0.0f});
    bannerText.SetAnchorMin({0.0f, 0.0f});
    bannerText.SetAnchorMax({1.0f, 1.0f});
    auto& rarity = bannerText.gameObject().AddComponent<engine::Text>();
    rarity.fontSize = Sizes().small;
    rarity.alignment = engine::TextAnchor::MiddleCenter;
    rarity.raycastTarget = false;
    rarity.SetColor(Colours().ink);
    part.setRarityBanner = bannerText.gameObject().AddComponent<SetTextI2>();
    part.setRarityBanner->textUI = rarity;
    banner.gameObject().SetActive(false);
    engine::RectTransform& sticker = Place(rect, "Sticker", {118.0f, 80.0f}, {60.0f, 56.0f});
    sticker.gameObject().AddComponent<engine::Image>().SetColor(Colours().decline);
    part.setSticker =
        Label(sticker, "Count", {0.0f, 0.0f}, {60.0f, 56.0f}, "", Sizes().small, Colours().lightInk);
    sticker.gameObject().SetActive(false);
    return part;
}

// The offer section: its title, the pack's two parts and its buy button, whose price is its label.
// The button carries the pack, so the automatic player never buys an offer.
void FurnishOfferSection(OfferPackSection& section) {
    engine::Transform& root = section.transform();
    section.offerBanner = root.gameObject().AddComponent<engine::Image>();
    section.offerBanner->SetColor(Colours().panel);
    section.textTitle = Label(root, "Title", {0.0f, 200.0f}, {800.0f, 70.0f}, "Special offer", 48).textUI;
    engine::Button& buy =
        ButtonAt(root, "OfferPack", {0.0f, -180.0f}, {380.0f, 100.0f}, "", Colours().accept);
    auto& pack = buy.gameObject().AddComponent<PackOffer>();
    pack.button = buy;
    pack.buttonImage = buy.gameObject().GetComponent<engine::Image>();
    pack.setPrice = buy.transform().Find("Label")->gameObject().GetComponent<SetTextUI>();
    // Once bought the button says so instead of asking the price again (the next offer writes its price).
    pack.onPurchase.AddListener([price = engine::Ref<SetTextCore>(pack.setPrice.get())] {
        if (price) {
            price->SetTextNoFormat("Bought \u2713");
        }
    });
    pack.partA = AddPart(root, "PartA", -170.0f);
    pack.partB = AddPart(root, "PartB", 170.0f);
    SetTextUI& ends = Label(root, "EndsIn", {0.0f, 140.0f}, {600.0f, 50.0f}, "", 32);
    pack.onChangePackTimer.AddListener([label = engine::Ref<SetTextCore>(ends)](const std::string& text) {
        if (label) {
            label->SetTextNoFormat("Ends in " + text);
        }
    });
    // A bought offer's parts are what the player gets: the title says so, and no countdown runs.
    pack.setIsPurchased.AddListener(
        [title = section.textTitle, ends = engine::Ref<engine::GameObject>(ends.gameObject())](bool bought) {
            if (title) {
                title->SetText(bought ? "You bought:" : "Special offer");
            }
            if (ends) {
                ends->SetActive(!bought);
            }
        });
    section.packOffer = pack;
}

void FurnishOffers(QuickPackOffer& page) {
    engine::Transform& root = page.transform();
    auto& section = Place(root, "Offer", {0.0f, 40.0f}, {860.0f, 480.0f}).gameObject();
    page.offerPackSection = section.AddComponent<OfferPackSection>();
    FurnishOfferSection(*page.offerPackSection);
    engine::Button& close =
        ButtonAt(root, "Close", {0.0f, -320.0f}, {300.0f, 100.0f}, "Close", Colours().decline);
    close.onClick.AddListener(static_cast<InfoPopup*>(&page), &InfoPopup::ClickClose);
    page.buttonExit = close;
}

// The in-game menu's offer button under the top bar, with the offer's countdown. It sits below the
// fight-boss button, which hangs from the bar and moves to the bar's right end on a stage's last waves.
void AddOfferButton(InGameMenu& menu) {
    engine::RectTransform& rect =
        *engine::RectTransform::Of(engine::RectTransform::Create("OfferButton", &menu.transform()));
    rect.SetAnchorMin({1.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta({220.0f, 120.0f});
    rect.SetAnchoredPosition({-20.0f, -400.0f});
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(Colours().accept);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = image;
    Label(rect, "Label", {0.0f, 22.0f}, {210.0f, 50.0f}, "Offer", 36);
    SetTextUI& countdown = Label(rect, "Countdown", {0.0f, -28.0f}, {210.0f, 46.0f}, "", 30);
    auto& offerButton = rect.gameObject().AddComponent<StarterPackButton>();
    offerButton.onChangeStarterPackTimer.AddListener(
        [label = engine::Ref<SetTextCore>(countdown)](const std::string& text) {
            if (label) {
                label->SetTextNoFormat(text);
            }
        });
    button.onClick.AddListener(&offerButton, &StarterPackButton::OpenStarterPack);
    rect.gameObject().SetActive(false);
    menu.starterPackButton = offerButton;
}

// The shop's offer section, first in its column.
void AddShopOffer(UI_Shop& shop) {
    if (!shop.content) {
        return;
    }
    engine::RectTransform& rect = Place(*shop.content, "Offer", {0.0f, 0.0f}, {920.0f, 480.0f});
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAsFirstSibling();
    auto& section = rect.gameObject().AddComponent<OfferPackSection>();
    FurnishOfferSection(section);
    rect.gameObject().SetActive(false);
    shop.shopSectionOfferPack = section;
}

} // namespace

void OfferScreens::Furnish(InGameMenu& menu, InfoPagesScript& pages,
                           const std::shared_ptr<const engine::RuntimeAnimatorController>& pageAnimator,
                           float closeLength) {
    for (const KickstartType type :
         {KickstartType::MONEYBOOST, KickstartType::TOWERBOOST, KickstartType::PREMIUMSPOT,
          KickstartType::RETRYGROUP, KickstartType::TOWERS}) {
        RegisterCard(type);
    }
    RegisterPopup<KickstartUIController>(KickstartTemplate, pageAnimator, closeLength, {1000.0f, 980.0f},
                                         FurnishKickstart);
    RegisterPopup<QuickPackOffer>(OffersTemplate, pageAnimator, closeLength, {1000.0f, 900.0f},
                                  FurnishOffers);
    AddOfferButton(menu);
    if (UI_Shop* shop = pages.premiumCurrencyShopUI.get()) {
        AddShopOffer(*shop);
    }
    if (UIResourced* screens = pages.uIResourced.get()) {
        screens->SetLoader(
            LazyScreens::Kickstart,
            std::make_unique<UIResourced::LazyPopup<KickstartUIController>>(KickstartTemplate));
        screens->SetLoader(LazyScreens::Offers,
                           std::make_unique<UIResourced::LazyPopup<QuickPackOffer>>(OffersTemplate));
    }
}

} // namespace vyr
