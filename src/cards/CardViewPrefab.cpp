/*
 * Builds card views in code: it creates the nodes, sizes and places them, and subscribes small
 * listeners to the view's hooks, so that the view script pushes texts, fractions and flags without
 * knowing the labels and images behind them. Four shared builders (frame, progress, markers,
 * currencies) serve both the tappable view of Build and the large reveal card of MakeReveal, which
 * adds its own tap handler and a small animation state machine. The builders fill the view's
 * references, so the view component is added to the root before they run.
 */
#include "cards/CardViewPrefab.h"

#include "cards/CardLootboxScript.h"
#include "cards/CardUIScript.h"
#include "cards/LootboxOpeningScript.h"
#include "cards/ViewParts.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RuntimeAnimatorController.h"
#include "engine/Text.h"
#include "game/UIStyle.h"
#include "lib/SetTextUI.h"

#include <memory>
#include <string>

namespace vyr {

namespace {

constexpr float Width = CardViewPrefab::Width;
constexpr float Height = CardViewPrefab::Height;
constexpr float BarWidth = CardViewPrefab::BarWidth;
// The rarity's line, descenders too, runs from 52 to 84 above the card's centre; the art's area ends under
// it.
constexpr float ArtCentre = 18.0f;
// Spans -12 to 48 around ArtCentre, which leaves 4 pixels below the rarity's line.
constexpr float ArtHeight = 60.0f;

engine::GameObject& Node(engine::GameObject& parent, const char* name) {
    return ViewParts::Node(parent, name);
}

template <class T>
T& Part(engine::GameObject& parent, const char* name) {
    return ViewParts::Part<T>(parent, name);
}

engine::GameObject& HiddenNode(engine::GameObject& parent, const char* name) {
    return ViewParts::HiddenNode(parent, name);
}

// Where a part sits on the card (canvas pixels from the card's centre) and how big it is.
void Place(engine::GameObject& part, float x, float y, float width, float height) {
    // The result is dereferenced unchecked, so a part passed here must sit on a RectTransform;
    // both prefabs make one for their root.
    engine::RectTransform& rect = *engine::RectTransform::Of(part);
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, height});
}

// Light ink, centred: every part drawn under a label is dark (see the card sprites' colours).
engine::Text& Ink(engine::Text& text, int fontSize) {
    // The size passed in is a request: it goes through the style's minimum first, so a small one
    // may come out larger.
    text.fontSize = UIStyle::AtLeastMinimum(fontSize);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // Labels catch no touches; taps are left to the button on the root.
    text.raycastTarget = false;
    return text;
}

engine::Text& Label(engine::GameObject& parent, const char* name) {
    return Part<engine::Text>(parent, name);
}

engine::Image& Tinted(engine::Image& image, engine::Color colour) {
    image.SetColor(colour);
    image.raycastTarget = false;
    return image;
}

// The fill amount takes effect on an image of type Filled, so the type is set before the hook is
// bound; 0.25 then draws a quarter of the bar. The listener holds a Ref and tests it, as the hook
// may fire after the image is gone.
void BindFill(engine::DesignerEvent<float>& hook, engine::Image& fill) {
    fill.type = engine::Image::Type::Filled;
    engine::Ref<engine::Image> target = fill;
    hook.AddListener([target](float amount) {
        if (target) {
            target->SetFillAmount(amount);
        }
    });
}

// Ties a node's active state to a flag. Until the hook first fires, the node stays as it was
// built, which is hidden for the markers bound below.
void BindShown(engine::DesignerEvent<bool>& hook, engine::GameObject& marker) {
    engine::Ref<engine::GameObject> target = marker;
    hook.AddListener([target](bool shown) {
        if (target) {
            target->SetActive(shown);
        }
    });
}

