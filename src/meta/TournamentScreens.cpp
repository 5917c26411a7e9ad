/*
 * Builds the tournament popups and the leaderboard button in code from a few shared part builders.
 * Three popups are lazy: registration stores a recipe under a prefab path and a loader under a
 * screen id, and the recipe assembles the page on the root it is given. The start page and the
 * leaderboard button are instead built at once under an existing parent, which then receives them
 * through a field. Text reaches the labels either through a field on the page or through a
 * listener on one of its events.
 */
#include "meta/TournamentScreens.h"

#include "app/BottomGUIController.h"
#include "app/InfoPagesScript.h"
#include "app/UIResourced.h"
#include "app/UI_Timer.h"
#include "cards/ViewParts.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "lib/SetTextUI.h"
#include "meta/EventAnnouncementScreen.h"
#include "meta/EventsUnlockedScreen.h"
#include "meta/LeaderboardButton.h"
#include "meta/UI_TournamentRewards.h"
#include "meta/UI_TournamentStart.h"

#include <functional>
#include <string>

namespace vyr {

namespace {

// Centred on the parent's point at (x, y) from its centre, in canvas pixels.
void Place(engine::GameObject& object, float x, float y, float width, float height) {
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    // The size delta equals the real size only while both anchors sit at one point; on a stretched
    // rectangle, such as the one Panel makes, it would be added to the parent's size.
    rect->SetSizeDelta({width, height});
    rect->SetAnchoredPosition({x, y});
}

// Adds a text node 800 by 100 and returns it as the base type the pages hold. The default ink is
// dark, so a label on a dark background needs its own colour.
engine::Ref<SetTextCore> Label(engine::GameObject& parent, const char* name, float y = 0.0f,
                               const engine::Color& colour = engine::Color(0.15f, 0.15f, 0.2f, 1.0f)) {
    auto& label = ViewParts::Part<SetTextUI>(parent, name);
    auto& text = label.gameObject().AddComponent<engine::Text>();
    text.fontSize = 60;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // The label is wider than the buttons it may sit on, so it must not catch taps meant for what
    // lies beneath or beside it.
    text.raycastTarget = false;
    text.SetColor(colour);
    label.textUI = text;
    Place(label.gameObject(), 0.0f, y, 800.0f, 100.0f);
    return engine::Ref<SetTextCore>(label);
}

// The page's panel: the screen less a margin, as the resident popups are laid out.
void Panel(engine::GameObject& root) {
    engine::RectTransform* rect = engine::RectTransform::Of(root);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // With the anchors stretched to the parent's corners, a negative delta shrinks the panel: 60
    // off each side and 350 off top and bottom. A parent of 1080 by 1920 gives a panel of 960 by
    // 1220.
    rect->SetSizeDelta({-120.0f, -700.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.sprite = "Panel";
    image.type = engine::Image::Type::Sliced;
    image.SetColor(engine::Color(0.93f, 0.9f, 0.82f, 1.0f));
}

// A label that shows what the event raises.
template <class Value>
engine::Ref<SetTextCore> BoundLabel(engine::GameObject& parent, const char* name,
                                    engine::DesignerEvent<Value>& event, float y = 0.0f) {
    engine::Ref<SetTextCore> label = Label(parent, name, y);
    // The listener keeps its own copy of the reference and tests it on each call, because the
    // event may be raised when the label is gone. Until the first raise the label has no text from
    // here.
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
    Place(object, x, y, 400.0f, 150.0f);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = "RoundButton";
    image.type = engine::Image::Type::Sliced;
    image.SetColor(engine::Color(0.98f, 0.72f, 0.2f, 1.0f));
    auto& button = object.AddComponent<engine::Button>();
    // The listener holds the plain page pointer, so the page has to live as long as its button can
    // be clicked. Both arguments must name the same Page type for the template to be deduced.
    button.onClick.AddListener(page, click);
    Label(object, "Label")->SetText(name); // dark ink on the light button
    return button;
}

engine::ParticleSystem& Particles(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, &parent.transform()).AddComponent<engine::ParticleSystem>();
}

// Ties a screen id to a prefab path. The path given here and the one inside the loader are
// separate strings and must match, or the loader asks for a prefab that was not registered here.
void Register(UIResourced& registry, LazyScreens screen, const char* path,
              const TournamentScreens::Animator& animator, float closeDelay,
              const std::function<InfoPopup&(engine::GameObject&)>& parts,
              std::unique_ptr<UIResourced::ILazyPopup> loader) {
    // The recipe captures copies of the animator, the delay and the parts function, since it can
    // run after this call has returned and the arguments are gone. The last function supplies a
    // RectTransform for the root, which Panel needs to set its anchors.
    engine::Resources::RegisterPrefab(path, {path,
                                             [animator, closeDelay, parts](engine::GameObject& root) {
                                                 // The parts come first because they create the page
                                                 // whose animator and close delay are filled in next.
                                                 InfoPopup& page = parts(root);
                                                 page.animator = root.AddComponent<engine::Animator>();
                                                 page.animator->SetRuntimeAnimatorController(animator);
                                                 page.closeDelay = closeDelay;
                                             },
                                             [] { return std::make_unique<engine::RectTransform>(); }});
    registry.SetLoader(screen, std::move(loader));
}

} // namespace

void TournamentScreens::RegisterLazyScreens(UIResourced& registry, const Animator& pageAnimator,
                                            float closeDelay) {
    Register(
        registry, LazyScreens::EventsUnlocked, "UI/EventsUnlocked", pageAnimator, closeDelay,
        [](engine::GameObject& root) -> InfoPopup& {
            Panel(root);
            auto& page = root.AddComponent<EventsUnlockedScreen>();
            Label(root, "Info", 200.0f)->SetText("Events unlocked!");
            page.buttonAccept = Button(root, "Accept", &page, &EventsUnlockedScreen::ClosePage);
            return page;
        },
        std::make_unique<UIResourced::LazyPopup<EventsUnlockedScreen>>("UI/EventsUnlocked"));
    Register(
        registry, LazyScreens::EventAnnouncement, "UI/EventAnnouncement", pageAnimator, closeDelay,
        [](engine::GameObject& root) -> InfoPopup& {
            Panel(root);
            auto& page = root.AddComponent<EventAnnouncementScreen>();
            BoundLabel(root, "EventCount", page.onSetEventCount, 250.0f);
            BoundLabel(root, "Objective", page.onSetObjective, 100.0f);
            BoundLabel(root, "Timer", page.onSetTimer, -50.0f);
            // Two buttons 400 wide, centred at -220 and 220, span -420 to -20 and 20 to 420, which
            // leaves a gap of 40 between them. Both keep the default height of -400.
            page.buttonMoveToEventStage =
                Button(root, "Play", &page, &EventAnnouncementScreen::OpenEventStage, -220.0f);
            Button(root, "Close", &page, &EventAnnouncementScreen::ClosePage, 220.0f);
            return page;
        },
        std::make_unique<UIResourced::LazyPopup<EventAnnouncementScreen>>("UI/EventAnnouncement"));
    Register(
        registry, LazyScreens::TournamentReward, "UI/TournamentReward", pageAnimator, closeDelay,
        [](engine::GameObject& root) -> InfoPopup& {
            Panel(root);
            auto& page = root.AddComponent<UI_TournamentRewards>();
            page.txtRank = Label(root, "Rank", 300.0f);
            // The placeholder takes the value set later, so rank 3 reads "Place 3".
            page.txtRank->stringFormat = "Place {0}";
            page.lootboxIcon = ViewParts::Part<engine::Image>(root, "Lootbox");
            Place(page.lootboxIcon->gameObject(), 0.0f, 80.0f, 250.0f, 250.0f);
            page.txtRewardCount = Label(root, "RewardCount", -120.0f);
            page.txtRewardCount->stringFormat = "x{0}";
            page.noRewardIcon = ViewParts::Part<engine::Image>(root, "NoReward");
            // The same rectangle as the lootbox icon, so the two overlap if both are shown.
            Place(page.noRewardIcon->gameObject(), 0.0f, 80.0f, 250.0f, 250.0f);
            page.confettiParticle = Particles(root, "Confetti");
            page.starsParticle = Particles(root, "Stars");
            page.podiumParticleL = Particles(root, "PodiumL");
            page.podiumParticleR = Particles(root, "PodiumR");
            Button(root, "Claim", &page, &UI_TournamentRewards::Claim);
            return page;
        },
        std::make_unique<UIResourced::LazyPopup<UI_TournamentRewards>>("UI/TournamentReward"));
}

// Unlike the lazy screens, this page exists from the moment of the call. It therefore sets its own
// animator and close delay, which Register does for the others.
void TournamentScreens::AddStartPage(InfoPagesScript& pages, const Animator& pageAnimator, float closeDelay) {
    engine::GameObject& object = ViewParts::Node(pages.gameObject(), "TournamentStart");
    Panel(object);
    auto& page = object.AddComponent<UI_TournamentStart>();
    page.animator = object.AddComponent<engine::Animator>();
    page.animator->SetRuntimeAnimatorController(pageAnimator);
    page.closeDelay = closeDelay;
    page.txtObjective = Label(object, "Objective", 200.0f);
    auto& timer = ViewParts::Part<UI_Timer>(object, "Timer");
    // The 200 of height holds two labels of 100 each: the title, centred at 50, fills the upper
    // half and the time, centred at -50, the lower.
    Place(timer.gameObject(), 0.0f, 0.0f, 800.0f, 200.0f);
    timer.txtTitle = Label(timer.gameObject(), "Title", 50.0f);
    timer.txtTimer = Label(timer.gameObject(), "Time", -50.0f);
    page.timer = timer;
    // ClickClose is named through InfoPopup, so the page pointer is cast to that base too;
    // otherwise the two arguments would deduce different Page types and the call would not
    // compile.
    Button(object, "Close", static_cast<InfoPopup*>(&page), &InfoPopup::ClickClose);
    // Left inactive once assembled, so whatever opens the page has to activate it.
    object.SetActive(false);
    pages.pageController.tournamentStart = page;
}

void TournamentScreens::AddLeaderboardButton(BottomGUIController& bar) {
    engine::GameObject& object = ViewParts::Node(bar.gameObject(), "Leaderboard");
    // At the bar's right end.
    engine::RectTransform::Of(object)->SetAnchorMin({1.0f, 0.5f});
    engine::RectTransform::Of(object)->SetAnchorMax({1.0f, 0.5f});
    // The offset counts from the bar's right edge because both anchors lie there: a width of 200
    // centred at -150 leaves 50 free at the end.
    Place(object, -150.0f, 0.0f, 200.0f, 200.0f);
    auto& button = object.AddComponent<LeaderboardButton>();
    button.activeSprite = "RoundButton";
    // Both states use one sprite, so a switch between them does not change the picture.
    button.inactiveSprite = "RoundButton";
    button.leaderboardIcon = object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>().onClick.AddListener(&bar, &BottomGUIController::OpenLeaderboard);
    engine::GameObject& rank = ViewParts::Node(object, "Rank");
    // The format can be set after binding, since the listener and the returned reference share one
    // label. The number sits under its own node so that hiding the rank hides it too.
    BoundLabel(rank, "Number", button.onSetRank)->stringFormat = "#{0}";
    button.rank = rank;
    button.exclamationMark = ViewParts::HiddenNode(object, "ExclamationMark");
    button.txtTimeLeft = Label(object, "TimeLeft", -110.0f, engine::Color::white());
    button.txtTimeLeft->gameObject().SetActive(false);
    bar.leaderboardButton = button;
}

} // namespace vyr
