/*
 * Builds four reward pages in code (the money boost, the tower speed boost, the offline earnings
 * and the daily gems) and registers them as lazily loaded popups. RegisterLazyScreens runs
 * RegisterOverviews and RegisterRewardPopups, which give PopupTemplate::Register a screen key, a
 * resource path, the shared animator and close delay, a function that furnishes the page's root
 * object, and a loader for the same path. A furnishing function adds the page component, then
 * creates named children, stores references to them in the page's fields, and connects page events
 * to labels and button clicks to page methods.
 */
#include "app/BoostScreens.h"

#include "app/PopupTemplate.h"
#include "app/UIResourced.h"
#include "app/UI_InfoTop.h"
#include "cards/ViewParts.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "game/particleAttractorMove.h"
#include "lib/SetTextUI.h"
#include "lib/UIFillbar.h"
#include "meta/BoosterSectionReward.h"
#include "meta/DailyRewardUIController.h"
#include "meta/MoneyBonusOverview.h"
#include "meta/OfflineEarningsUIScript.h"
#include "meta/TowerBonusOverview.h"
#include "services/SetTextI2.h"

#include <functional>
#include <string>

namespace vyr {

namespace {

const engine::Color DarkInk(0.15f, 0.15f, 0.2f, 1.0f);
// The track, its fill and the line of marks are each 800 by 70 and centred on one point, so they
// cover each other exactly. A change here also resizes the marks and the tower page's tutorial
// fill.
constexpr float BarWidth = 800.0f;
constexpr float BarHeight = 70.0f;

// Adds a new Text without looking for an existing one, so it is meant to be called once per
// object. With raycastTarget off, the text does not take the taps meant for a button under it.
engine::Text& Ink(engine::GameObject& object, int size, const engine::Color& colour) {
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = size;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    text.SetColor(colour);
    return text;
}

// The child object carries both the setter and the Text it writes to. The height is fixed at 100,
// so a caller chooses only the place, the width, the font size and the colour.
engine::Ref<SetTextCore> Label(engine::GameObject& parent, const char* name, float x, float y, float width,
                               int size = 60, const engine::Color& colour = DarkInk) {
    auto& label = ViewParts::Part<SetTextUI>(parent, name);
    label.textUI = Ink(label.gameObject(), size, colour);
    PopupTemplate::Place(label.gameObject(), x, y, width, 100.0f);
    return engine::Ref<SetTextCore>(label);
}

// A label that shows what the event raises, in the given format.
template <class Value>
engine::Ref<SetTextCore> BoundLabel(engine::GameObject& parent, const char* name,
                                    engine::DesignerEvent<Value>& event, float y,
                                    const char* format = "{0}") {
    // The format is set before the listener is added, so the first value raised already appears in
    // it. A value of 5 with "{0} gems" reads "5 gems".
    engine::Ref<SetTextCore> label = Label(parent, name, 0.0f, y, 800.0f);
    label->stringFormat = format;
    // The listener keeps its own reference to the label and tests it at each raise, so an event
    // raised after the label is destroyed does nothing.
    event.AddListener([label](Value value) {
        if (label) {
            label->SetText(value);
        }
    });
    return label;
}

// A button named by its word, which it also shows unless a caption says more.
engine::Button& Button(engine::GameObject& parent, const char* name, std::function<void()> click, float x,
                       float y = -420.0f, const char* caption = nullptr) {
    engine::GameObject& object = ViewParts::Node(parent, name);
    PopupTemplate::Place(object, x, y, 400.0f, 150.0f);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = "RoundButton";
    // A sliced image keeps its corners at their own size while the middle stretches, so the sprite
    // fits the 400 by 150 button without distorted corners.
    image.type = engine::Image::Type::Sliced;
    image.SetColor(engine::Color(0.98f, 0.72f, 0.2f, 1.0f));
    auto& button = object.AddComponent<engine::Button>();
    button.onClick.AddListener(std::move(click));
    // The caption changes only what is shown, while the object keeps its name. The
    // offline-earnings button is named "Watch" and reads "Double it".
    Label(object, "Label", 0.0f, 0.0f, 380.0f)->SetText(caption != nullptr ? caption : name);
    return button;
}

// Stands where a video button stands while no video can be shown.
engine::GameObject& NoVideo(engine::GameObject& parent, float x, float y = -420.0f) {
    // Has the size and the default height of Button, so with the same x it covers the video
    // button's place exactly. It has no Button component, so a tap on it starts nothing.
    engine::GameObject& object = ViewParts::Node(parent, "Offline");
    PopupTemplate::Place(object, x, y, 400.0f, 150.0f);
    object.AddComponent<engine::Image>().SetColor(engine::Color(0.6f, 0.6f, 0.6f, 1.0f));
    Label(object, "Label", 0.0f, 0.0f, 380.0f, 44)->SetText("No video");
    return object;
}

// Creates the particle object directly under the parent and leaves it unplaced, unlike the labels
// and buttons here, which go through PopupTemplate::Place.
engine::ParticleSystem& Particles(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, &parent.transform()).AddComponent<engine::ParticleSystem>();
}

// The counterpart of Label for SetTextI2, with a fixed font size of 50 and a height of 90. It
// returns the concrete type because the reward bar's fields take it.
engine::Ref<SetTextI2> LocalizedLabel(engine::GameObject& parent, const char* name, float x, float y,
                                      float width) {
    auto& label = ViewParts::Part<SetTextI2>(parent, name);
    label.textUI = Ink(label.gameObject(), 50, DarkInk);
    PopupTemplate::Place(label.gameObject(), x, y, width, 90.0f);
    return engine::Ref<SetTextI2>(label);
}

// A numbered mark of the reward-track line; a template, so that the bar can copy it.
engine::Prefab SegmentMarker() {
    return {"Segment",
            [](engine::GameObject& root) {
                auto& label = root.AddComponent<SetTextUI>();
                label.textUI = Ink(root, 40, DarkInk);
                // Each mark is a sixth of the bar, 800 / 6 or about 133 pixels wide, so six marks
                // side by side fill the line.
                engine::RectTransform::Of(root)->SetSizeDelta({BarWidth / 6.0f, BarHeight});
            },
            [] { return std::make_unique<engine::RectTransform>(); }};
}

// The reward-track bar: what the goal pays, the fill with one mark per video, and the reward.
BoosterSectionReward& SectionReward(engine::GameObject& parent, float y) {
    engine::GameObject& section = ViewParts::Node(parent, "SectionReward");
    PopupTemplate::Place(section, 0.0f, y, 860.0f, 300.0f);
    auto& bar = section.AddComponent<BoosterSectionReward>();
    bar.setRewardInfo = LocalizedLabel(section, "RewardInfo", 0.0f, 100.0f, 800.0f);
    engine::GameObject& track = ViewParts::Node(section, "Bar");
    PopupTemplate::Place(track, 0.0f, 0.0f, BarWidth, BarHeight);
    track.AddComponent<engine::Image>().SetColor(engine::Color(0.78f, 0.75f, 0.68f, 1.0f));
    auto& fill = track.AddComponent<UIFillbar>();
    auto& fillImage = ViewParts::Part<engine::Image>(track, "Fill");
    PopupTemplate::Place(fillImage.gameObject(), 0.0f, 0.0f, BarWidth, BarHeight);
    // A filled image is drawn in part according to its fill amount, which lets UIFillbar show
    // progress without resizing the object.
    fillImage.type = engine::Image::Type::Filled;
    fillImage.SetColor(engine::Color(0.35f, 0.72f, 0.38f, 1.0f));
    fillImage.raycastTarget = false;
    fill.fill = fillImage;
    fill.animationSpeed = 4.0f;
    bar.fillReward = fill;
    engine::GameObject& line = ViewParts::Node(section, "Line");
    PopupTemplate::Place(line, 0.0f, 0.0f, BarWidth, BarHeight);
    // The layout group puts the copied marks next to each other, so they need no positions of
    // their own.
    line.AddComponent<engine::HorizontalLayoutGroup>();
    bar.lineToSegment = engine::RectTransform::Of(line);
    // The pattern for the marks hangs under the section and not under the line, and is switched
    // off, so it is neither shown nor laid out as a mark itself.
    engine::GameObject& marker = engine::Object::Instantiate(SegmentMarker(), &section.transform());
    marker.SetActive(false);
    // The dereference relies on SegmentMarker adding a SetTextUI to its root. A template without
    // one would crash here.
    bar.segmentMarker = engine::Ref<SetTextCore>(*marker.GetComponent<SetTextUI>());
    bar.setReward = Label(section, "Reward", -150.0f, -100.0f, 300.0f);
    bar.setRewardTerm = LocalizedLabel(section, "RewardTerm", 150.0f, -100.0f, 300.0f);
    return bar;
}

// The gem and medium-currency counters over the page, without an exit button.
UI_InfoTop& Header(engine::GameObject& parent) {
    auto& header = ViewParts::Part<UI_InfoTop>(parent, "InfoTop");
    PopupTemplate::Place(header.gameObject(), 0.0f, 540.0f, 900.0f, 100.0f);
    header.setCurrencyHard = Label(header.gameObject(), "Gems", -220.0f, 0.0f, 400.0f, 50);
    header.setCurrencyHard->stringFormat = "Gems: {0}";
    header.setCurrencyMedium = Label(header.gameObject(), "Medium", 220.0f, 0.0f, 400.0f, 50);
    header.setCurrencyMedium->stringFormat = "Coins: {0}";
    return header;
}

// What both overviews show: the header, the title, the battery, the time texts, the track's bar, the
// video button or its stand-in, and the exit.
void Overview(engine::GameObject& root, BonusOverviewScript& page, const char* title) {
    // Works on the base class of the two overview pages, so it fills only the fields they share.
    // The callers add the "Watch" button themselves, because each page has its own method for
    // accepting the bonus.
    page.topUI = Header(root);
    Label(root, "Title", 0.0f, 420.0f, 800.0f)->SetText(title);
    engine::GameObject& battery = ViewParts::Node(root, "BatteryTimer");
    PopupTemplate::Place(battery, 0.0f, 300.0f, 800.0f, 100.0f);
    // The time text is a child of the battery object, so switching the battery off hides its text
    // too.
    BoundLabel(battery, "Time", page.onBatteryTimerChange, 0.0f, "Boost left {0}");
    page.batteryTimer = battery;
    // This label and the amount label below have the same place and size, so they would overlap if
    // both were shown. The page gets them as separate objects and can switch each one.
    page.timerText = BoundLabel(root, "Timer", page.onTimerChange, 180.0f, "Next video in {0}")->gameObject();
    page.bonusAmountText =
        BoundLabel(root, "Amount", page.onTimerBonusChange, 180.0f, "A video adds {0}")->gameObject();
    page.batteryEnergy = Particles(root, "BatteryEnergy");
    page.boostVisual = Particles(root, "BoostVisual");
    page.titleParticles = ViewParts::HiddenNode(root, "TitleParticles");
    page.sectionReward = SectionReward(root, -80.0f);
    page.buttonOffline = NoVideo(root, -220.0f);
    // Capturing the page by reference outlives this function, because the reference is bound to
    // the component on the root. The button is a child of that root, so the two belong to the same
    // object tree.
    page.exit = Button(
        root, "Close", [&page] { page.ClickClose(); }, 220.0f);
}

// The path is written twice for each page, once for the template and once for its loader. The two
// must stay equal, or the loader would ask for a path that this template is not registered under.
void RegisterOverviews(UIResourced& registry, const BoostScreens::Animator& animator, float closeDelay) {
    PopupTemplate::Register(
        registry, LazyScreens::MoneyBoost, "UI/MoneyBoost", animator, closeDelay,
        [](engine::GameObject& root) -> InfoPopup& {
            PopupTemplate::Panel(root);
            auto& page = root.AddComponent<MoneyBonusOverview>();
            Overview(root, page, "Money boost");
            engine::Button& watch = Button(
                root, "Watch", [&page] { page.AcceptMoneyBonus(); }, -220.0f);
            page.buttonRV = watch;
            // Button adds an Image to the object it makes, so the lookup finds one, and the page
            // can recolour or swap the button's picture apart from the button.
            page.buttonRVImage = watch.gameObject().GetComponent<engine::Image>();
            return page;
        },
        std::make_unique<UIResourced::LazyPopup<MoneyBonusOverview>>("UI/MoneyBoost"), true);
    PopupTemplate::Register(
        registry, LazyScreens::TowerBoost, "UI/TowerBoost", animator, closeDelay,
        [](engine::GameObject& root) -> InfoPopup& {
            PopupTemplate::Panel(root);
            auto& page = root.AddComponent<TowerBonusOverview>();
            Overview(root, page, "Tower speed boost");
            engine::Button& watch = Button(
                root, "Watch", [&page] { page.AcceptTowerSpeedBonus(); }, -220.0f);
            page.buttonRV = watch;
            page.buttonRVImage = watch.gameObject().GetComponent<engine::Image>();
            auto& fill = ViewParts::Part<engine::Image>(root, "TutorialFill");
            PopupTemplate::Place(fill.gameObject(), 0.0f, -250.0f, BarWidth, 30.0f);
            fill.type = engine::Image::Type::Filled;
            fill.raycastTarget = false;
            // Starts hidden under the buttons' row and is handed to the page, which holds the
            // reference it needs to show it. The money page has no such fill.
            fill.gameObject().SetActive(false);
            page.tutorialFill = fill;
            return page;
        },
        std::make_unique<UIResourced::LazyPopup<TowerBonusOverview>>("UI/TowerBoost"), true);
}

void RegisterRewardPopups(UIResourced& registry, const BoostScreens::Animator& animator, float closeDelay) {
    PopupTemplate::Register(
        registry, LazyScreens::OfflineEarningsUI, "UI/OfflineEarnings", animator, closeDelay,
        [](engine::GameObject& root) -> InfoPopup& {
            PopupTemplate::Panel(root);
            auto& page = root.AddComponent<OfflineEarningsUIScript>();
            // The game controller loads it at every start to see whether there is anything to offer.
            root.SetActive(false);
            Label(root, "Title", 0.0f, 350.0f, 800.0f)->SetText("While you were away");
            page.offlineEarningsText = Label(root, "Earnings", 0.0f, 180.0f, 800.0f);
            // The formats are set while the page is built, so the page passes only the amount. An
            // amount of 500 reads "You earned $ 500".
            page.offlineEarningsText->stringFormat = "You earned $ {0}";
            page.doubleEarningsText = Label(root, "DoubleEarnings", 0.0f, 60.0f, 800.0f, 44);
            page.doubleEarningsText->stringFormat = "Watch a video for $ {0}";
            page.doubleEarningsClaimParticle = Particles(root, "DoubleClaim");
            page.button = Button(
                root, "Watch", [&page] { page.ClickDouble(); }, -220.0f, -420.0f, "Double it");
            page.offlineButton = NoVideo(root, -220.0f);
            // Collecting and closing are one action: this button calls ClickClose, as the "Close"
            // button of the overviews does.
            Button(
                root, "Collect", [&page] { page.ClickClose(); }, 220.0f);
            return page;
        },
        std::make_unique<UIResourced::LazyPopup<OfflineEarningsUIScript>>("UI/OfflineEarnings"), true);
    PopupTemplate::Register(
        registry, LazyScreens::DailyGems, "UI/DailyGems", animator, closeDelay,
        [](engine::GameObject& root) -> InfoPopup& {
            PopupTemplate::Panel(root);
            auto& page = root.AddComponent<DailyRewardUIController>();
            Label(root, "Title", 0.0f, 300.0f, 800.0f)->SetText("Your daily gems");
            BoundLabel(root, "Reward", page.onChangeRewardValue, 100.0f, "{0} gems");
            engine::ParticleSystem& gems = Particles(root, "Gems");
            auto& attractor = gems.gameObject().AddComponent<particleAttractorMove>();
            attractor.particleSystem = gems;
            page.particleAttractor = attractor;
            // The lambda refers to the attractor component itself and not to the local name, so it
            // still works after the furnishing function has returned. The particles play when the
            // page raises the event, not on the tap.
            page.onReceiveDailyReward.AddListener([&attractor] { attractor.Play(); });
            // The page's one button, so it stands in the middle at x 0 instead of at 220 to one
            // side.
            Button(
                root, "Claim", [&page] { page.ReceiveDailyReward(); }, 0.0f);
            return page;
        },
        std::make_unique<UIResourced::LazyPopup<DailyRewardUIController>>("UI/DailyGems"), true);
}

} // namespace

void BoostScreens::RegisterLazyScreens(UIResourced& registry, const Animator& pageAnimator,
                                       float closeDelay) {
    RegisterOverviews(registry, pageAnimator, closeDelay);
    RegisterRewardPopups(registry, pageAnimator, closeDelay);
}

} // namespace vyr
