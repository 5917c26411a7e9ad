/*
 * Builds the ally card template and furnishes the two ally pages entirely in code. BuildView
 * creates the card; PageCard copies it onto a page, where the Furnish methods add labels and a
 * button and store the parts in the page's fields for the page to fill later. Small helpers place,
 * tint and label the parts, with y growing upwards from the parent's centre. The unlock page also
 * gets its own animator controller, which takes its opening and closing lengths from the one it
 * replaces.
 */
#include "cards/AllyScreens.h"

#include "cards/AllyCardStat.h"
#include "cards/AllyCardUI.h"
#include "cards/AllyOverviewUI.h"
#include "cards/AllyUnlockUI.h"
#include "cards/ViewParts.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/RuntimeAnimatorController.h"
#include "engine/Text.h"
#include "game/UIStyle.h"
#include "lib/SetTextUI.h"
#include "platform/RichText.h"

#include <memory>
#include <string>

namespace vyr {

namespace {

constexpr float Width = AllyScreens::Width;
constexpr float Height = AllyScreens::Height;

// The card is dark under its light labels; the pages are light panels under dark ink.
constexpr engine::Color CardDark{0.12f, 0.13f, 0.2f, 1.0f};
constexpr engine::Color LightInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color DarkInk{0.12f, 0.13f, 0.2f, 1.0f};
constexpr engine::Color BarDark{0.2f, 0.22f, 0.3f, 1.0f};
constexpr engine::Color BarFill{0.1f, 0.42f, 0.2f, 1.0f};
constexpr engine::Color CloseRed{0.55f, 0.12f, 0.12f, 1.0f};
constexpr engine::Color ButtonGreen{0.1f, 0.42f, 0.2f, 1.0f};

// Where a part sits in its parent (canvas pixels from the parent's centre) and how big it is.
void Place(engine::GameObject& part, float x, float y, float width, float height) {
    // The part must already have a RectTransform, because the result is dereferenced directly.
    engine::RectTransform& rect = *engine::RectTransform::Of(part);
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, height});
}

engine::Text& Ink(engine::Text& text, int fontSize, engine::Color colour) {
    // The size passes through the style's minimum, so the text may come out larger than the caller
    // asked.
    text.fontSize = static_cast<float>(UIStyle::AtLeastMinimum(fontSize));
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.SetColor(colour);
    // Labels let taps through to the image beneath them; otherwise a button's caption would cover
    // part of its button.
    text.raycastTarget = false;
    return text;
}

engine::Image& Tinted(engine::GameObject& parent, const char* name, engine::Color colour, bool takesTaps) {
    auto& image = ViewParts::Part<engine::Image>(parent, name);
    image.SetColor(colour);
    image.raycastTarget = takesTaps;
    return image;
}

SetTextUI& Label(engine::GameObject& parent, const char* name, int fontSize, engine::Color colour) {
    auto& setter = ViewParts::Part<SetTextUI>(parent, name);
    // The text sits on the setter's own object, so placing that object places the text as well.
    setter.textUI = Ink(setter.gameObject().AddComponent<engine::Text>(), fontSize, colour);
    return setter;
}

// One boon bar below the card: its boon's name over a fill of its boost; hidden until the card shows it.
AllyCardStat& StatBar(engine::GameObject& root, const char* name, float y) {
    engine::Image& back = Tinted(root, name, BarDark, false);
    // Each bar is 320 wide against the card's 280, so it juts out by 20 on either side.
    Place(back.gameObject(), 0.0f, y, Width + 40.0f, 44.0f);
    auto& bar = back.gameObject().AddComponent<AllyCardStat>();
    engine::Image& fill = Tinted(back.gameObject(), "Fill", BarFill, false);
    Place(fill.gameObject(), 0.0f, 0.0f, Width + 40.0f, 44.0f);
    // Only a filled image can be drawn in part; any other type would show the whole bar at every
    // boon value.
    fill.type = engine::Image::Type::Filled;
    bar.fill = fill;
    bar.label = Label(back.gameObject(), "Label", 22, LightInk);
    Place(bar.label->gameObject(), 0.0f, 0.0f, Width + 30.0f, 40.0f);
    // HandleTextForStat activates the bar once there is a skill for it, so a card in CardUI mode,
    // which never asks for the bars in Setup, shows none.
    back.gameObject().SetActive(false);
    return bar;
}

