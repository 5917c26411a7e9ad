/*
 * Furnishes the card, shop and lootbox pages in code: it creates their named child objects, stores
 * them in the pages' fields, connects clicks to page methods, and sets places, sizes and colours.
 * CardScreens::Furnish first makes one hidden set of view templates, then furnishes the pages that
 * exist, and the pages that show cards share that set. Where a page has a LayOut function, it runs
 * after the parts were created, because it dereferences them. LootboxInfoTemplate returns a
 * template for its page, and RegisterLazyScreens registers those of the stat details and the
 * unlock popup.
 */
#include "app/CardScreens.h"

#include "app/InfoPagesScript.h"
#include "app/UIResourced.h"
#include "app/UI_InfoTop.h"
#include "cards/AllyCardUIPool.h"
#include "cards/AllyOverviewUI.h"
#include "cards/AllyScreens.h"
#include "cards/AllyUnlockUI.h"
#include "cards/CardComparisonUIController.h"
#include "cards/CardEffectsController.h"
#include "cards/CardInspectAnimScript.h"
#include "cards/CardLootboxScript.h"
#include "cards/CardOverviewUIController.h"
#include "cards/CardUIController.h"
#include "cards/CardUpgradeScreen.h"
#include "cards/CardViewPrefab.h"
#include "cards/CollectionTab.h"
#include "cards/CollectionUIController.h"
#include "cards/DailyDealCardUI.h"
#include "cards/DailyDealShopSection.h"
#include "cards/LootboxOpeningScript.h"
#include "cards/LootboxOpeningView.h"
#include "cards/LootboxShopOptionGiftBox.h"
#include "cards/LootboxShopSection.h"
#include "cards/SwitchCardUI.h"
#include "cards/UI_CardDetails.h"
#include "cards/UI_LootboxInfo.h"
#include "cards/ViewParts.h"
#include "economy/UI_Shop.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/World.h"
#include "game/AspectRatioFix.h"
#include "game/UIStyle.h"
#include "lib/SetTextUI.h"
#include "lib/SmartToggle.h"
#include "lib/UIDragHandler.h"
#include "platform/RichText.h"
#include "services/LocalizationChange.h"
#include "towers/UI_StatDetails.h"
#include "towers/UI_Statistic.h"
#include "towers/UI_UnlockPopup.h"
#include "towers/UpgradeStatistic.h"
#include "tutorial/FocusScript.h"

#include <memory>
#include <string>

namespace vyr {

namespace {

engine::GameObject& Node(engine::Component& parent, const char* name) {
    return ViewParts::Node(parent.gameObject(), name);
}

template <class T>
T& Part(engine::Component& parent, const char* name) {
    return ViewParts::Part<T>(parent.gameObject(), name);
}

// Makes the setter and its Text on one child object but sets no size, colour or place. Callers
// follow it with Ink and Place, or use FullLabel, which does all of that.
SetTextUI& Label(engine::Component& parent, const char* name) {
    auto& setter = Part<SetTextUI>(parent, name);
    setter.textUI = setter.gameObject().AddComponent<engine::Text>();
    return setter;
}

// Dereferences the result, so it relies on ViewParts::Node giving the new object a RectTransform.
engine::RectTransform& Rect(engine::Component& parent, const char* name) {
    return *engine::RectTransform::Of(Node(parent, name));
}

// Where a part sits in its parent: anchored at the parent's centre, canvas pixels.
void Place(engine::Component& part, float x, float y, float width, float height) {
    // Sets only the position and the size, not the anchors. On a part stretched by HangFromTop the
    // width given here would be added to the parent's width instead of replacing it.
    engine::RectTransform& rect = *engine::RectTransform::Of(part.gameObject());
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, height});
}

// Stretched over the parent's width, hanging from its top edge `top` pixels down.
void HangFromTop(engine::RectTransform& rect, float top, float height) {
    // Both anchors lie on the parent's top edge, from its left to its right, so a width of 0 means
    // the parent's full width. The pivot at the top makes the height grow downwards: top 20 and
    // height 90 cover the strip from 20 to 110 pixels below the edge.
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, -top});
}

// The pages are light panels: their own labels are in the palette's ink, those on buttons in its light ink.
const engine::Color& DarkInk() {
    return UIStyle::Current().palette.ink;
}
const engine::Color& LightInk() {
    return UIStyle::Current().palette.lightInk;
}
const UIStyle::TypeScale& Sizes() {
    return UIStyle::Current().typeScale;
}

void Ink(SetTextCore& label, int fontSize, engine::Color colour) {
    // A label without a Text on its own object is left alone.
    if (engine::Text* text = label.gameObject().GetComponent<engine::Text>()) {
        // The size asked for is a wish: the style raises one below its minimum, so a small number
        // passed by a caller may not be the size shown.
        text->fontSize = UIStyle::AtLeastMinimum(fontSize);
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->SetColor(colour);
        text->raycastTarget = false;
    }
}

// Reuses an Image that is already there, so a second call recolours the part instead of adding
// another one. The image is returned so that a caller can also change its other settings.
engine::Image& Backed(engine::Component& part, engine::Color colour) {
    engine::Image* image = part.gameObject().GetComponent<engine::Image>();
    if (image == nullptr) {
        image = &part.gameObject().AddComponent<engine::Image>();
    }
    image->SetColor(colour);
    return *image;
}

// The three button colours come from the current style's palette by role (accept, button and
// decline), so the shade can differ from what the function names say.
const engine::Color& ButtonGreen() {
    return UIStyle::Current().palette.accept;
}
const engine::Color& ButtonBlue() {
    return UIStyle::Current().palette.button;
}
const engine::Color& CloseRed() {
    return UIStyle::Current().palette.decline;
}

// A label over the whole of its parent, centred.
SetTextUI& FullLabel(engine::Component& parent, const char* name, const std::string& text, int fontSize,
                     const engine::Color& colour) {
    SetTextUI& label = Label(parent, name);
    // With the anchors in the parent's corners and a size delta of zero, the label follows the
    // parent's size, so it needs no numbers of its own when a button is resized.
    engine::RectTransform& rect = *engine::RectTransform::Of(label.gameObject());
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    Ink(label, fontSize, colour);
    // An empty text leaves the label unwritten, for callers that fill it later, such as the
    // chest's label.
    if (!text.empty()) {
        label.SetTextNoFormat(text);
    }
    return label;
}

// A close button: red, with the close sign on it.
void CloseSign(engine::Button& close, float x, float y) {
    // Every close sign is 90 by 90. The caller gives only the place, counted from the centre of
    // the button's parent.
    Place(close, x, y, 90.0f, 90.0f);
    Backed(close, CloseRed());
    FullLabel(close, "Sign", "\u00D7", Sizes().heading, LightInk());
}

// A full page's header: its title, the balances it spends (gems, and coins where they are spent), and
// the close sign at its right.
void FurnishHeader(UI_InfoTop& top, const char* title, bool coins) {
    SetTextUI& heading = Label(top, "Title");
    Place(heading, -40.0f, 45.0f, 760.0f, 80.0f);
    Ink(heading, Sizes().title, DarkInk());
    heading.SetTextNoFormat(title);
    top.setCurrencyHard = Label(top, "Gems");
    // With coins, the two balances stand at -220 and 220, each 420 wide, which leaves 20 pixels
    // between them. Without coins, the gems move to the middle.
    Place(*top.setCurrencyHard, coins ? -220.0f : 0.0f, -45.0f, 420.0f, 60.0f);
    Ink(*top.setCurrencyHard, Sizes().body, DarkInk());
    top.setCurrencyHard->stringFormat = "Gems: {0}";
    if (coins) {
        top.setCurrencyMedium = Label(top, "Coins");
        Place(*top.setCurrencyMedium, 220.0f, -45.0f, 420.0f, 60.0f);
        Ink(*top.setCurrencyMedium, Sizes().body, DarkInk());
        top.setCurrencyMedium->stringFormat = "Coins: {0}";
    }
    // The close button has to be made before this call. A header without one gets no sign, and the
    // rest is laid out as usual.
    if (top.buttonClose) {
        CloseSign(*top.buttonClose, 420.0f, 45.0f);
    }
}

