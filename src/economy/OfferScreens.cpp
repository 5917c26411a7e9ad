/*
 * Builds the kickstart popup in code and registers it for lazy loading. Furnish registers a card
 * template for each of five kinds, then the page prefab, and finally gives the lazy screen a
 * loader for that page's path. When the page is built, it adds its title, card row, pools, buttons
 * and header, and each pool instantiates its card template by path. The card templates therefore
 * have to be registered before a page is created. Small helpers place rectangles, labels and
 * buttons by their centre relative to the parent's centre.
 */
#include "economy/OfferScreens.h"

#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/LazyScreens.h"
#include "app/UIResourced.h"
#include "app/UI_InfoTop.h"
#include "economy/KickstartOffer.h"
#include "economy/KickstartOfferController.h"
#include "economy/KickstartOfferUIController.h"
#include "economy/KickstartUIController.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "lib/EnumNames.h"
#include "lib/SetTextUI.h"
#include "meta/BoosterSectionReward.h"

#include <string>
#include <utility>

namespace vyr {

namespace {

// Channels run from 0 to 1; the panel is slightly see-through at 0.97, the others are opaque.
constexpr engine::Color PanelColour{0.15f, 0.18f, 0.3f, 0.97f};
constexpr engine::Color CardColour{0.24f, 0.3f, 0.5f, 1.0f};
constexpr engine::Color AcceptColour{0.2f, 0.6f, 0.3f, 1.0f};
constexpr engine::Color DeclineColour{0.55f, 0.2f, 0.2f, 1.0f};

// A rectangle by its centre from the parent's centre and its size.
engine::RectTransform& Place(engine::Transform& parent, const std::string& name, engine::Vector2 centre,
                             engine::Vector2 size) {
    engine::RectTransform& rect = *engine::RectTransform::Of(engine::RectTransform::Create(name, &parent));
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return rect;
}

SetTextUI& Label(engine::Transform& parent, const std::string& name, engine::Vector2 centre,
                 engine::Vector2 size, const std::string& text, int fontSize) {
    // The text component and its setter sit on the same object. The setter is returned because
    // callers keep it as the handle for later text changes.
    engine::RectTransform& rect = Place(parent, name, centre, size);
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // The label ignores pointer hits, so one lying over a button does not take its clicks.
    label.raycastTarget = false;
    auto& setter = rect.gameObject().AddComponent<SetTextUI>();
    setter.textUI = label;
    setter.showOnSet = false;
    return setter;
}

engine::Button& ButtonAt(engine::Transform& parent, const std::string& name, engine::Vector2 centre,
                         engine::Vector2 size, const std::string& text, engine::Color colour) {
    // The image gives the button its colour and is its target graphic. The caller adds the click
    // listener to the returned button.
    engine::RectTransform& rect = Place(parent, name, centre, size);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(colour);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = image;
    // The label is a child of the same size, centred on the button.
    Label(rect, "Label", {0.0f, 0.0f}, size, text, 44);
    return button;
}

// A lazily loaded page on a panel over the middle of the screen.
template <class Page>
void RegisterPopup(const char* path, const std::shared_ptr<const engine::RuntimeAnimatorController>& animator,
                   float closeLength, engine::Vector2 size, std::function<void(Page&)> parts) {
    // The builder outlives this call, so it captures the animator, sizes and part function by
    // value rather than by reference.
    engine::Prefab prefab{path,
                          [animator, closeLength, size, parts = std::move(parts)](engine::GameObject& root) {
                              engine::RectTransform& rect = *engine::RectTransform::Of(root);
                              rect.SetSizeDelta(size);
                              root.AddComponent<engine::Image>().SetColor(PanelColour);
                              auto& page = root.AddComponent<Page>();
                              auto& pageAnimator = root.AddComponent<engine::Animator>();
                              pageAnimator.SetRuntimeAnimatorController(animator);
                              page.animator = pageAnimator;
                              page.closeDelay = closeLength;
                              // Runs last, so the part function receives a page that already has
                              // its animator and close delay.
                              parts(page);
                          }};
    // The root needs a RectTransform, because the builder sets its size through one.
    prefab.makeTransform = [] { return std::make_unique<engine::RectTransform>(); };
    engine::Resources::RegisterPrefab(path, std::move(prefab));
}

// What a card of the kind gives, as its title.
const char* CardTitle(KickstartType type) {
    // NONE and values outside the enum fall through to an empty title.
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

// The card row takes its height from this size, and its width is chosen to fit these cards.
constexpr engine::Vector2 CardSize{360.0f, 300.0f};

// One card template per kind: its title and its value, which the card's text event writes.
void RegisterCard(KickstartType type) {
    // AddPool forms the same path to find the template, so the two expressions have to change
    // together.
    const std::string path = std::string(OfferScreens::KickstartCardTemplate) + "/" + EnumNameOrNumber(type);
    engine::Prefab prefab{
        path, [type](engine::GameObject& root) {
            engine::RectTransform::Of(root)->SetSizeDelta(CardSize);
            root.AddComponent<engine::Image>().SetColor(CardColour);
            auto& card = root.AddComponent<KickstartOffer>();
            card.type = type;
            Label(root.transform(), "Title", {0.0f, 70.0f}, {340.0f, 80.0f}, CardTitle(type), 40);
            engine::Ref<SetTextCore> value =
                Label(root.transform(), "Value", {0.0f, -50.0f}, {340.0f, 80.0f}, "", 44);
            // The listener holds a reference and tests it, so a text event that arrives without
            // its label is ignored.
            card.onChangeText.AddListener([value](const std::string& text) {
                if (value) {
                    value->SetTextNoFormat(text);
                }
            });
        }};
    prefab.makeTransform = [] { return std::make_unique<engine::RectTransform>(); };
    engine::Resources::RegisterPrefab(path, std::move(prefab));
}

// A pool of the kind's cards beside the card area, its template hidden under it.
engine::Ref<KickstartOfferController> AddPool(engine::Transform& page, KickstartType type) {
    // The holder is a child of the page and not of the card row, so the row's layout does not give
    // it or its template any space.
    engine::GameObject& holder = engine::RectTransform::Create("Pool" + EnumNameOrNumber(type), &page);
    auto& pool = holder.AddComponent<KickstartOfferController>();
    const std::string path = std::string(OfferScreens::KickstartCardTemplate) + "/" + EnumNameOrNumber(type);
    engine::GameObject* card = engine::Resources::Instantiate(path, &holder.transform());
    // If the template cannot be created, the pool is still returned, but without a prefab.
    if (card != nullptr) {
        // The instance serves as the pool's pattern and is not itself a card on show.
        card->SetActive(false);
        pool.prefab = card->GetComponent<KickstartOffer>();
    }
    return pool;
}

void FurnishKickstart(KickstartUIController& page) {
    engine::Transform& root = page.transform();
    Label(root, "Title", {0.0f, 330.0f}, {860.0f, 90.0f}, "Watch a video for a kickstart", 48);
    // The width fits two cards side by side: 2 x 360 for the cards, 20 between them and 20 of
    // padding at each end make 780.
    auto& cards = Place(root, "Cards", {0.0f, 60.0f}, {780.0f, CardSize.y}).gameObject();
    auto& row = cards.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = 20.0f;
    row.spacing = 20.0f;
    auto& area = cards.AddComponent<KickstartOfferUIController>();
    // Each kind has its own pool, since a pool holds a single card template.
    area.moneyController = AddPool(root, KickstartType::MONEYBOOST);
    area.towerBoostController = AddPool(root, KickstartType::TOWERBOOST);
    area.premiumSpotController = AddPool(root, KickstartType::PREMIUMSPOT);
    area.retryGroupController = AddPool(root, KickstartType::RETRYGROUP);
    area.towersController = AddPool(root, KickstartType::TOWERS);
    page.offerController = area;
    // With centres at -200 and 200 and a width of 340, the buttons span -370 to -30 and 30 to 370,
    // which leaves 60 between them.
    engine::Button& watch =
        ButtonAt(root, "Watch", {-200.0f, -230.0f}, {340.0f, 110.0f}, "Watch", AcceptColour);
    watch.onClick.AddListener(&page, &KickstartUIController::AcceptKickstart);
    page.button = watch;
    // Has the same place and size as the watch button, so one can stand in for the other without
    // moving the layout. It starts hidden.
    engine::RectTransform& offline = Place(root, "Offline", {-200.0f, -230.0f}, {340.0f, 110.0f});
    page.OfflineButton = offline.gameObject().AddComponent<engine::Image>();
    page.OfflineButton->SetColor(engine::Color(0.35f, 0.35f, 0.4f, 1.0f));
    Label(offline, "Label", {0.0f, 0.0f}, {340.0f, 110.0f}, "No video", 40);
    offline.gameObject().SetActive(false);
    ButtonAt(root, "Decline", {200.0f, -230.0f}, {340.0f, 110.0f}, "No thanks", DeclineColour)
        .onClick.AddListener(&page, &KickstartUIController::DeclineKickstart);
    // Centred at 430 and 90 high, the header reaches up to 475, just inside the panel, whose upper
    // edge is at 490 for a height of 980.
    auto& header =
        Place(root, "InfoTop", {0.0f, 430.0f}, {900.0f, 90.0f}).gameObject().AddComponent<UI_InfoTop>();
    header.setCurrencyMedium = Label(header.transform(), "Coins", {-220.0f, 0.0f}, {300.0f, 80.0f}, "0", 40);
    header.setCurrencyHard = Label(header.transform(), "Gems", {220.0f, 0.0f}, {300.0f, 80.0f}, "0", 40);
    page.topUI = header;
    // Shown only with a tower-speed card, which permanent boosts never draw.
    auto& track = Place(root, "TowerSpeedTrack", {0.0f, -90.0f}, {780.0f, 60.0f}).gameObject();
    page.boosterSectionReward = track.AddComponent<BoosterSectionReward>();
    track.SetActive(false);
}

} // namespace

void OfferScreens::Furnish(InGameMenu& /*menu*/, InfoPagesScript& pages,
                           const std::shared_ptr<const engine::RuntimeAnimatorController>& pageAnimator,
                           float closeLength) {
    for (const KickstartType type :
         {KickstartType::MONEYBOOST, KickstartType::TOWERBOOST, KickstartType::PREMIUMSPOT,
          KickstartType::RETRYGROUP, KickstartType::TOWERS}) {
        // The cards come before the page, whose pools look them up by path when it is built.
        RegisterCard(type);
    }
    RegisterPopup<KickstartUIController>(KickstartTemplate, pageAnimator, closeLength, {1000.0f, 980.0f},
                                         FurnishKickstart);
    // Without the screen holder the templates stay registered, but no loader is set for the popup.
    if (UIResourced* screens = pages.uIResourced.get()) {
        screens->SetLoader(
            LazyScreens::Kickstart,
            std::make_unique<UIResourced::LazyPopup<KickstartUIController>>(KickstartTemplate));
    }
}

} // namespace vyr