// Builds the card and wires each part into the AllyCardUI field that its methods write to. Mode
// and action keep their defaults, CardUI and None, so a copy opens nothing when tapped until its
// action is set to Inspect.
void BuildView(engine::GameObject& root) {
    auto& view = root.AddComponent<AllyCardUI>();
    view.group = root.AddComponent<engine::CanvasGroup>();
    view.button = root.AddComponent<engine::Button>();
    view.button->onClick.AddListener(&view, &AllyCardUI::OnClick);
    Place(root, 0.0f, 0.0f, Width, Height);
    // The border rims the background, which takes the card's taps.
    view.imgCardBorder = Tinted(root, "Border", LightInk, false);
    Place(view.imgCardBorder->gameObject(), 0.0f, 0.0f, Width, Height);
    view.imgCardBackground = Tinted(root, "Background", CardDark, true);
    // The background is 12 smaller each way, 268 by 328 inside 280 by 340, which leaves 6 pixels
    // of border visible on every side.
    Place(view.imgCardBackground->gameObject(), 0.0f, 0.0f, Width - 12.0f, Height - 12.0f);
    view.imgProfile = Tinted(root, "Profile", LightInk, false);
    // In CardUI mode SetProfileOffset replaces this position and sets the scale; in the other
    // modes the portrait stays here.
    Place(view.imgProfile->gameObject(), 0.0f, 30.0f, 110.0f, 110.0f);
    // The rich-text name, with a plain label beside it that the window draws.
    engine::GameObject& name = ViewParts::Node(root, "Name");
    Place(name, 0.0f, 118.0f, Width - 8.0f, 40.0f);
    view.txtName = name.AddComponent<platform::RichText>();
    view.txtName->raycastTarget = false;
    view.txtName->fontSize = static_cast<float>(UIStyle::AtLeastMinimum(20));
    // Must be on the same object as the rich text, because HandleAllySetup finds it there with
    // GetComponent.
    Ink(name.AddComponent<engine::Text>(), 20, LightInk);
    view.imgTowerType = Tinted(root, "TypeBadge", BarDark, false);
    Place(view.imgTowerType->gameObject(), 0.0f, -60.0f, Width - 40.0f, 36.0f);
    view.txtTowerType =
        Ink(ViewParts::Part<engine::Text>(view.imgTowerType->gameObject(), "Type"), 22, LightInk);
    Place(view.txtTowerType->gameObject(), 0.0f, 0.0f, Width - 40.0f, 36.0f);
    // The caption is a separate text that the view does not keep, since UpdateLocalizedLevel
    // overwrites txtLevel with the bare number.
    engine::Text& caption = Ink(ViewParts::Part<engine::Text>(root, "LevelCaption"), 22, LightInk);
    Place(caption.gameObject(), -30.0f, -110.0f, 100.0f, 36.0f);
    caption.SetText("Level");
    view.txtLevel = Ink(ViewParts::Part<engine::Text>(root, "Level"), 26, LightInk);
    Place(view.txtLevel->gameObject(), 50.0f, -110.0f, 60.0f, 36.0f);
    // Over the portrait only, so the labels stay readable on an ally not found yet.
    view.imgLockedOverlay = Tinted(root, "Locked", {0.05f, 0.05f, 0.08f, 0.85f}, false);
    Place(view.imgLockedOverlay->gameObject(), 0.0f, 30.0f, 110.0f, 110.0f);
    // Both overlays start hidden; SetLocked and MarkAsNew switch them on in CardUI mode.
    view.imgLockedOverlay->gameObject().SetActive(false);
    view.imgNewOverlay = Tinted(root, "New", {0.85f, 0.2f, 0.2f, 1.0f}, false);
    // The centre lands at 122, 152, so the 24 pixel marker ends 6 pixels inside the card's top
    // right corner.
    Place(view.imgNewOverlay->gameObject(), Width / 2.0f - 18.0f, Height / 2.0f - 18.0f, 24.0f, 24.0f);
    view.imgNewOverlay->gameObject().SetActive(false);
    // The centres come to -210, -260 and -310. At 44 high and 50 apart the bars have gaps of 6,
    // and the first one starts 18 below the card's lower edge at -170.
    view.statA = StatBar(root, "StatA", -Height / 2.0f - 40.0f);
    view.statB = StatBar(root, "StatB", -Height / 2.0f - 90.0f);
    view.statC = StatBar(root, "StatC", -Height / 2.0f - 140.0f);
}

// A copy of the template on the page, in the page's display mode; it takes no inspection taps.
AllyCardUI& PageCard(engine::Component& page, const AllyCardUI& view, const char* name,
                     AllyCardUI::AllyDisplayMode mode, float y) {
    AllyCardUI& card = *engine::Object::Instantiate(view, &page.transform());
    card.gameObject().SetName(name);
    // Set on the copy only, so the template stays in CardUI mode for its other users. It has to
    // happen before the page calls Setup, which chooses by mode what to show.
    card.mode = mode;
    // With None, OnClick returns early, so tapping the card on its own page does not open another
    // overview.
    card.action = AllyCardUI::ClickEventAction::None;
    Place(card.gameObject(), 0.0f, y, Width, Height);
    return card;
}