// Two panels fit side by side in the comparison page: 460 + 20 + 460 makes 940 pixels.
constexpr float PanelWidth = 460.0f;
// Four box tiles two by two across the shop's column.
constexpr float BoxTileWidth = 450.0f;
// Two rows with a gap of 20 make 780 pixels, a sum that LayOutShop uses for the box section and
// that its fixed content height also contains.
constexpr float BoxTileHeight = 380.0f;

// Card views in rows, as many to a row as fit, rows a card's height and a gap apart.
engine::GridLayoutGroup& CardGrid(engine::Component& holder) {
    // The cell has the size of the card template, so the grid neither stretches nor shrinks a
    // card. Callers that want the grid to grow with its rows set fitHeight on the returned group.
    auto& grid = holder.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {CardViewPrefab::Width, CardViewPrefab::Height};
    grid.spacing = {20.0f, 20.0f};
    return grid;
}

// Inactive templates of the views the pages copy.
struct Templates {
    // Plain pointers that own nothing. The views belong to the hidden holder under the pages
    // object, so they stay valid as long as that object does.
    CardUIScript* card = nullptr;
    CardLootboxScript* reveal = nullptr;
    AllyCardUI* ally = nullptr;
};

Templates MakeTemplates(InfoPagesScript& pages) {
    engine::GameObject& holder = Node(pages, "CardTemplates");
    // Switched off before anything is put into it, so the templates are not shown even for a
    // moment. They stay there as patterns, and the pages work with copies.
    holder.SetActive(false);
    Templates made;
    engine::GameObject& card =
        engine::World::Current()->Instantiate(CardViewPrefab::Make(), &holder.transform());
    made.card = card.GetComponent<CardUIScript>();
    // The reveal card is a separate template with its own component, CardLootboxScript. Only the
    // lootbox opening page uses it.
    made.reveal = engine::World::Current()
                      ->Instantiate(CardViewPrefab::MakeReveal(), &holder.transform())
                      .GetComponent<CardLootboxScript>();
    auto& ally = *engine::World::Current()
                      ->Instantiate(AllyScreens::ViewTemplate(), &holder.transform())
                      .GetComponent<AllyCardUI>();
    made.ally = &ally;
    return made;
}

// Below the title and the close button a masked list: the families' grids one under the other, every row
// a card's height and a gap, so a whole number of rows fills the view.
void LayOutCollection(CollectionUIController& page) {
    // The header's height, used again for the start of the list and for the room under the header,
    // so the three move together.
    constexpr float top = 130.0f;
    constexpr float rows = 3.0f;
    Place(page.topUI.full(), 0.0f, 0.0f, 0.0f, 0.0f);
    HangFromTop(*engine::RectTransform::Of(page.topUI.full().gameObject()), 0.0f, top);
    CloseSign(*page.topUI.full().buttonClose, 420.0f, 0.0f);
    // The header asks for its height of room above the list (its ratio fix's target sits there), so the
    // list starts under the page's title.
    engine::RectTransform& room = Rect(page.topUI.full(), "Room");
    room.SetAnchorMin({0.5f, 1.0f});
    room.SetAnchorMax({0.5f, 1.0f});
    room.SetPivot({0.5f, 1.0f});
    // Puts the room at the top centre, 130 pixels down, exactly on the header's lower edge.
    room.SetAnchoredPosition({0.0f, -top});
    page.topUI.full().ratioFix = room.gameObject().AddComponent<AspectRatioFix>();
    page.topUI.full().ratioFix->target = room;
    HangFromTop(*page.tabs, 15.0f, 90.0f);
    // Must come after HangFromTop, which sets the width to the parent's full width. A size delta
    // of -600 then makes the strip 600 pixels narrower than the page.
    page.tabs->SetSizeDelta({-600.0f, 90.0f});
    for (CollectionTab* tab : {page.tabCards.get(), page.tabAlly.get()}) {
        // The tabs are 140 wide with centres at -80 and 80, so they cover -150 to -10 and 10 to
        // 150, with 20 pixels between them.
        Place(*tab, tab == page.tabCards.get() ? -80.0f : 80.0f, 0.0f, 140.0f, 80.0f);
    }
    HangFromTop(*page.premiumSpaceOffset, top, rows * (CardViewPrefab::Height + 20.0f));
    // The list scrolls under the header, which keeps its close button on top.
    page.premiumSpaceOffset->SetAsFirstSibling();
    engine::RectTransform& view = *engine::RectTransform::Of(page.scrollRect->gameObject());
    // The view is as high as the frame around it, and the mask added next cuts off the cards that
    // scroll out of it.
    HangFromTop(view, 0.0f, rows * (CardViewPrefab::Height + 20.0f));
    view.gameObject().AddComponent<engine::RectMask2D>();
    // The content is as tall as the shown tab's list, so the view scrolls over all of it.
    HangFromTop(*page.content, 0.0f, 0.0f);
    page.content->gameObject().AddComponent<engine::VerticalLayoutGroup>().fitHeight = true;
    for (engine::RectTransform* list : {page.contentCards.get(), page.contentAlly.get()}) {
        // The height starts at 0 because the layout groups work it out: each list grows with its
        // grids, and the content grows with the lists.
        HangFromTop(*list, 0.0f, 0.0f);
        list->gameObject().AddComponent<engine::VerticalLayoutGroup>().fitHeight = true;
    }
    // Gathers the utilities, the generals and the six families, so that they all get the same
    // width and the same growing card grid. A new section has to reach this list, or its cards are
    // not arranged in rows.
    std::vector<engine::RectTransform*> grids{page.utilitiesCollection.get(), page.generalsCollection.get()};
    for (const CollectionUIController::CollectionType& family : page.collections) {
        grids.push_back(family.collection.get());
        // Dark: it also tints the cover of a card not found yet, which carries a light label.
        Backed(*family.collection, {0.18f, 0.19f, 0.24f, 1.0f});
    }
    for (engine::RectTransform* grid : grids) {
        // The width is fixed at 960. The height is 0 here because fitHeight sets it from the
        // number of card rows.
        grid->SetSizeDelta({960.0f, 0.0f});
        CardGrid(*grid).fitHeight = true;
    }
}