// The value, after the word or sign that says what it counts.
template <class Arg>
void BindText(engine::DesignerEvent<Arg>& hook, engine::Text& label, std::string prefix = {},
              std::string suffix = {}) {
    // The listener outlives this call, so it keeps copies of prefix and suffix and a Ref to the
    // label rather than references to the parameters.
    engine::Ref<engine::Text> target = label;
    hook.AddListener([target, prefix, suffix](Arg value) {
        if (!target) {
            return;
        }
        // Decided at compile time: std::to_string has no overload for a string, so the other
        // branch would not compile for string hooks. With the prefix "Level ", the number 7 and
        // the text "7" both give "Level 7".
        if constexpr (std::is_same_v<Arg, std::string>) {
            target->SetText(prefix + value + suffix);
        } else {
            target->SetText(prefix + std::to_string(value) + suffix);
        }
    });
}

void BuildFrame(engine::GameObject& root, BaseCardScript& view) {
    Place(root, 0.0f, 0.0f, Width, Height);
    // A card without a visual of its own keeps the common one, dark under its light labels.
    view.cardBase = Part<engine::Image>(root, "Base");
    view.cardBase->sprite = "sprites/cards/common_background";
    Place(view.cardBase->gameObject(), 0.0f, 0.0f, Width, Height);
    view.bannerOutline = Part<engine::Image>(root, "BannerOutline");
    view.bannerOutline->sprite = "sprites/cards/common_banner_outline";
    // Reaches from 82 to 150, the card's top edge. The banner placed over it is 8 pixels smaller
    // each way, so 4 pixels of outline show on all sides.
    Place(view.bannerOutline->gameObject(), 0.0f, 116.0f, Width, 68.0f);
    view.cardBanner = Part<engine::Image>(root, "Banner");
    view.cardBanner->sprite = "sprites/cards/common_banner";
    Place(view.cardBanner->gameObject(), 0.0f, 116.0f, Width - 8.0f, 60.0f);
    // The art and the cover of a card not found yet keep below the rarity's line.
    view.towerVisual = Part<engine::Image>(root, "Art");
    // The art is 56 high, from -10 to 46, so it keeps 2 pixels inside the art area above and
    // below.
    Place(view.towerVisual->gameObject(), 0.0f, ArtCentre, 90.0f, ArtHeight - 4.0f);
    // A long name takes two lines of the banner.
    engine::Text& title = Ink(Label(root, "Title"), UIStyle::Current().typeScale.minimum);
    Place(title.gameObject(), 0.0f, 116.0f, Width - 12.0f, 60.0f);
    BindText(view.onChangeTitle, title);
    engine::Text& rarity = Ink(Label(root, "Rarity"), UIStyle::Current().typeScale.minimum);
    Place(rarity.gameObject(), 0.0f, 68.0f, Width - 12.0f, 32.0f);
    BindText(view.onChangeRarity, rarity);
    engine::Ref<engine::Text> rarityRef = rarity;
    // Replaces the white that Ink gave the label; a rarity without a colour set keeps the white.
    view.onChangeRarityColor.AddListener([rarityRef](engine::Color colour) {
        if (rarityRef) {
            rarityRef->SetColor(colour);
        }
    });
    view.cardLevelIndicator = Part<engine::Image>(root, "LevelBanner");
    view.cardLevelIndicator->sprite = "sprites/cards/common_level";
    Place(view.cardLevelIndicator->gameObject(), 0.0f, -60.0f, 150.0f, 36.0f);
    // A child of the level banner, so the text moves and hides with it and its position counts
    // from the banner's centre.
    engine::Text& level = Ink(Label(view.cardLevelIndicator->gameObject(), "Level"), 22);
    Place(level.gameObject(), 0.0f, 0.0f, 150.0f, 36.0f);
    BindText(view.onChangeLevel, level, "Level ");
}