SetTextUI& Title(engine::Component& page, const char* text) {
    SetTextUI& title = Label(page.gameObject(), "Title", 44, DarkInk);
    Place(title.gameObject(), 0.0f, 540.0f, 700.0f, 70.0f);
    title.SetText(text);
    return title;
}

// The page's opening from the page animation, waiting in its idle state; the held screen plays the first
// copy's reveal or a copy's level-up, each ending on the overview state, from which the next hold closes.
std::shared_ptr<engine::RuntimeAnimatorController>
UnlockAnimator(const AllyUnlockUI& page, const engine::RuntimeAnimatorController& base) {
    using engine::AnimatorConditionMode;
    const engine::AnimatorState* opening = base.FindState("Opening");
    const engine::AnimatorState* closing = base.FindState("Closing");
    // The page keeps the timing of its former opening and closing; a quarter of a second stands in
    // when the base has no such state.
    const float openLength = opening != nullptr ? opening->clip.length : 0.25f;
    const float closeLength = closing != nullptr ? closing->clip.length : 0.25f;
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->name = "AllyUnlock";
    for (const char* trigger : {"Show", "Hide"}) {
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    }
    // These names come from the page's own fields, so the triggers it fires and the parameters
    // declared here cannot drift apart.
    for (const AnimatorParameter* trigger : {&page.animOpen, &page.animOpenDuplicate}) {
        controller->AddParameter(trigger->Parameter(), engine::AnimatorControllerParameterType::Trigger);
    }
    const std::string reveal = "GeneralScreen_Open";
    const std::string levelUp = "GeneralScreen_OpenDuplicate";
    controller->AddState({"Closed", {"Closed", 0.0f, false, {}}, 1.0f});
    controller->AddState({"Opening", {"Open", openLength, false, {}}, 1.0f});
    // Idle loops, holding the page until one of the two reveal triggers arrives.
    controller->AddState({page.animStateIdle, {"Idle", 1.0f, true, {}}, 1.0f});
    // The three boon events fall 0.1 apart and inside the 0.6 clip, so the bars change one after
    // another; an event timed past the clip's length would not be reached.
    controller->AddState({reveal,
                          {"Reveal",
                           0.6f,
                           false,
                           {{0.3f, "AnimationEvent_UpStatA"},
                            {0.4f, "AnimationEvent_UpStatB"},
                            {0.5f, "AnimationEvent_UpStatC"}}},
                          1.0f});
    // The level event comes at 0.4, ahead of the first boon event at 0.6. A bar refreshed before
    // the level changes would still be computed from the old one, as HandleTextForStat reads the
    // card's level.
    controller->AddState({levelUp,
                          {"LevelUp",
                           1.0f,
                           false,
                           {{0.4f, "AnimationEvent_UpLevel"},
                            {0.6f, "AnimationEvent_UpStatA"},
                            {0.7f, "AnimationEvent_UpStatB"},
                            {0.8f, "AnimationEvent_UpStatC"}}},
                          1.0f});
    // This state loops as well, so the finished card stays up until the page is hidden.
    controller->AddState({page.animStateOverview, {"Overview", 1.0f, true, {}}, 1.0f});
    controller->AddState({"Closing", {"Close", closeLength, false, {}}, 1.0f});
    controller->defaultState = "Closed";
    controller->AddTransition(
        {"", "Opening", {{AnimatorConditionMode::If, "Show", 0.0f}}, false, 1.0f, true});
    controller->AddTransition(
        {"", "Closing", {{AnimatorConditionMode::If, "Hide", 0.0f}}, false, 1.0f, true});
    // No trigger is needed here: the page moves on to idle when the opening clip has played to its
    // end.
    controller->AddTransition({"Opening", page.animStateIdle, {}, true, 1.0f, false});
    // Reveal and level-up can be entered from idle alone, so neither can start while the page is
    // still opening.
    controller->AddTransition({page.animStateIdle,
                               reveal,
                               {{AnimatorConditionMode::If, page.animOpen.Parameter(), 0.0f}},
                               false,
                               1.0f,
                               false});
    controller->AddTransition({page.animStateIdle,
                               levelUp,
                               {{AnimatorConditionMode::If, page.animOpenDuplicate.Parameter(), 0.0f}},
                               false,
                               1.0f,
                               false});
    // Both branches meet in the overview state, so the page can wait for one state name whichever
    // of them played.
    controller->AddTransition({reveal, page.animStateOverview, {}, true, 1.0f, false});
    controller->AddTransition({levelUp, page.animStateOverview, {}, true, 1.0f, false});
    controller->AddTransition({"Closing", "Closed", {}, true, 1.0f, false});
    return controller;
}

} // namespace