void FurnishCollection(CollectionUIController& page, const Templates& templates) {
    page.allyScale = 1.0f;
    // Cards at their full size: their labels are at the type scale's smallest already.
    page.cardScale = 1.0f;
    // The header and its close button have to exist before LayOutCollection, which dereferences
    // both.
    page.topUI = Part<UI_InfoTop>(page, "InfoTop");
    page.topUI.full().buttonClose = Part<engine::Button>(page.topUI.full(), "Close");
    page.premiumSpaceOffset = Rect(page, "Frame");
    page.scrollRect = Part<engine::ScrollRect>(*page.premiumSpaceOffset, "Scroll");
    page.content = Rect(*page.scrollRect, "Content");
    // The scroll view moves whatever its content field names. The content being its child is not
    // enough.
    page.scrollRect->content = page.content;
    page.scrollRect->onValueChanged.AddListener(&page, &CollectionUIController::HandleScroll);
    // A drag anywhere over the cards, on a card or between them, scrolls them.
    page.content->gameObject().AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    page.content->gameObject().AddComponent<UIDragHandler>().onDrag.AddListener(
        &page, &CollectionUIController::DragScroll);
    page.contentCards = Rect(*page.content, "Cards");
    page.contentAlly = Rect(*page.content, "Allies");
    page.utilitiesCollection = Rect(*page.contentCards, "Utilities");
    // The order of the families is their order down the page, since the vertical layout stacks the
    // sections in the order they were created, after the utilities. Each object is named after its
    // family, or by its number where the value has no name.
    for (const TowerType family : {TowerType::SPLASH, TowerType::SLOW, TowerType::DOT, TowerType::STC,
                                   TowerType::AB, TowerType::AIR}) {
        engine::RectTransform& section = Rect(*page.contentCards, EnumNameOrNumber(family).c_str());
        // Added without a colour here. Backed finds this image later and tints it.
        section.gameObject().AddComponent<engine::Image>();
        page.collections.push_back({family, section});
    }
    page.generalsCollection = Rect(*page.contentAlly, "Generals");
    page.cardController = Part<CardUIController>(page, "CardPool");
    // The pools get the shared templates as their patterns, so a change to the template's look
    // reaches the collection without a change here.
    page.cardController->prefab = templates.card;
    page.allyCards = Part<AllyCardUIPool>(page, "AllyPool");
    page.allyCards->prefab = templates.ally;
    page.cardEffects = Part<CardEffectsController>(page, "CardEffects");
    page.tabs = Rect(page, "Tabs");
    // Both tabs are built by the same steps, and `which` decides the object's name, the tab's
    // value and the page field it is stored in.
    for (const CollectionTabs which : {CollectionTabs::Cards, CollectionTabs::Allies}) {
        auto& tab =
            Part<CollectionTab>(*page.tabs, which == CollectionTabs::Cards ? "TabCards" : "TabAllies");
        tab.tab = which;
        tab.canvas = tab.gameObject().AddComponent<engine::Canvas>();
        tab.tabCore = tab.gameObject().AddComponent<SmartToggle>();
        // Off like its tab: a switch left on would take the first tap for turning it off.
        tab.tabCore->SetIsOnWithoutNotify(false);
        tab.setTab = Part<engine::Image>(tab, "Picture");
        // The listener holds a reference that it can test, so a toggle that fires after the tab is
        // gone does nothing.
        engine::Ref<CollectionTab> self = tab;
        // Only switching on is passed to the tab, and switching off is ignored here.
        tab.tabCore->onValueChanged.AddListener([self](bool on) {
            if (self && on) {
                self->SetIsOn(true);
            }
        });
        (which == CollectionTabs::Cards ? page.tabCards : page.tabAlly) = tab;
    }
    // The two hands and the focus start hidden. The page keeps their components, through which
    // they can be reached and shown when a tutorial step needs them.
    engine::GameObject& hand = Node(page, "TutorialHand");
    hand.SetActive(false);
    page.tutorialHand = hand.AddComponent<engine::Animator>();
    engine::GameObject& exitHand = Node(page, "TutorialHandExit");
    exitHand.SetActive(false);
    page.tutorialHandExit = exitHand.AddComponent<engine::Animator>();
    engine::GameObject& focus = Node(page, "Focus");
    focus.SetActive(false);
    page.focus = focus.AddComponent<FocusScript>();
    // Comes last because the layout dereferences the tabs, the lists and the family sections set
    // up above.
    LayOutCollection(page);
}

// A card's details, top down: the card, what it does, its figures, the upgrade and select buttons.
void LayOutPanel(UI_CardDetails& panel) {
    // Centres the panel in its parent. The comparison page places its two panels again afterwards,
    // so this position holds only for the single-card page.
    Place(panel, 0.0f, 0.0f, PanelWidth, 1100.0f);
    Place(*panel.cardUI, 0.0f, 330.0f, CardViewPrefab::Width, CardViewPrefab::Height);
    Place(*panel.infoText, 0.0f, 120.0f, PanelWidth - 20.0f, 110.0f);
    Ink(*panel.infoText, 26, DarkInk());
    // The figures below are children of this box and are placed from its centre. The multipliers
    // at 25 end up at -5 in the panel, and the damage line at -30 ends up at -60.
    Place(panel.stats->transform(), 0.0f, -30.0f, PanelWidth - 20.0f, 120.0f);
    Place(*panel.multiplierTextCurrent, -110.0f, 25.0f, 200.0f, 40.0f);
    Place(*panel.multiplierTextNext, 110.0f, 25.0f, 200.0f, 40.0f);
    // The text covers -200 to 100 and the stats button beside it 100 to 220, so they meet without
    // overlapping. Widening either one needs the other to move.
    Place(*panel.dpsText, -50.0f, -30.0f, 300.0f, 40.0f);
    for (SetTextCore* figure :
         {panel.multiplierTextCurrent.get(), panel.multiplierTextNext.get(), panel.dpsText.get()}) {
        Ink(*figure, 26, DarkInk());
    }
    // What each figure counts: the damage multiplier now and at the next level, the damage per second.
    panel.multiplierTextCurrent->stringFormat = "Damage \u00D7{0}";
    panel.multiplierTextNext->stringFormat = "Next \u00D7{0}";
    panel.dpsText->stringFormat = "Per second: {0}";
    // The argument true also finds buttons on inactive objects, so the layout does not depend on
    // what is shown at the moment.
    for (engine::Button* button : panel.stats->GetComponentsInChildren<engine::Button>(true)) {
        Place(*button, 160.0f, -30.0f, 120.0f, 60.0f);
        Backed(*button, ButtonBlue());
        FullLabel(*button, "Label", "Stats", Sizes().minimum, LightInk());
    }
    // It says what it does, with the copies and the coins a level asks for.
    Place(*panel.upgradeButton, 0.0f, -200.0f, 420.0f, 110.0f);
    Backed(*panel.upgradeButton, ButtonGreen());
    // Two lines of 40 pixels at 25 and -25 leave a gap of 10 and fit into the button's height of
    // 110.
    Place(*panel.upgradeCardsText, 0.0f, 25.0f, 400.0f, 40.0f);
    Place(*panel.upgradeCostText, 0.0f, -25.0f, 400.0f, 40.0f);
    Ink(*panel.upgradeCardsText, 28, LightInk());
    Ink(*panel.upgradeCostText, 28, LightInk());
    // The copies and the cost are separate labels with their own formats, so the panel writes each
    // one without knowing the words around it. A cost of 50 reads "50 coins".
    panel.upgradeCardsText->stringFormat = "Upgrade: {0} cards";
    panel.upgradeCostText->stringFormat = "{0} coins";
    // Stands on the upgrade button's centre with the same height, so the panel can show one in
    // place of the other.
    Place(panel.upgradeMaxed->transform(), 0.0f, -200.0f, 320.0f, 110.0f);
    Place(*panel.selectButton, 0.0f, -340.0f, 320.0f, 90.0f);
    Backed(*panel.selectButton, ButtonBlue());
    FullLabel(*panel.selectButton, "Label", "Use this card", Sizes().small, LightInk());
}

