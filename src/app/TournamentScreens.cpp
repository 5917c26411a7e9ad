/*
 * Builds the tournament and event interface in code: four pop-up screens registered for lazy
 * creation, a start page and the leaderboard button of the bottom bar. Small helpers create a
 * named child, place it and return it, and the builders store the result in the public fields of
 * the page or button component. Values reach the labels through those fields or through listeners
 * on the component's events. Leaderboard rows and milestone boxes are handed to the page as
 * templates with a build function, so one builder defines the look of every copy.
 */
#include "app/TournamentScreens.h"

#include "app/BottomGUIController.h"
#include "app/InfoPagesScript.h"
#include "app/PopupTemplate.h"
#include "app/UIResourced.h"
#include "cards/ViewParts.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/RuntimeAnimatorController.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/VerticalLayoutGroup.h"
#include "lib/SetTextUI.h"
#include "meta/EventAnnouncementScreen.h"
#include "meta/EventsUnlockedScreen.h"
#include "meta/LeaderboardButton.h"
#include "meta/UI_Contestant.h"
#include "meta/UI_Leaderboard.h"
#include "meta/UI_MilestoneBox.h"
#include "meta/UI_TournamentRewards.h"
#include "meta/UI_TournamentStart.h"
#include "services/UI_Timer.h"

#include <functional>
#include <string>