// The factory gives the template's root a RectTransform, which Place needs as soon as BuildView
// sizes the root.
engine::Prefab AllyScreens::ViewTemplate() {
    return {"AllyView", BuildView, [] { return std::make_unique<engine::RectTransform>(); }};
}

// Top down: the title, a stripe in the family's colour, the card with its boon bars, the level, what the
// ally does; the close button in the corner.
void AllyScreens::FurnishOverview(AllyOverviewUI& page, const AllyCardUI& view) {
    Title(page, "Ally");
    engine::Image& stripe = Tinted(page.gameObject(), "FamilyColour", LightInk, false);
    Place(stripe.gameObject(), 0.0f, 480.0f, 860.0f, 16.0f);
    // The listener holds a Ref and tests it, so a colour raised after the stripe is gone does
    // nothing.
    engine::Ref<engine::Image> stripeRef = stripe;
    page.onSetColor.AddListener([stripeRef](const engine::Color& colour) {
        if (stripeRef) {
            stripeRef->SetColor(colour);
        }
    });
    // In Inspect mode ApplyColors changes nothing, so the card keeps its template colours and the
    // ally's family shows in the stripe. Centred at 270 the card reaches from 440 down to 100, and
    // its third bar ends at -62, 18 above the top of the level label.
    page.card = PageCard(page, view, "Card", AllyCardUI::AllyDisplayMode::Inspect, 270.0f);
    SetTextUI& level = Label(page.gameObject(), "Level", 36, DarkInk);
    Place(level.gameObject(), 0.0f, -110.0f, 600.0f, 60.0f);
    // The page passes only the number, so a level of 7 reads "Level 7".
    level.stringFormat = "Level {0}";
    level.ValidateStringFormat();
    page.txtLevel = level;
    SetTextUI& info = Label(page.gameObject(), "Info", 30, DarkInk);
    Place(info.gameObject(), 0.0f, -240.0f, 860.0f, 160.0f);
    page.txtInfo = info;
    engine::GameObject& close = ViewParts::Node(page.gameObject(), "Close");
    Place(close, 420.0f, 560.0f, 90.0f, 90.0f);
    // The image is what receives the tap for the button; the cross label on top of it lets taps
    // through.
    close.AddComponent<engine::Image>().SetColor(CloseRed);
    engine::Ref<AllyOverviewUI> self = page;
    close.AddComponent<engine::Button>().onClick.AddListener([self] {
        if (self) {
            self->ClickClose();
        }
    });
    SetTextUI& cross = Label(close, "Label", 40, LightInk);
    Place(cross.gameObject(), 0.0f, 0.0f, 90.0f, 90.0f);
    cross.SetText("X");
}

// Top down: the title, the card in its unlock mode with its boon bars, what to do, and the button that
// does it (holding the screen anywhere does the same).
void AllyScreens::FurnishUnlock(AllyUnlockUI& page, const AllyCardUI& view) {
    Title(page, "New ally!");
    // In Unlock mode ApplyColors tints the outline and underlay of the name instead of the card,
    // and Setup fills the boon bars.
    page.allyCard = PageCard(page, view, "AllyCard", AllyCardUI::AllyDisplayMode::Unlock, 270.0f);
    SetTextUI& hint = Label(page.gameObject(), "Hint", 30, DarkInk);
    Place(hint.gameObject(), 0.0f, -260.0f, 860.0f, 80.0f);
    hint.SetText("Tap or hold the screen to see it, then to go on");
    engine::GameObject& next = ViewParts::Node(page.gameObject(), "Continue");
    Place(next, 0.0f, -420.0f, 360.0f, 110.0f);
    next.AddComponent<engine::Image>().SetColor(ButtonGreen);
    engine::Ref<AllyUnlockUI> self = page;
    // Goes through the page's HandleClick, so the button follows whatever step the page is at
    // instead of closing it directly.
    next.AddComponent<engine::Button>().onClick.AddListener([self] {
        if (self) {
            self->HandleClick();
        }
    });
    SetTextUI& label = Label(next, "Label", 36, LightInk);
    Place(label.gameObject(), 0.0f, 0.0f, 360.0f, 110.0f);
    label.SetText("Continue");
    // Without an animator or a controller to take the lengths from, the page keeps what it has.
    // The new controller is built in full from the old one before it takes its place.
    if (page.animator && page.animator->runtimeAnimatorController()) {
        page.animator->SetRuntimeAnimatorController(
            UnlockAnimator(page, *page.animator->runtimeAnimatorController()));
    }
}

} // namespace vyr