// The DPS figure's animation: the trigger plays its upgrade once, then it rests again.
std::shared_ptr<const engine::RuntimeAnimatorController> DpsAnimation(const std::string& trigger) {
    // Builds the controller in code: a looping "Idle" state, a half-second "Upgrade" state that
    // does not loop, and one trigger parameter whose name comes from the caller.
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->name = "DPS";
    controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    controller->AddState({"Idle", {"Idle", 1.0f, true, {}}, 1.0f});
    controller->AddState({"Upgrade", {"Upgrade", 0.5f, false, {}}, 1.0f});
    controller->defaultState = "Idle";
    controller->AddTransition({"", "Upgrade", {{engine::AnimatorConditionMode::If, trigger, 0.0f}}});
    // Has no condition to wait for. The way back to rest depends on the upgrade clip having run to
    // its end, so no second trigger is needed.
    controller->AddTransition({"Upgrade", "Idle", {}, true, 1.0f});
    return controller;
}

UI_CardDetails& MakePanel(engine::Component& page, const char* name, const Templates& templates) {
    auto& panel = Part<UI_CardDetails>(page, name);
    // The panel gets its own copy of the card template, so what it shows on the card does not
    // change the template or the other panel. The copy is renamed so that it has a fixed name in
    // the tree.
    engine::Transform& view =
        engine::Object::Instantiate(templates.card->gameObject(), &panel.transform())->transform();
    view.gameObject().SetName("Card");
    panel.cardUI = view.gameObject().GetComponent<CardUIScript>();
    panel.particleSocket = Node(panel, "ParticleSocket").transform();
    panel.upgradeButton = Part<engine::Button>(panel, "Upgrade");
    panel.upgradeButton->onClick.AddListener(&panel, &UI_CardDetails::UpgradeCard);
    // The tutorial points at the upgrade button itself, so the pointer follows when the layout
    // moves the button.
    panel.tutorialUpgradeButtonTarget = panel.upgradeButton->transform();
    // Both labels are children of the button, so they move and hide together with it.
    panel.upgradeCardsText = Label(*panel.upgradeButton, "Copies");
    panel.upgradeCostText = Label(*panel.upgradeButton, "Cost");
    panel.upgradeMaxed = Node(panel, "Maxed");
    engine::GameObject& stats = Node(panel, "Stats");
    panel.stats = stats;
    panel.multiplierTextCurrent = Label(stats.transform(), "MultiplierNow");
    panel.multiplierTextNext = Label(stats.transform(), "MultiplierNext");
    panel.dpsText = Label(stats.transform(), "DPS");
    panel.dpsAnimator = panel.dpsText->gameObject().AddComponent<engine::Animator>();
    // The trigger's name is read from the panel, so the controller's parameter and the name the
    // panel holds cannot drift apart.
    panel.dpsAnimator->SetRuntimeAnimatorController(DpsAnimation(panel.dpsUpgradeTrigger));
    auto& statButton = Part<engine::Button>(stats.transform(), "StatDetails");
    statButton.onClick.AddListener(&panel, &UI_CardDetails::OnStatDetailsPressed);
    panel.infoText = Label(panel, "Info");
    panel.selectButton = Part<engine::Button>(panel, "Select");
    panel.selectButton->onClick.AddListener(&panel, &UI_CardDetails::OnSelectPressed);
    panel.upgradeParticles = Part<engine::ParticleSystem>(panel, "UpgradeParticles");
    // Has to follow the creation of the parts, because it dereferences the card, the labels, the
    // buttons and the stats box.
    LayOutPanel(panel);
    return panel;
}

// A shop box: card counts, crowns, borders and the price button (an image, as the option asks).
LootboxShopOption& MakeBoxOption(LootboxShopOption& option, const char* boxName) {
    // Prepares any kind of box option, the gift box included, up to the price button. The buy
    // click is left to the caller, because each box has its own purchase method.
    option.lootBoxName = boxName;
    option.borderNormal = Node(option, "BorderNormal");
    option.borderPremium = Node(option, "BorderPremium");
    option.cardCrown = Part<engine::Image>(option, "CardCrown");
    option.cardCountText = Label(option, "Cards");
    option.cardExtraPremium = Label(option, "ExtraCards");
    option.buyCrown = Part<engine::Image>(option, "BuyCrown");
    option.buyButton = Part<engine::Button>(option, "Buy");
    // LayOutBoxOption colours the button through targetGraphic and dereferences it, so the image
    // has to be set here.
    option.buyButton->targetGraphic = option.buyButton->gameObject().AddComponent<engine::Image>();
    option.buyText = Part<platform::RichText>(*option.buyButton, "Price");
    // LayOutBoxOption looks this child up by the name "Picture", so the name must be the same in
    // both places.
    auto& picture = Part<engine::Button>(option, "Picture");
    picture.onClick.AddListener(&option, &LootboxShopOption::OpenLootboxInfo);
    return option;
}

void FurnishLootboxSection(LootboxShopSection& section) {
    auto& gift = Part<LootboxShopOptionGiftBox>(section, "Gift");
    MakeBoxOption(gift, "Gift");
    // The take and video buttons hang under the active node and the countdown under the inactive
    // one, so switching these two nodes changes the whole state of the gift box.
    gift.optionActive = Node(gift, "Active");
    gift.optionInactive = Node(gift, "Inactive");
    gift.buttonContainerFree = Node(gift.optionActive->transform(), "Free");
    Part<engine::Button>(gift.buttonContainerFree->transform(), "Take")
        .onClick.AddListener(&section, &LootboxShopSection::OpenFreeGiftLootbox);
    gift.buttonContainerRV = Node(gift.optionActive->transform(), "Video");
    Part<engine::Button>(gift.buttonContainerRV->transform(), "Watch")
        .onClick.AddListener(&section, &LootboxShopSection::StartGiftLootboxRV);
    gift.buttonContainerRVOffline = Node(gift.optionActive->transform(), "NoVideo");
    gift.inactiveCountdownText = Label(gift.optionInactive->transform(), "Countdown");
    section.lootboxFree = gift;
    // Each row of the table names the section fields to fill, the box's name and the purchase
    // method. The paid boxes can then share one loop, and another box needs only another row.
    const struct {
        engine::Ref<LootboxShopOption>* option;
        engine::Ref<SetTextCore>* cost;
        const char* name;
        void (LootboxShopSection::*buy)();
    } boxes[] = {
        {&section.lootboxBeginner, &section.costTextBeginner, "Beginner",
         &LootboxShopSection::OpenLootboxBeginner},
        {&section.lootboxIntermediate, &section.costTextIntermediate, "Intermediate",
         &LootboxShopSection::OpenLootboxIntermediate},
        {&section.lootboxMaster, &section.costTextMaster, "Master", &LootboxShopSection::OpenLootboxMaster}};
    for (const auto& box : boxes) {
        // The same name is given to the object and to the option's lootBoxName, so changing it in
        // the table changes both.
        LootboxShopOption& option = MakeBoxOption(Part<LootboxShopOption>(section, box.name), box.name);
        option.buyButton->onClick.AddListener(&section, box.buy);
        *box.option = option;
        *box.cost = Label(*option.buyButton, "Cost");
    }
    // Only possible after the loop, which fills the option fields dereferenced here. The beginner
    // box gets no such label.
    section.specialCardsTextIntermediate = Label(*section.lootboxIntermediate, "Guaranteed");
    section.specialCardsTextMaster = Label(*section.lootboxMaster, "Guaranteed");
}