void BuildProgress(engine::GameObject& root, BaseCardScript& view) {
    engine::GameObject& bar = Node(root, "Progress");
    // Spans -128 to -92, clear of the level banner, which ends at -78, and 22 pixels above the
    // card's bottom edge.
    Place(bar, 0.0f, -110.0f, BarWidth, 36.0f);
    view.towerProgressBar = bar.transform();
    // Dark fills, so the count stays readable over any of them.
    const auto fill = [&bar](const char* name, engine::Color colour) -> engine::Image& {
        engine::Image& image = Tinted(Part<engine::Image>(bar, name), colour);
        Place(image.gameObject(), 0.0f, 0.0f, BarWidth, 36.0f);
        return image;
    };
    view.towerProgressFill = fill("Fill", {0.1f, 0.42f, 0.2f, 1.0f});
    view.towerProgressFillNew = fill("FillNew", {0.1f, 0.32f, 0.5f, 1.0f});
    engine::Image& animated = fill("FillAnimated", {0.1f, 0.42f, 0.2f, 1.0f});
    view.towerProgressFillComplete = fill("FillComplete", {0.1f, 0.42f, 0.2f, 1.0f});
    view.towerProgressFillMaxLevel = fill("FillMaxLevel", {0.45f, 0.33f, 0.05f, 1.0f});
    // Three fills follow a fraction. The complete and top-level fills get no listener here: they
    // are handed to the view as whole bars.
    BindFill(view.onChangeCurrentFill, *view.towerProgressFill);
    BindFill(view.onChangeCurrentFillNew, *view.towerProgressFillNew);
    BindFill(view.onCurrentFillAnimated, animated);
    engine::Text& count = Ink(Label(bar, "Count"), 22);
    Place(count.gameObject(), 0.0f, 0.0f, BarWidth, 36.0f);
    // The copies held and needed for the next level.
    BindText(view.onChangeProgress, count, {}, " cards");
    engine::GameObject& full = HiddenNode(bar, "Full");
    engine::Ref<engine::GameObject> fullRef = full;
    view.onCurrentFillDoneAndFull.AddListener([fullRef] {
        if (fullRef) {
            fullRef->SetActive(true);
        }
    });
}

template <class View>
void BuildMarkers(engine::GameObject& root, View& view) {
    // Over the art only, so the card's labels stay readable on a card not found yet.
    view.lockedOverlay = Tinted(Part<engine::Image>(root, "Locked"), {0.05f, 0.05f, 0.08f, 0.85f});
    Place(view.lockedOverlay->gameObject(), 0.0f, ArtCentre, Width - 12.0f, ArtHeight);
    // Sits inside the cover, so the stage text needs both its own flag and a shown cover to be
    // seen.
    engine::GameObject& lockedStage = HiddenNode(view.lockedOverlay->gameObject(), "Stage");
    Place(lockedStage, 0.0f, 0.0f, Width - 12.0f, ArtHeight);
    BindShown(view.setLockedStatus, lockedStage);
    BindText(view.setLockedStageID, Ink(lockedStage.AddComponent<engine::Text>(), 22), "Stage ");
    // Corner marks, clear of the labels.
    // The arrow says the card can be upgraded: a sign, as there is no art for it.
    view.upgradeIndicator = Tinted(Part<engine::Image>(root, "Upgrade"), {0.1f, 0.6f, 0.2f, 1.0f});
    // The centre is at x 80, so the 36 pixel mark runs from 62 to 98 and stops 2 pixels short of
    // the right edge, in the row of the level banner.
    Place(view.upgradeIndicator->gameObject(), Width / 2.0f - 20.0f, -60.0f, 36.0f, 36.0f);
    engine::Text& arrow = Ink(Label(view.upgradeIndicator->gameObject(), "Label"), 28);
    Place(arrow.gameObject(), 0.0f, 0.0f, 36.0f, 36.0f);
    arrow.SetText("\u25B2");
    // The top level's badge: it shows only there, so its rarity-coloured flair says "Max" with it.
    view.maxedMask = Tinted(Part<engine::Image>(root, "MaxedMask"), {0.1f, 0.1f, 0.12f, 1.0f});
    // Centred at x -62 and y -2, the badge covers -96 to -28 across and -20 to 16 in height, the
    // lower left of the art area.
    Place(view.maxedMask->gameObject(), -Width / 2.0f + 38.0f, ArtCentre - 20.0f, 68.0f, 36.0f);
    view.maxedFlair = Part<engine::Image>(view.maxedMask->gameObject(), "MaxedFlair");
    view.maxedFlair->raycastTarget = false;
    Place(view.maxedFlair->gameObject(), 0.0f, 0.0f, 68.0f, 36.0f);
    engine::Text& maxed = Ink(Label(view.maxedMask->gameObject(), "Label"), 28);
    Place(maxed.gameObject(), 0.0f, 0.0f, 68.0f, 36.0f);
    maxed.SetText("Max");
    BindShown(view.onNewCard, HiddenNode(root, "NewMarker"));
    // Discarded at compile time for another view type, so a view without these sticker fields
    // still fits the template.
    if constexpr (std::is_same_v<View, CardUIScript>) {
        view.newSticker = HiddenNode(root, "NewSticker");
        view.soldSticker = HiddenNode(root, "SoldSticker");
    }
    engine::GameObject& multiplier = HiddenNode(root, "Multiplier");
    // The text component is added to this same node further down, so the flag hides the count
    // along with its mark. Three copies read as the multiplication sign followed by 3.
    BindShown(view.onHasDuplicates, multiplier);
    // The copies of it: beside the art.
    Place(multiplier, Width / 2.0f - 26.0f, 22.0f, 48.0f, 36.0f);
    BindText(view.onChangeDuplicates, Ink(multiplier.AddComponent<engine::Text>(), 20), "\u00D7");
    if constexpr (!std::is_same_v<View, CardUIScript>) {
        return;
    } else {
        // The four rarity frames hang under this node: a frame is seen once both the node and the
        // frame itself are active.
        engine::GameObject& selection = HiddenNode(root, "Selection");
        view.selectionActive = selection;
        view.selectionCommon = HiddenNode(selection, "Common");
        view.selectionRare = HiddenNode(selection, "Rare");
        view.selectionEpic = HiddenNode(selection, "Epic");
        view.selectionLegendary = HiddenNode(selection, "Legendary");
    }
}