namespace vyr {

namespace {

// Makes a centred label of font size 60 in an 800 by 100 box at (0, y). The result is returned as
// the base type SetTextCore, which is what the pages' fields hold and what carries the text and
// its format.
engine::Ref<SetTextCore> Label(engine::GameObject& parent, const char* name, float y = 0.0f,
                               const engine::Color& colour = engine::Color(0.15f, 0.15f, 0.2f, 1.0f)) {
    auto& label = ViewParts::Part<SetTextUI>(parent, name);
    auto& text = label.gameObject().AddComponent<engine::Text>();
    text.fontSize = 60;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // The label of a button lies over the button's image and must not take the click from it.
    text.raycastTarget = false;
    text.SetColor(colour);
    label.textUI = text;
    PopupTemplate::Place(label.gameObject(), 0.0f, y, 800.0f, 100.0f);
    return engine::Ref<SetTextCore>(label);
}

// A label that shows what the event raises.
template <class Value>
engine::Ref<SetTextCore> BoundLabel(engine::GameObject& parent, const char* name,
                                    engine::DesignerEvent<Value>& event, float y = 0.0f) {
    engine::Ref<SetTextCore> label = Label(parent, name, y);
    // The reference is captured by copy, because the local ends with this function, and it is
    // tested on each raise before it is used.
    event.AddListener([label](Value value) {
        if (label) {
            label->SetText(value);
        }
    });
    return label;
}

// A button named by its word, which it also shows.
template <class Page>
engine::Button& Button(engine::GameObject& parent, const char* name, Page* page, void (Page::*click)(),
                       float x = 0.0f, float y = -400.0f) {
    engine::GameObject& object = ViewParts::Node(parent, name);
    PopupTemplate::Place(object, x, y, 400.0f, 150.0f);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = "RoundButton";
    // Sliced drawing keeps the sprite's corners undistorted when it is stretched to 400 by 150.
    image.type = engine::Image::Type::Sliced;
    image.SetColor(engine::Color(0.98f, 0.72f, 0.2f, 1.0f));
    auto& button = object.AddComponent<engine::Button>();
    // The page is a component on an object above the button, so the two belong to the same
    // hierarchy.
    button.onClick.AddListener(page, click);
    Label(object, "Label")->SetText(name); // dark ink on the light button
    return button;
}

engine::ParticleSystem& Particles(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, &parent.transform()).AddComponent<engine::ParticleSystem>();
}
// ---- the leaderboard ----

const engine::Color Ink(0.12f, 0.12f, 0.18f, 1.0f);
// These sizes feed the builders, the template sizes given to the page and the size of the views.
// Changing one here keeps all three in step.
constexpr engine::Vector2 RowSize{920.0f, 90.0f};
constexpr float RowSpacing = 10.0f;
constexpr int RowsInView = 8;
constexpr engine::Vector2 BoxSize{160.0f, 240.0f};
constexpr float BoxSpacing = 20.0f;
// An odd number of whole slots: a centred box then never stands half out of the strip.
constexpr int BoxesInView = 5;

// Anchored at the parent's point (ax, ay), at (x, y) from it.
engine::RectTransform& Anchor(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 pivot,
                              float x, float y, engine::Vector2 size) {
    engine::RectTransform& rect = *engine::RectTransform::Of(object);
    // Both anchors are the same point, so the size delta is the object's real size and not a
    // difference from the parent's size.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({x, y});
    return rect;
}

// Starts from Label and then overrides its font size, alignment and box. The height follows the
// font: a size of 36 gives a box 50.4 high, enough for one line.
engine::Ref<SetTextCore> SmallLabel(engine::GameObject& parent, const char* name, float x, float y,
                                    float width, int fontSize, const engine::Color& colour,
                                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::Ref<SetTextCore> label = Label(parent, name, y, colour);
    // Label adds the Text to the same object, so the lookup succeeds and the pointer is used
    // without a test.
    engine::Text* text = label->gameObject().GetComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    PopupTemplate::Place(label->gameObject(), x, y, width, static_cast<float>(fontSize) * 1.4f);
    return label;
}

// Sets colour, place and size but no sprite; a caller that needs one assigns it through the
// returned image.
engine::Image& Picture(engine::GameObject& parent, const char* name, float x, float y, engine::Vector2 size,
                       const engine::Color& colour) {
    auto& image = ViewParts::Part<engine::Image>(parent, name);
    // Pictures are decoration: in a milestone box they lie over the background that receives the
    // click.
    image.raycastTarget = false;
    image.SetColor(colour);
    PopupTemplate::Place(image.gameObject(), x, y, size.x, size.y);
    return image;
}

// A row: its background, the rank on its badge, the name, the place's lootbox and the progression.
void BuildContestant(engine::GameObject& root, bool withBackground = true) {
    // The size is set here as well as in the page's template size; both come from RowSize so that
    // the list's arithmetic fits the real rows.
    engine::RectTransform::Of(root)->SetSizeDelta(RowSize);
    auto& row = root.AddComponent<UI_Contestant>();
    if (withBackground) {
        row.background = root.AddComponent<engine::Image>();
        row.background->raycastTarget = false;
    }
    row.badge =
        Picture(root, "Badge", -400.0f, 0.0f, {80.0f, 80.0f}, engine::Color(0.98f, 0.85f, 0.45f, 1.0f));
    // Shares the badge's position and is created after it, so the number is drawn over the badge.
    row.txtRank = SmallLabel(root, "Rank", -400.0f, 0.0f, 80.0f, 36, Ink);
    row.txtPlayerName =
        SmallLabel(root, "Name", -80.0f, 0.0f, 520.0f, 38, Ink, engine::TextAnchor::MiddleLeft);
    // The icon and its count share one node, which lets the row show or hide both through a single
    // field.
    engine::GameObject& boxes = ViewParts::Node(root, "Lootboxes");
    PopupTemplate::Place(boxes, 230.0f, 0.0f, 140.0f, 80.0f);
    row.lootbox =
        Picture(boxes, "Lootbox", -35.0f, 0.0f, {60.0f, 60.0f}, engine::Color(0.75f, 0.5f, 0.25f, 1.0f));
    row.txtLootboxCount = SmallLabel(boxes, "Count", 35.0f, 0.0f, 70.0f, 34, Ink);
    // A count of 3 reads "x3".
    row.txtLootboxCount->stringFormat = "x{0}";
    row.lootboxes = boxes;
    engine::GameObject& progress = ViewParts::Node(root, "Progress");
    PopupTemplate::Place(progress, 380.0f, 0.0f, 140.0f, 80.0f);
    row.txtProgress = SmallLabel(progress, "Value", 0.0f, 0.0f, 140.0f, 36, Ink);
    row.progress = progress;
}

// Builds a new controller for each box. It declares the three flags that UI_MilestoneBox names,
// and one Idle state without transitions, so setting a flag does not lead to another state.
std::shared_ptr<const engine::RuntimeAnimatorController> MilestoneAnimator() {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->name = "MilestoneBox";
    controller->AddParameter(UI_MilestoneBox::ClickableFlag, engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter(UI_MilestoneBox::UnlockedFlag, engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter(UI_MilestoneBox::ClaimedFlag, engine::AnimatorControllerParameterType::Bool);
    controller->AddState({"Idle", {"Idle", 1.0f, true, {}}, 1.0f});
    // The default state is found by name and has to match the name given to AddState.
    controller->defaultState = "Idle";
    return controller;
}

// A box: its background (the button), the reward's icon or the ally's silhouette, the amount, and the
// wave that unlocks it, replaced by a check mark once its unlock was shown.
void BuildMilestone(engine::GameObject& root) {
    engine::RectTransform::Of(root)->SetSizeDelta(BoxSize);
    auto& box = root.AddComponent<UI_MilestoneBox>();
    // Unlike the pictures, this image keeps its default raycast setting, because the button on the
    // same object is clicked through it.
    box.background = root.AddComponent<engine::Image>();
    box.background->SetColor(engine::Color(0.2f, 0.28f, 0.45f, 1.0f));
    root.AddComponent<engine::Button>().onClick.AddListener(&box, &UI_MilestoneBox::Click);
    box.animator = root.AddComponent<engine::Animator>();
    box.animator->SetRuntimeAnimatorController(MilestoneAnimator());
    box.icon = Picture(root, "Icon", 0.0f, 65.0f, {80.0f, 80.0f}, engine::Color(0.95f, 0.8f, 0.3f, 1.0f));
    // Same place and size as the icon, so showing one instead of the other does not shift the
    // layout.
    box.silhouette =
        Picture(root, "Silhouette", 0.0f, 65.0f, {80.0f, 80.0f}, engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    // The reward with its unit or the box's name, wrapped onto two lines where one is too narrow.
    box.onSetGems = SmallLabel(root, "Amount", 0.0f, -15.0f, 150.0f, 28, engine::Color::white());
    // Placed a second time because SmallLabel made the box 28 * 1.4 = 39.2 high, which holds one
    // line; 84 leaves room for two.
    PopupTemplate::Place(box.onSetGems->gameObject(), 0.0f, -15.0f, 150.0f, 84.0f);
    // The label gets a node of its own, so that it can be hidden as a whole when the check mark
    // takes the same spot at y = -85.
    engine::GameObject& wave = ViewParts::Node(root, "Wave");
    PopupTemplate::Place(wave, 0.0f, -85.0f, 150.0f, 50.0f);
    box.onSetWave = SmallLabel(wave, "Number", 0.0f, 0.0f, 150.0f, 30, engine::Color::white());
    box.onSetWave->stringFormat = "Wave {0}";
    box.wave = wave;
    box.checkMark = engine::Ref<engine::GameObject>(
        Picture(root, "CheckMark", 0.0f, -85.0f, {50.0f, 50.0f}, engine::Color(0.3f, 0.85f, 0.35f, 1.0f))
            .gameObject());
    box.gemIcon = "sprites/leaderboard/gem";
    box.mediumCurrencyIcon = "sprites/leaderboard/medium_currency";
    box.iconBackground = "sprites/leaderboard/box_background";
    box.activeBackground = "sprites/leaderboard/box_active";
    box.silhouetteBackground = "sprites/leaderboard/box_silhouette";
}

// A scroll view at (x, y) from the panel's centre: its mask, and the content it moves.
engine::ScrollRect& ScrollView(engine::GameObject& panel, const char* name, float x, float y,
                               engine::Vector2 size, bool vertical) {
    engine::GameObject& view = ViewParts::Node(panel, name);
    PopupTemplate::Place(view, x, y, size.x, size.y);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    // Exactly one axis scrolls: the flag picks vertical, and its opposite becomes horizontal.
    scroll.vertical = vertical;
    scroll.horizontal = !vertical;
    engine::GameObject& content = ViewParts::Node(view, "Content");
    if (vertical) {
        // Pinned by its top edge to the top of the view, so added height extends downwards and the
        // first row keeps its place. The height starts at 0 because there are no rows yet.
        engine::RectTransform& rect = Anchor(content, {0.5f, 1.0f}, {0.5f, 1.0f}, 0.0f, 0.0f, {size.x, 0.0f});
        scroll.content = rect;
    } else {
        // The same arrangement turned sideways: the left edge is pinned, the width starts at 0 and
        // added width extends to the right.
        engine::RectTransform& rect = Anchor(content, {0.0f, 0.5f}, {0.0f, 0.5f}, 0.0f, 0.0f, {0.0f, size.y});
        scroll.content = rect;
    }
    return scroll;
}

// Lays out the whole page: headings, progress bar, list, the player's own row, milestone strip and
// close button. The list and the strip stay empty here; the page receives their content nodes,
// layouts, templates and template sizes to fill them with.
UI_Leaderboard& BuildLeaderboard(engine::GameObject& root) {
    engine::RectTransform* rect = engine::RectTransform::Of(root);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // With the anchors at opposite corners the size delta is relative: the panel is 60 narrower
    // and 200 shorter than its parent, whatever the parent's size.
    rect->SetSizeDelta({-60.0f, -200.0f});
    auto& panel = root.AddComponent<engine::Image>();
    panel.sprite = "Panel";
    panel.type = engine::Image::Type::Sliced;
    panel.SetColor(engine::Color(0.93f, 0.9f, 0.82f, 1.0f));
    auto& page = root.AddComponent<UI_Leaderboard>();
    SmallLabel(root, "Title", 0.0f, 780.0f, 800.0f, 60, Ink)->SetText("Leaderboard");
    page.txtUnit = SmallLabel(root, "Unit", 0.0f, 700.0f, 800.0f, 40, Ink);
    page.txtTimeLeft = SmallLabel(root, "TimeLeft", 0.0f, 640.0f, 800.0f, 40, Ink);
    page.txtPremiumCurrency = SmallLabel(root, "Gems", -230.0f, 570.0f, 400.0f, 40, Ink);
    page.txtPremiumCurrency->stringFormat = "Gems: {0}";
    page.txtMediumCurrency = SmallLabel(root, "MediumCurrency", 230.0f, 570.0f, 400.0f, 40, Ink);
    page.txtMediumCurrency->stringFormat = "Coins: {0}";
    auto& bar =
        Picture(root, "WaveProgress", 0.0f, 505.0f, {900.0f, 30.0f}, engine::Color(0.3f, 0.65f, 0.3f, 1.0f));
    // A filled image shows only a part of itself, so a fraction of 0.25 draws a quarter of the 900
    // wide bar.
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    // Captures a reference object instead of the local bar, and tests it before each use.
    page.onSetWaveProgression.AddListener([image = engine::Ref<engine::Image>(bar)](float fraction) {
        if (image) {
            image->SetFillAmount(fraction);
        }
    });

    // (90 + 10) * 8 = 800, so eight rows with their gaps fit the view.
    const float viewHeight = (RowSize.y + RowSpacing) * static_cast<float>(RowsInView);
    engine::ScrollRect& list = ScrollView(root, "List", 0.0f, 60.0f, {RowSize.x, viewHeight}, true);
    page.scrollRect = list;
    page.content = list.content;
    auto& rows = list.content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = RowSpacing;
    page.contentLayout = rows;
    // BuildContestant dereferences the root's RectTransform, so the last function supplies that
    // type for the root of each row.
    page.contestantTemplate = {"LeaderboardContestant", [](engine::GameObject& row) { BuildContestant(row); },
                               [] { return std::make_unique<engine::RectTransform>(); }};
    page.contestantTemplateSize = RowSize;

    // Over the list and outside its mask, so the row can grow while it travels.
    engine::GameObject& tracker = ViewParts::Node(root, "PlayerTracker");
    PopupTemplate::Place(tracker, 0.0f, 0.0f, RowSize.x, RowSize.y);
    page.playerTracker = *engine::RectTransform::Of(tracker);
    engine::GameObject& player = ViewParts::Node(tracker, "Player");
    // The same builder as for the rows in the list, so the travelling row looks like the one it
    // stands for.
    BuildContestant(player);
    // BuildContestant has just added this component, so the lookup can be dereferenced directly.
    page.playerAlwaysVisible = *player.GetComponent<UI_Contestant>();
    page.playerPoof = Particles(tracker, "Poof");
    // Otherwise activating the tracker would set off the effect by itself.
    page.playerPoof->main().playOnAwake = false;
    // Hidden only after its children are built and stored; the page reaches it later through
    // playerTracker.
    tracker.SetActive(false);

    // (160 + 20) * 5 = 900, five whole slots. The view's height of 260 leaves 20 more than a box
    // needs.
    const float stripWidth = (BoxSize.x + BoxSpacing) * static_cast<float>(BoxesInView);
    engine::ScrollRect& strip =
        ScrollView(root, "Milestones", 0.0f, -520.0f, {stripWidth, BoxSize.y + 20.0f}, false);
    page.milestoneScrollRect = strip;
    page.milestoneContent = strip.content;
    auto& boxes = strip.content->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    boxes.spacing = BoxSpacing;
    // Half a gap, 10, so that the first box also sits in the middle of a 180 wide slot: 10 + 160 +
    // 10.
    boxes.padding = BoxSpacing / 2.0f;
    page.milestoneLayout = boxes;
    // As with the rows, the builder needs a RectTransform on the root, which the last function
    // provides.
    page.milestoneTemplate = {"LeaderboardMilestone", [](engine::GameObject& box) { BuildMilestone(box); },
                              [] { return std::make_unique<engine::RectTransform>(); }};
    page.milestoneTemplateSize = BoxSize;

    // ClickClose belongs to InfoPopup. Button deduces one Page type from both the pointer and the
    // method, so the pointer is cast to the base class to make them agree.
    engine::Button& close =
        Button(root, "Close", static_cast<InfoPopup*>(&page), &InfoPopup::ClickClose, 0.0f, -760.0f);
    // The caption is the only Text below the button; it changes from Label's default colour to the
    // ink used on the rest of this page.
    close.gameObject().GetComponentInChildren<engine::Text>()->SetColor(Ink);
    return page;
}

} // namespace

// Nothing is built during this call. Each registration pairs a screen's key with a build function
// that fills an empty root and returns its page. The resource path is written twice for each
// screen, in the registration and in its LazyPopup, so a rename has to change both.
void TournamentScreens::RegisterLazyScreens(UIResourced& registry, const Animator& pageAnimator,
                                            float closeDelay) {
    PopupTemplate::Register(
        registry, LazyScreens::EventsUnlocked, "UI/EventsUnlocked", pageAnimator, closeDelay,
        [](engine::GameObject& root) -> InfoPopup& {
            PopupTemplate::Panel(root);
            auto& page = root.AddComponent<EventsUnlockedScreen>();
            Label(root, "Title", 200.0f)->SetText("Events unlocked!");
            // ClosePage matches the page's own type, so no cast is needed here, unlike with
            // InfoPopup::ClickClose.
            page.buttonAccept = Button(root, "Accept", &page, &EventsUnlockedScreen::ClosePage);
            return page;
        },
        std::make_unique<UIResourced::LazyPopup<EventsUnlockedScreen>>("UI/EventsUnlocked"));
    PopupTemplate::Register(
        registry, LazyScreens::EventAnnouncement, "UI/EventAnnouncement", pageAnimator, closeDelay,
        [](engine::GameObject& root) -> InfoPopup& {
            PopupTemplate::Panel(root);
            auto& page = root.AddComponent<EventAnnouncementScreen>();
            Label(root, "Title", 380.0f)->SetText("A new event");
            // The listener passes the bare value and the format adds the words around it: a count
            // of 3 reads "Event 3". Setting the format after binding is in time, as it applies to
            // the values raised later.
            BoundLabel(root, "EventCount", page.onSetEventCount, 250.0f)->stringFormat = "Event {0}";
            BoundLabel(root, "Objective", page.onSetObjective, 100.0f);
            BoundLabel(root, "Timer", page.onSetTimer, -50.0f)->stringFormat = "Time left: {0}";
            // The two buttons stand 440 apart and are 400 wide, which leaves a gap of 40 between
            // them.
            page.buttonMoveToEventStage =
                Button(root, "Play", &page, &EventAnnouncementScreen::OpenEventStage, -220.0f);
            Button(root, "Close", &page, &EventAnnouncementScreen::ClosePage, 220.0f);
            return page;
        },
        std::make_unique<UIResourced::LazyPopup<EventAnnouncementScreen>>("UI/EventAnnouncement"));
    PopupTemplate::Register(
        registry, LazyScreens::TournamentReward, "UI/TournamentReward", pageAnimator, closeDelay,
        [](engine::GameObject& root) -> InfoPopup& {
            PopupTemplate::Panel(root);
            auto& page = root.AddComponent<UI_TournamentRewards>();
            Label(root, "Title", 400.0f)->SetText("Event reward");
            page.txtRank = Label(root, "Rank", 300.0f);
            page.txtRank->stringFormat = "Place {0}";
            page.lootboxIcon = ViewParts::Part<engine::Image>(root, "Lootbox");
            PopupTemplate::Place(page.lootboxIcon->gameObject(), 0.0f, 80.0f, 250.0f, 250.0f);
            // What the place pays, or that it pays nothing.
            page.txtRewardCount = Label(root, "RewardCount", -120.0f);
            // Covers the same 250 by 250 area as the lootbox icon, so the page has to hide one
            // while it shows the other.
            page.noRewardIcon = ViewParts::Part<engine::Image>(root, "NoReward");
            PopupTemplate::Place(page.noRewardIcon->gameObject(), 0.0f, 80.0f, 250.0f, 250.0f);
            // Each effect is a system of its own, so the page can start the confetti, the stars
            // and the two podium sides separately.
            page.confettiParticle = Particles(root, "Confetti");
            page.starsParticle = Particles(root, "Stars");
            page.podiumParticleL = Particles(root, "PodiumL");
            page.podiumParticleR = Particles(root, "PodiumR");
            Button(root, "Claim", &page, &UI_TournamentRewards::Claim);
            return page;
        },
        std::make_unique<UIResourced::LazyPopup<UI_TournamentRewards>>("UI/TournamentReward"));
    // BuildLeaderboard can be passed directly: its page derives from InfoPopup, so the returned
    // reference converts to the type that the other builders return.
    PopupTemplate::Register(registry, LazyScreens::Leaderboard, "UI/Leaderboard", pageAnimator, closeDelay,
                            BuildLeaderboard,
                            std::make_unique<UIResourced::LazyPopup<UI_Leaderboard>>("UI/Leaderboard"));
}

// Builds the page at once as a child of the pages object. It does not go through
// PopupTemplate::Register, so the animator and the close delay are set by hand here.
void TournamentScreens::AddStartPage(InfoPagesScript& pages, const Animator& pageAnimator, float closeDelay) {
    engine::GameObject& object = ViewParts::Node(pages.gameObject(), "TournamentStart");
    PopupTemplate::Panel(object);
    auto& page = object.AddComponent<UI_TournamentStart>();
    page.animator = object.AddComponent<engine::Animator>();
    page.animator->SetRuntimeAnimatorController(pageAnimator);
    page.closeDelay = closeDelay;
    Label(object, "Title", 330.0f)->SetText("The event starts");
    page.txtObjective = Label(object, "Objective", 200.0f);
    auto& timer = ViewParts::Part<UI_Timer>(object, "Timer");
    // The box is 200 high, and its two labels of 100 at y = 50 and y = -50 fill it without
    // overlapping. Their positions are relative to the timer, so moving it moves both.
    PopupTemplate::Place(timer.gameObject(), 0.0f, 0.0f, 800.0f, 200.0f);
    timer.txtTitle = Label(timer.gameObject(), "Heading", 50.0f);
    timer.txtTimer = Label(timer.gameObject(), "Time", -50.0f);
    page.timer = timer;
    // Without x and y the button takes Button's defaults, 0 and -400. The cast is needed for the
    // same reason as on the leaderboard.
    Button(object, "Close", static_cast<InfoPopup*>(&page), &InfoPopup::ClickClose);
    // Switched off once every part exists; the page controller then holds the way to the hidden
    // page.
    object.SetActive(false);
    pages.pageController.tournamentStart = page;
}

void TournamentScreens::AddLeaderboardButton(BottomGUIController& bar) {
    engine::GameObject& object = ViewParts::Node(bar.gameObject(), "Leaderboard");
    // At the bar's right end.
    engine::RectTransform::Of(object)->SetAnchorMin({1.0f, 0.5f});
    engine::RectTransform::Of(object)->SetAnchorMax({1.0f, 0.5f});
    // With the anchor at the right end, a negative x moves the button left, into the bar.
    PopupTemplate::Place(object, -150.0f, 0.0f, 200.0f, 200.0f);
    auto& button = object.AddComponent<LeaderboardButton>();
    button.activeSprite = "RoundButton";
    button.inactiveSprite = "RoundButton";
    // The icon's image and the button share one object, so the icon is also the area that is
    // clicked.
    button.leaderboardIcon = object.AddComponent<engine::Image>();
    // Clicks go straight to the bar and not through the LeaderboardButton component.
    object.AddComponent<engine::Button>().onClick.AddListener(&bar, &BottomGUIController::OpenLeaderboard);
    // A node around the number lets the button show or hide the rank as one piece; a rank of 12
    // reads "#12".
    engine::GameObject& rank = ViewParts::Node(object, "Rank");
    BoundLabel(rank, "Number", button.onSetRank)->stringFormat = "#{0}";
    button.rank = rank;
    button.exclamationMark = ViewParts::HiddenNode(object, "ExclamationMark");
    button.txtTimeLeft = Label(object, "TimeLeft", -110.0f, engine::Color::white());
    // Starts hidden but stays reachable through the field, so it can be switched on later.
    button.txtTimeLeft->gameObject().SetActive(false);
    // The bar receives the button last, when all the fields set here are filled.
    bar.leaderboardButton = button;
}

} // namespace vyr