void FurnishDailyDealSection(DailyDealShopSection& section, const Templates& templates) {
    section.textSetterTime = Label(section, "Countdown");
    section.cardController = Part<CardUIController>(section, "CardPool");
    section.cardController->prefab = templates.card;
    section.newSticker = Node(section, "New");
    // Makes Deal0, Deal1 and Deal2. LayOutShop spreads the deals around index 1, so another number
    // of cards would need new positions there as well.
    for (int i = 0; i < 3; ++i) {
        auto& card = Part<DailyDealCardUI>(section, ("Deal" + std::to_string(i)).c_str());
        card.cardSpawnTransform = Node(card, "Card").transform();
        // The field named buyButton holds a plain container. The pressable button is its child, so
        // hiding the container removes the button and the price together.
        card.buyButton = Node(card, "Buy");
        auto& buy = Part<engine::Button>(card.buyButton->transform(), "Button");
        buy.onClick.AddListener(&card, &DailyDealCardUI::TriggerDailyDealPurchase);
        // The price is the buy button's label.
        card.textSetterPrice = Label(buy, "Price");
        card.soldOverlay = Node(card, "Sold");
        section.cards.emplace_back(card);
    }
}

// A box tile: its name, its picture, how many cards it holds, and its buy button with the price under them.
void LayOutBoxOption(LootboxShopOption& option, float x, float y, const char* name) {
    // Needs an option that went through MakeBoxOption: it looks for the child "Picture" and
    // dereferences the labels, the crowns and the button's graphic.
    Place(option, x, y, BoxTileWidth, BoxTileHeight);
    // The tile's background takes no touches, so a drag that starts on it can reach the column
    // behind it.
    Backed(option, UIStyle::Current().palette.panel).raycastTarget = false;
    // The box's picture carries its name; a tap on it tells what the box holds.
    if (auto* picture = option.transform().Find("Picture")->gameObject().GetComponent<engine::Button>()) {
        Place(*picture, 0.0f, 110.0f, 300.0f, 130.0f);
        Backed(*picture, {0.45f, 0.3f, 0.15f, 1.0f});
        SetTextUI& title = FullLabel(*picture, "Name", name, Sizes().minimum, LightInk());
        title.SetTextNoFormat(name);
    }
    // The crowns have no picture yet: on the tile's own colour until they do.
    Place(*option.cardCrown, -190.0f, 10.0f, 30.0f, 30.0f);
    option.cardCrown->SetColor(UIStyle::Current().palette.panel);
    Place(*option.cardCountText, 0.0f, 10.0f, BoxTileWidth - 20.0f, 40.0f);
    option.cardCountText->stringFormat = "{0} cards";
    Place(*option.cardExtraPremium, 0.0f, -40.0f, BoxTileWidth - 20.0f, 40.0f);
    option.cardExtraPremium->stringFormat = "+{0} extra";
    Ink(*option.cardCountText, Sizes().minimum, DarkInk());
    Ink(*option.cardExtraPremium, Sizes().minimum, DarkInk());
    Place(*option.buyCrown, -190.0f, -130.0f, 30.0f, 30.0f);
    option.buyCrown->SetColor(UIStyle::Current().palette.panel);
    // The button reaches from -172 to -88, which keeps it inside the tile, whose lower edge is at
    // -190.
    Place(*option.buyButton, 0.0f, -130.0f, 300.0f, 84.0f);
    option.buyButton->targetGraphic->SetColor(ButtonGreen());
    // The price is the button's label; taps go to the button.
    option.buyText->raycastTarget = false;
    // The price is stretched over the whole button, so it stays centred when the button's size
    // changes.
    engine::RectTransform& price = *engine::RectTransform::Of(option.buyText->gameObject());
    price.SetAnchorMin({0.0f, 0.0f});
    price.SetAnchorMax({1.0f, 1.0f});
    price.SetSizeDelta({0.0f, 0.0f});
}

// Below the header the three daily deals in a row, then the four boxes two by two, then the coin packs and
// the gem packs: the first screen ends exactly where the boxes end, so nothing on it is cut.
void LayOutShop(UI_Shop& shop) {
    // The header's height, from which the room under it and the frame's upper edge are also set.
    constexpr float top = 200.0f;
    HangFromTop(*engine::RectTransform::Of(shop.topUI.full().gameObject()), 0.0f, top);
    FurnishHeader(shop.topUI.full(), "Shop", true);
    // The header asks for its own height of room above the column (its ratio fix's target sits there).
    engine::RectTransform& room = Rect(shop.topUI.full(), "Room");
    room.SetAnchorMin({0.5f, 1.0f});
    room.SetAnchorMax({0.5f, 1.0f});
    room.SetPivot({0.5f, 1.0f});
    room.SetAnchoredPosition({0.0f, -top});
    shop.topUI.full().ratioFix = room.gameObject().AddComponent<AspectRatioFix>();
    shop.topUI.full().ratioFix->target = room;
    engine::RectTransform& frame = *shop.premiumSpaceOffset;
    frame.SetAnchorMin({0.0f, 0.0f});
    frame.SetAnchorMax({1.0f, 1.0f});
    // The frame fills the page from its lower edge up to 200 pixels below the top, whatever the
    // screen's height, because both of its offsets are measured from the page's corners.
    frame.SetOffsetMin({0.0f, 0.0f});
    frame.SetOffsetMax({0.0f, -top});
    // The column runs on below the frame: what lies outside it is hidden.
    frame.gameObject().AddComponent<engine::RectMask2D>();
    // The height is the start of the boxes plus their section: 640 + (2 * 380 + 20) = 1420. It is
    // a plain number, so it has to be changed together with the tile height or the section above.
    HangFromTop(*shop.content, 0.0f, 1420.0f);
    DailyDealShopSection& deals = *shop.shopSectionDailyDeal;
    // The deals take 620 pixels and the boxes start at 640, which leaves a gap of 20 between the
    // sections.
    HangFromTop(*engine::RectTransform::Of(deals.gameObject()), 0.0f, 620.0f);
    SetTextUI& dealsTitle = Label(deals, "Title");
    Place(dealsTitle, -200.0f, 280.0f, 480.0f, 56.0f);
    Ink(dealsTitle, Sizes().heading, DarkInk());
    dealsTitle.SetTextNoFormat("Daily deals");
    Place(*deals.textSetterTime, 250.0f, 280.0f, 400.0f, 56.0f);
    Ink(*deals.textSetterTime, Sizes().small, DarkInk());
    deals.textSetterTime->stringFormat = "New in {0}";
    for (std::size_t i = 0; i < deals.cards.size(); ++i) {
        DailyDealCardUI& deal = *deals.cards[i];
        // The centres are at -310, 0 and 310. With a width of 280 that leaves 30 pixels between
        // neighbouring deals.
        Place(deal, (static_cast<float>(i) - 1.0f) * 310.0f, -30.0f, 280.0f, 520.0f);
        Place(*deal.cardSpawnTransform, 0.0f, 70.0f, CardViewPrefab::Width, CardViewPrefab::Height);
        Place(deal.buyButton->transform(), 0.0f, -180.0f, 260.0f, 90.0f);
        // The sold sign has the place and size of the buy container, so it covers the button
        // exactly when it is shown.
        Place(deal.soldOverlay->transform(), 0.0f, -180.0f, 260.0f, 90.0f);
        for (engine::Button* button : deal.buyButton->GetComponentsInChildren<engine::Button>(true)) {
            Place(*button, 0.0f, 0.0f, 260.0f, 90.0f);
            Backed(*button, ButtonGreen());
        }
        // The price lies over the whole buy button like the other button labels, so it needs no
        // position of its own.
        engine::RectTransform& price = *engine::RectTransform::Of(deal.textSetterPrice->gameObject());
        price.SetAnchorMin({0.0f, 0.0f});
        price.SetAnchorMax({1.0f, 1.0f});
        price.SetSizeDelta({0.0f, 0.0f});
        Ink(*deal.textSetterPrice, Sizes().small, LightInk());
        deal.textSetterPrice->stringFormat = "{0} coins";
    }
    LootboxShopSection& boxes = *shop.shopSectionLootbox;
    HangFromTop(*engine::RectTransform::Of(boxes.gameObject()), 640.0f, 2.0f * BoxTileHeight + 20.0f);
    // Half a tile plus 10 pixels from the centre: x is 235 and y is 200. The four tiles are
    // therefore 20 pixels apart both ways, and the upper ones end at 390, the upper edge of the
    // 780-pixel section.
    const float x = BoxTileWidth / 2.0f + 10.0f;
    const float y = BoxTileHeight / 2.0f + 10.0f;
    LayOutBoxOption(*boxes.lootboxFree, -x, y, "Free box");
    // The pointer into the translated text is needed only during the call, so LayOutBoxOption must
    // not keep it.
    LayOutBoxOption(*boxes.lootboxBeginner, x, y, LocalizationChange::Translate("basicBoxTitle").c_str());
    LayOutBoxOption(*boxes.lootboxIntermediate, -x, -y,
                    LocalizationChange::Translate("powerBoxTitle").c_str());
    LayOutBoxOption(*boxes.lootboxMaster, x, -y, LocalizationChange::Translate("ultraBoxTitle").c_str());
    // The three paid boxes have a cost label on their buy button. The gift box has none, so it is
    // not in this list.
    for (SetTextCore* cost :
         {boxes.costTextBeginner.get(), boxes.costTextIntermediate.get(), boxes.costTextMaster.get()}) {
        engine::RectTransform& rect = *engine::RectTransform::Of(cost->gameObject());
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        Ink(*cost, Sizes().small, LightInk());
        cost->stringFormat = "{0} gems";
    }
    for (const auto& [guaranteed, rarity] : {std::pair{boxes.specialCardsTextIntermediate.get(), "rare"},
                                             std::pair{boxes.specialCardsTextMaster.get(), "epic"}}) {
        Place(*guaranteed, 0.0f, -40.0f, BoxTileWidth - 20.0f, 40.0f);
        Ink(*guaranteed, Sizes().minimum, DarkInk());
        // The rarity is built into the format, so the section passes only the count: 2 in the
        // intermediate box reads "2 rare sure".
        guaranteed->stringFormat = std::string("{0} ") + rarity + " sure";
    }
    // The free box: take it or watch a video for it, side by side where the price would be.
    LootboxShopOptionGiftBox& gift = *boxes.lootboxFree;
    // Its take and video buttons stand where the others' price is; its own buy button has no use.
    gift.buyButton->gameObject().SetActive(false);
    // Both states of the gift box get the same strip, so switching between them does not move
    // anything else on the tile.
    for (engine::GameObject* state : {gift.optionActive.get(), gift.optionInactive.get()}) {
        Place(state->transform(), 0.0f, -130.0f, BoxTileWidth - 20.0f, 84.0f);
    }
    // Two buttons of 200 at -110 and 110 leave 20 pixels between them and fit into the strip of
    // 430. The sign for a missing video has the video button's place, so one can replace the
    // other.
    Place(gift.buttonContainerFree->transform(), -110.0f, 0.0f, 200.0f, 84.0f);
    Place(gift.buttonContainerRV->transform(), 110.0f, 0.0f, 200.0f, 84.0f);
    Place(gift.buttonContainerRVOffline->transform(), 110.0f, 0.0f, 200.0f, 84.0f);
    for (engine::GameObject* container : {gift.buttonContainerFree.get(), gift.buttonContainerRV.get()}) {
        // Comparing the pointers tells which of the two containers this is, and that picks the
        // colour and the word.
        const bool take = container == gift.buttonContainerFree.get();
        for (engine::Button* button : container->GetComponentsInChildren<engine::Button>(true)) {
            Place(*button, 0.0f, 0.0f, 200.0f, 84.0f);
            Backed(*button, take ? ButtonGreen() : ButtonBlue());
            FullLabel(*button, "Label", take ? "Take" : "Watch video", Sizes().small, LightInk());
        }
    }
    FullLabel(gift.buttonContainerRVOffline->transform(), "Label", "No video", Sizes().small, DarkInk());
    Place(*gift.inactiveCountdownText, 0.0f, 0.0f, BoxTileWidth - 20.0f, 84.0f);
    Ink(*gift.inactiveCountdownText, Sizes().small, DarkInk());
    gift.inactiveCountdownText->stringFormat = "Next in {0}";
}