template <class View>
void BuildCurrencies(engine::GameObject& root, View& view) {
    // The three currency nodes start hidden and share one place, from -37 to -3. Two shown at once
    // would print over each other, so a view showing one has to hide the others.
    engine::GameObject& money = HiddenNode(root, "Money");
    view.cardMoneyValue = money;
    // The amounts sit under the art, on the card's base.
    Place(money, 0.0f, -20.0f, Width - 12.0f, 34.0f);
    BindText(view.onChangeMoneyValue, Ink(money.AddComponent<engine::Text>(), 24), "$ ");
    engine::GameObject& gems = HiddenNode(root, "Gems");
    Place(gems, 0.0f, -20.0f, Width - 12.0f, 34.0f);
    view.cardGemValue = gems;
    BindText(view.onChangeGemValue, Ink(gems.AddComponent<engine::Text>(), 24), "", " gems");
    engine::GameObject& medium = HiddenNode(root, "MediumCurrency");
    Place(medium, 0.0f, -20.0f, Width - 12.0f, 34.0f);
    // This amount goes through a setter component instead of a hook: the view hands it a value and
    // the format adds the word, so 250 becomes "250 coins".
    auto& setter = medium.AddComponent<SetTextUI>();
    setter.textUI = Ink(medium.AddComponent<engine::Text>(), 24);
    setter.stringFormat = "{0} coins";
    view.mediumCurrencyText = setter;
}

} // namespace

// The view comes first, because the builders and the button's listener need it. The builders'
// order is the order of the child nodes, and with it the drawing order: markers and amounts lie
// over the frame's art.
CardUIScript& CardViewPrefab::Build(engine::GameObject& root) {
    auto& view = root.AddComponent<CardUIScript>();
    view.group = root.AddComponent<engine::CanvasGroup>();
    view.button = root.AddComponent<engine::Button>();
    view.button->onClick.AddListener(&view, &CardUIScript::OnClick);
    BuildFrame(root, view);
    BuildProgress(root, view);
    BuildMarkers(root, view);
    BuildCurrencies(root, view);
    return view;
}