void FurnishShop(UI_Shop& shop, const Templates& templates) {
    shop.topUI = Part<UI_InfoTop>(shop, "InfoTop");
    shop.topUI.full().buttonClose = Part<engine::Button>(shop.topUI.full(), "Close");
    // The click holds a reference that it can test, so it does nothing once the shop is gone.
    engine::Ref<UI_Shop> self = shop;
    shop.topUI.full().buttonClose->onClick.AddListener([self] {
        if (self) {
            self->ClickClose();
        }
    });
    shop.premiumSpaceOffset = Rect(shop, "Frame");
    // The sections are children of the content, and the content is a child of the frame, so moving
    // the content moves the whole column while the frame and its mask stay in place.
    shop.content = Rect(*shop.premiumSpaceOffset, "Content");
    // A drag anywhere on the column, on a section or between them, moves it.
    shop.content->gameObject().AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    shop.dragHandler = shop.content->gameObject().AddComponent<UIDragHandler>();
    shop.shopSectionDailyDeal = Part<DailyDealShopSection>(*shop.content, "DailyDeals");
    FurnishDailyDealSection(*shop.shopSectionDailyDeal, templates);
    shop.shopSectionLootbox = Part<LootboxShopSection>(*shop.content, "Lootboxes");
    FurnishLootboxSection(*shop.shopSectionLootbox);
    // Comes last because it dereferences the header, the frame, the content, both sections and
    // their cards and boxes.
    LayOutShop(shop);
}

// The page's steps: the title over all of them; the closed box, tapped to open it; the large card of each
// drop (its name, rarity and copies), tapped for the next; then the overview of all the cards.
void FurnishLootboxOpening(LootboxOpeningScript& screen, const Templates& templates) {
    // The view is added to the page's own object and gets references to the title, the chest, its
    // label and the hint as they are made, while the opening script gets the card templates and
    // the two grids.
    auto& view = screen.gameObject().AddComponent<LootboxOpeningView>();
    view.opening = screen;
    SetTextUI& title = Label(screen, "Title");
    // The title ends at 20 + 90 = 110 pixels from the top, above the overview grid, which starts
    // at 130.
    HangFromTop(*engine::RectTransform::Of(title.gameObject()), 20.0f, 90.0f);
    Ink(title, Sizes().title, DarkInk());
    view.title = title;
    auto& chest = Part<engine::Button>(screen, "Chest");
    Place(chest, 0.0f, 60.0f, 460.0f, 380.0f);
    Backed(chest, {0.45f, 0.3f, 0.15f, 1.0f});
    engine::Ref<LootboxOpeningScript> page = screen;
    chest.onClick.AddListener([page] {
        if (page) {
            page->Tap();
        }
    });
    view.chest = chest.gameObject();
    view.chestLabel = FullLabel(chest, "Label", "", Sizes().heading, LightInk());
    SetTextUI& hint = Label(screen, "Hint");
    Place(hint, 0.0f, -330.0f, 900.0f, 60.0f);
    Ink(hint, Sizes().body, DarkInk());
    hint.SetTextNoFormat("Tap the card for the next one");
    // Hidden until it is needed. The view holds the object and not the label, since showing or
    // hiding it is all that remains to be done with its fixed text.
    hint.gameObject().SetActive(false);
    view.revealHint = hint.gameObject();
    screen.prefabLootCard = templates.reveal;
    screen.prefabCardUI = templates.card;
    // At their full size, so that their labels stay readable.
    screen.overviewCardScale = 1.0f;
    screen.overviewContent = Rect(screen, "Overview");
    screen.additionalContent = Rect(screen, "ExtraCards");
    // The drops in rows over the page, the extra cards in a row under them, clear of the claim button.
    HangFromTop(*screen.overviewContent, 130.0f, 880.0f);
    CardGrid(*screen.overviewContent);
    HangFromTop(*screen.additionalContent, 1020.0f, CardViewPrefab::Height);
    CardGrid(*screen.additionalContent);
}

// Under the title the card's name, its art and the level it reaches.
void FurnishUpgradeScreen(CardUpgradeScreen& screen) {
    SetTextUI& name = Label(screen, "Name");
    Place(name, 0.0f, 280.0f, 800.0f, 80.0f);
    Ink(name, Sizes().heading, DarkInk());
    // The listener tests its reference before writing, so a name raised after the label was
    // destroyed is dropped.
    screen.onSetTowerName.AddListener([label = engine::Ref<SetTextCore>(name)](const std::string& text) {
        if (label) {
            label->SetTextNoFormat(text);
        }
    });
    screen.towerLevelText = Label(screen, "Level");
    Place(*screen.towerLevelText, 0.0f, -120.0f, 800.0f, 90.0f);
    Ink(*screen.towerLevelText, Sizes().title, DarkInk());
    screen.towerLevelText->stringFormat = "Level {0}";
    screen.towerVisual = Part<engine::Image>(screen, "Art");
    // The art covers 20 to 180, with the name above it from 240 to 320 and the level below it from
    // -165 to -75, so the three do not touch.
    Place(*screen.towerVisual, 0.0f, 100.0f, 160.0f, 160.0f);
    screen.towerVisual->raycastTarget = false;
    for (const StatisticType type :
         {StatisticType::Damage, StatisticType::DotDamage, StatisticType::Speed, StatisticType::Range,
          StatisticType::Splash, StatisticType::Stun, StatisticType::Slow, StatisticType::Money}) {
        // One entry per statistic, on an object named after its type. The type is stored in the
        // entry, so the page can tell the entries apart without relying on their order.
        auto& bar = Part<UpgradeStatistic>(screen, EnumNameOrNumber(type).c_str());
        bar.type = type;
        screen.stats.emplace_back(bar);
    }
}

} // namespace

// Makes the templates once and shares them between the pages. Each page is tested first, so one
// that is absent is skipped and the others are still furnished. Parts are added without looking
// for earlier ones, so this is meant to run once per pages object.
void CardScreens::Furnish(InfoPagesScript& pages) {
    const Templates templates = MakeTemplates(pages);
    if (CollectionUIController* collection = pages.collectionUI.get()) {
        FurnishCollection(*collection, templates);
    }
    if (CardOverviewUIController* overview = pages.cardOverview.get()) {
        overview->contentView = Rect(*overview, "Content");
        overview->mediumCurrencyText = Label(*overview, "MediumCurrency");
        // The single-card page uses only the left panel field of the two that the comparison page
        // fills.
        overview->cardDetailsLeft = MakePanel(*overview->contentView, "Details", templates);
        // The close button, which the tutorial's last steps of a card point at.
        auto& exit = Part<engine::Button>(*overview, "Exit");
        engine::Ref<CardOverviewUIController> self = *overview;
        // The listener tests a reference to the page, so a click that arrives after the page is
        // gone does nothing.
        exit.onClick.AddListener([self] {
            if (self) {
                self->ClickClose();
            }
        });
        overview->tutorialExitButtonTarget = exit.transform();
        // The coins an upgrade spends, under the title at the left.
        Place(*overview->mediumCurrencyText, -300.0f, 480.0f, 320.0f, 50.0f);
        Ink(*overview->mediumCurrencyText, Sizes().body, DarkInk());
        overview->mediumCurrencyText->stringFormat = "Coins: {0}";
        CloseSign(exit, 420.0f, 560.0f);
    }
    if (CardComparisonUIController* comparison = pages.cardComparisonUI.get()) {
        comparison->contentView = Rect(*comparison, "Content");
        comparison->mediumCurrencyText = Label(*comparison, "MediumCurrency");
        comparison->cardDetailsLeft = MakePanel(*comparison->contentView, "Active", templates);
        comparison->cardDetailsRight = MakePanel(*comparison->contentView, "Compared", templates);
        // Has to come after MakePanel, which centres the panel. The centres become -240 and 240,
        // so the panels cover -470 to -10 and 10 to 470, with 20 pixels between them.
        Place(*comparison->cardDetailsLeft, -PanelWidth / 2.0f - 10.0f, -20.0f, PanelWidth, 1100.0f);
        Place(*comparison->cardDetailsRight, PanelWidth / 2.0f + 10.0f, -20.0f, PanelWidth, 1100.0f);
        // The coins an upgrade spends, under the title at the left.
        Place(*comparison->mediumCurrencyText, -300.0f, 480.0f, 320.0f, 50.0f);
        Ink(*comparison->mediumCurrencyText, Sizes().body, DarkInk());
        comparison->mediumCurrencyText->stringFormat = "Coins: {0}";
    }
    if (SwitchCardUI* switchPage = pages.switchTowers.get()) {
        // What to do, under the title and over the cards in play.
        SetTextUI& info = Label(*switchPage, "Info");
        Place(info, 0.0f, 445.0f, 860.0f, 80.0f);
        Ink(info, Sizes().body, DarkInk());
        info.SetTextNoFormat(LocalizationChange::Translate("switchCardInfo"));
        switchPage->content = Rect(*switchPage, "Slots");
        // Starts 220 pixels below the top to leave room for the title and the instruction, and is
        // 1000 high. The card grid fills it from there.
        HangFromTop(*switchPage->content, 220.0f, 1000.0f);
        CardGrid(*switchPage->content);
        switchPage->prefabCard = templates.card;
        switchPage->cardScale = 1.0f;
        switchPage->closeButton = Part<engine::Button>(*switchPage, "Close");
        CloseSign(*switchPage->closeButton, 420.0f, 550.0f);
        // The same guard as on the other pages: the click reaches the page only while it still
        // exists.
        engine::Ref<SwitchCardUI> self = *switchPage;
        switchPage->closeButton->onClick.AddListener([self] {
            if (self) {
                self->ClickClose();
            }
        });
    }
    if (CardInspectAnimScript* inspect = pages.cardInspect.get()) {
        // The spawn object is switched off but its transform still marks a place and can serve as
        // a parent. The details target stays active.
        inspect->cardSpawn = Node(*inspect, "CardSpawn").transform();
        inspect->cardSpawn->gameObject().SetActive(false);
        inspect->detailsTarget = Node(*inspect, "DetailsTarget").transform();
        inspect->cardPrefab = templates.card;
        inspect->allyPrefab = templates.ally;
    }
    // The ally pages are furnished by AllyScreens, which gets the ally view made here, so the
    // collection and these pages use the same template.
    if (AllyOverviewUI* allyOverview = pages.allyOverview.get()) {
        AllyScreens::FurnishOverview(*allyOverview, *templates.ally);
    }
    if (AllyUnlockUI* allyUnlock = pages.allyUnlock.get()) {
        AllyScreens::FurnishUnlock(*allyUnlock, *templates.ally);
    }
    if (CardUpgradeScreen* upgrade = pages.cardUpgrade.get()) {
        FurnishUpgradeScreen(*upgrade);
    }
    if (UI_Shop* shop = pages.premiumCurrencyShopUI.get()) {
        FurnishShop(*shop, templates);
    }
    // The opening page gets the whole set because it needs two of its views: the reveal card for
    // the drops and the plain card for the overview.
    if (LootboxOpeningScript* opening = pages.lootboxOpen.get()) {
        FurnishLootboxOpening(*opening, templates);
    }
}