// The opening page's large card: the card view's parts at a larger scale, a tap on it passed to the page,
// and its animations: a reveal after each show trigger that ends shown, a close that ends closed.
engine::Prefab CardViewPrefab::MakeReveal() {
    return {
        "RevealCard",
        [](engine::GameObject& root) {
            auto& view = root.AddComponent<CardLootboxScript>();
            BuildFrame(root, view);
            BuildProgress(root, view);
            BuildMarkers(root, view);
            BuildCurrencies(root, view);
            // Scaling the root keeps all the places above valid: the card comes out 320 by 480
            // canvas pixels.
            root.transform().SetLocalScale({RevealScale, RevealScale, 1.0f});
            auto& button = root.AddComponent<engine::Button>();
            // The page is looked up at tap time, as the view has no parent yet while the prefab is
            // built. A tap before that, or after the view is gone, does nothing.
            button.onClick.AddListener([self = engine::Ref<CardLootboxScript>(view)] {
                if (self && self->parent) {
                    self->parent->Tap();
                }
            });
            auto controller = std::make_shared<engine::RuntimeAnimatorController>();
            controller->name = "RevealCard";
            using Type = engine::AnimatorControllerParameterType;
            // Parameter names are taken from the view's own animator parameters, so the state
            // machine and the script that sets them cannot drift apart.
            controller->AddParameter(view.animHurryUpSpeed.Parameter(), Type::Float);
            controller->AddParameter(view.animCardClose.Parameter(), Type::Trigger);
            controller->AddState({"Hidden", {"Hidden", 0.0f, false, {}}, 1.0f});
            // The event at 0.3 s falls on the clip's end and calls the view by method name, as the
            // close event at 0.15 s does. Renaming either method means changing the string here
            // too.
            controller->AddState(
                {"Revealing", {"Reveal", 0.3f, false, {{0.3f, "RevealAnimationDone"}}}, 1.0f});
            controller->AddState({"Shown", {"Idle", 1.0f, true, {}}, 1.0f});
            controller->AddState({"Closing", {"Close", 0.15f, false, {{0.15f, "OnCloseCardDone"}}}, 1.0f});
            controller->defaultState = "Hidden";
            // Each rarity has its own trigger, but all four lead into the same reveal.
            for (const AnimatorParameter* show : {&view.animCardShowCommon, &view.animCardShowRare,
                                                  &view.animCardShowEpic, &view.animCardShowLegendary}) {
                controller->AddParameter(show->Parameter(), Type::Trigger);
                controller->AddTransition({"",
                                           "Revealing",
                                           {{engine::AnimatorConditionMode::If, show->Parameter(), 0.0f}},
                                           false,
                                           1.0f,
                                           true});
            }
            // Has no condition, so no trigger is needed to get from the reveal to the shown state.
            controller->AddTransition({"Revealing", "Shown", {}, true, 1.0f, false});
            // The close trigger leads out of Shown alone, so it cannot cut a running reveal short.
            controller->AddTransition(
                {"Shown",
                 "Closing",
                 {{engine::AnimatorConditionMode::If, view.animCardClose.Parameter(), 0.0f}},
                 false,
                 1.0f,
                 false});
            controller->AddTransition({"Closing", "Hidden", {}, true, 1.0f, false});
            auto& animator = root.AddComponent<engine::Animator>();
            // Handed over once its states, parameters and transitions are complete.
            animator.SetRuntimeAnimatorController(controller);
            view.animator = animator;
        },
        [] { return std::make_unique<engine::RectTransform>(); }};
}

engine::Prefab CardViewPrefab::Make() {
    return {"CardView", [](engine::GameObject& root) { Build(root); },
            [] { return std::make_unique<engine::RectTransform>(); }};
}

} // namespace vyr