// Returns a template whose building function creates the page's parts and connects its buy, claim
// and video buttons. It sets no places, sizes or colours, and its root gets a RectTransform from
// the last function.
engine::Prefab CardScreens::LootboxInfoTemplate() {
    return {"LootboxInfo",
            [](engine::GameObject& root) {
                auto& page = root.AddComponent<UI_LootboxInfo>();
                page.bannerNormal = Node(page, "BannerNormal");
                page.bannerPremium = Node(page, "BannerPremium");
                // Each banner has its own title as a child, so switching between the normal and
                // the premium banner also switches the title that is seen.
                page.titleText = Label(page.bannerNormal->transform(), "Title");
                page.titleTextPremium = Label(page.bannerPremium->transform(), "Title");
                page.borderNormal = Node(page, "BorderNormal");
                page.borderPremium = Node(page, "BorderPremium");
                // One object for each kind of box, so the page can show the one that fits and hide
                // the other three.
                page.boxBasic = Node(page, "BoxBeginner");
                page.boxPower = Node(page, "BoxIntermediate");
                page.boxFree = Node(page, "BoxGift");
                page.boxUltra = Node(page, "BoxMaster");
                page.brushAmountContainer = Node(page, "MediumCurrency");
                page.brushAmountText = Label(page.brushAmountContainer->transform(), "Range");
                page.cardAmountCrown = Part<engine::Image>(page, "CardCrown");
                page.cardAmountText = Label(page, "Cards");
                page.cardAmountExtraText = Label(page, "ExtraCards");
                page.guaranteedCardsContainer = Node(page, "Guaranteed");
                // The rare and the epic line each have a container inside the common one, so the
                // page can hide a single line or the whole guarantee.
                page.guaranteedRareContainer = Node(page.guaranteedCardsContainer->transform(), "Rare");
                page.guaranteedRareText = Label(page.guaranteedRareContainer->transform(), "Count");
                page.guaranteedEpicContainer = Node(page.guaranteedCardsContainer->transform(), "Epic");
                page.guaranteedEpicText = Label(page.guaranteedEpicContainer->transform(), "Count");
                page.buyCrown = Part<engine::Image>(page, "BuyCrown");
                page.buyButton = Part<engine::Button>(page, "Buy");
                page.buyButton->targetGraphic = page.buyButton->gameObject().AddComponent<engine::Image>();
                page.buyButton->onClick.AddListener(&page, &UI_LootboxInfo::BuyLootbox);
                page.costText = Label(*page.buyButton, "Cost");
                // The cost object carries a rich text component beside the plain label, and the
                // page keeps a reference to each.
                page.costTextMesh = page.costText->gameObject().AddComponent<platform::RichText>();
                page.giftClaimCrown = Part<engine::Image>(page, "GiftCrown");
                auto& claim = Part<engine::Button>(page, "GiftClaim");
                claim.onClick.AddListener(&page, &UI_LootboxInfo::OpenFreeGiftLootbox);
                page.giftClaimButton = claim.gameObject();
                auto& video = Part<engine::Button>(page, "GiftVideo");
                video.onClick.AddListener(&page, &UI_LootboxInfo::StartGiftLootboxRV);
                page.giftRVButton = video.gameObject();
                page.giftRVOfflineImage = Node(page, "GiftNoVideo");
                page.giftUnavailableImage = Node(page, "GiftUnavailable");
                // A child of the sign for an unavailable gift, so the countdown appears and
                // disappears with it.
                page.giftUnavailableTimerText = Label(page.giftUnavailableImage->transform(), "Countdown");
            },
            [] { return std::make_unique<engine::RectTransform>(); }};
}

void CardScreens::RegisterLazyScreens(
    UIResourced& registry, const std::shared_ptr<const engine::RuntimeAnimatorController>& pageAnimator) {
    // Registers only the template, under the path the registry already holds. The unlock popup
    // further down needs a loader as well. The function captures the animator's shared pointer by
    // value, so the animator lives at least as long as the registered template.
    engine::Resources::RegisterPrefab(registry.statDetails.resourcePath,
                                      {"StatDetails", [pageAnimator](engine::GameObject& root) {
                                           auto& page = root.AddComponent<UI_StatDetails>();
                                           page.animator = root.AddComponent<engine::Animator>();
                                           page.animator->SetRuntimeAnimatorController(pageAnimator);
                                           page.dpsText = Label(page, "DPS");
                                           page.statsParent = Node(page, "Rows").transform();
                                           // The row is described inside the page's own function,
                                           // so it needs no registration: it is instantiated at
                                           // once and serves as the pattern for the page's rows.
                                           const engine::Prefab rowTemplate{
                                               "Statistic",
                                               [](engine::GameObject& rowRoot) {
                                                   auto& row = rowRoot.AddComponent<UI_Statistic>();
                                                   row.titleText = Label(row, "Title");
                                                   row.numberText = Label(row, "Number");
                                               },
                                               [] { return std::make_unique<engine::RectTransform>(); }};
                                           auto& row = *engine::World::Current()
                                                            ->Instantiate(rowTemplate, &page.transform())
                                                            .GetComponent<UI_Statistic>();
                                           // The pattern row is hidden and hangs under the page,
                                           // not under "Rows", so it does not count as one of the
                                           // listed statistics.
                                           row.gameObject().SetActive(false);
                                           page.statPrefab = row;
                                       }});
    // One variable serves the registration and the loader, so the two paths cannot differ.
    const std::string unlockPath = "UI/UnlockPopup";
    engine::Resources::RegisterPrefab(
        unlockPath, {"UnlockPopup",
                     [pageAnimator](engine::GameObject& root) {
                         auto& page = root.AddComponent<UI_UnlockPopup>();
                         page.animator = root.AddComponent<engine::Animator>();
                         page.animator->SetRuntimeAnimatorController(pageAnimator);
                         page.icon = Part<engine::Image>(page, "Icon");
                         // An opaque panel over the middle of the screen.
                         engine::RectTransform& rect = *engine::RectTransform::Of(root);
                         // The panel is 900 by 700, and its parts are placed from its centre: the
                         // title at 250, the icon at 60 and the text at -160 all stay within the
                         // 350 pixels up and down.
                         rect.SetSizeDelta({900.0f, 700.0f});
                         root.AddComponent<engine::Image>().SetColor(UIStyle::Current().palette.page);
                         Place(*page.icon, 0.0f, 60.0f, 160.0f, 160.0f);
                         page.titleText = Label(page, "Title");
                         Place(*page.titleText, 0.0f, 250.0f, 820.0f, 90.0f);
                         Ink(*page.titleText, Sizes().title, DarkInk());
                         // Until its unlock writes it.
                         page.titleText->SetTextNoFormat("Unlocked");
                         page.infoText = Label(page, "Info");
                         Place(*page.infoText, 0.0f, -160.0f, 820.0f, 200.0f);
                         Ink(*page.infoText, Sizes().body, DarkInk());
                         page.starParticles = Part<engine::ParticleSystem>(page, "Stars");
                     },
                     [] { return std::make_unique<engine::RectTransform>(); }});
    // Comes after the registration, so the template is already known under this path when the
    // registry receives the loader.
    registry.SetLoader(LazyScreens::UnlockPopup,
                       std::make_unique<UIResourced::LazyPopup<UI_UnlockPopup>>(unlockPath));
}

} // namespace vyr
