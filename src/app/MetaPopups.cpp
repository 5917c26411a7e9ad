/*
 * Builds the popups for the stage goal, the name prompt and three bonus bags in code, and
 * registers each under a screen id and a template path. RegisterLazyScreens pairs a page type with
 * its parts function; that pair goes through RegisterPage and Register to PopupTemplate::Register
 * as callbacks taking the popup's root. The parts functions create the labels and buttons, then
 * store them in the page's fields or connect them to its methods, so the pages hold the behaviour
 * and only the layout is decided here.
 */
#include "app/MetaPopups.h"

#include "app/PopupTemplate.h"
#include "app/UIResourced.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "lib/SetTextUI.h"
#include "meta/GoalCompletedPage.h"
#include "meta/MediumCurrencyBagUI.h"
#include "meta/MoneyBagUI.h"
#include "meta/RouletteBagUI.h"
#include "meta/UI_AskName.h"

#include <functional>
#include <string>

namespace vyr {

namespace {

const engine::Color Ink(0.15f, 0.15f, 0.2f, 1.0f);
const engine::Color ButtonGreen(0.1f, 0.42f, 0.2f, 1.0f);

engine::GameObject& Node(engine::GameObject& parent, const char* name) {
    return engine::RectTransform::Create(name, &parent.transform());
}

engine::Image& Plate(engine::GameObject& object, const engine::Color& colour) {
    auto& image = object.AddComponent<engine::Image>();
    // Slicing keeps the sprite's border unstretched, so one sprite serves both the 400 by 150
    // buttons and the 800 by 130 name field.
    image.sprite = "RoundButton";
    image.type = engine::Image::Type::Sliced;
    image.SetColor(colour);
    return image;
}

engine::Text& TextOf(engine::GameObject& object, const engine::Color& colour) {
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = 56;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // Text must not take clicks. A label is 800 wide on a 400 wide button, and the bag buttons'
    // centres are 440 apart, so a label's rectangle reaches 160 into the neighbouring button and
    // would otherwise catch its presses.
    text.raycastTarget = false;
    text.SetColor(colour);
    return text;
}

engine::Ref<SetTextCore> Label(engine::GameObject& parent, const char* name, float y,
                               const engine::Color& colour = Ink) {
    engine::GameObject& object = Node(parent, name);
    auto& label = object.AddComponent<SetTextUI>();
    // The text is connected before the label is returned, so callers can call SetText on it at
    // once.
    label.textUI = TextOf(object, colour);
    PopupTemplate::Place(object, 0.0f, y, 800.0f, 100.0f);
    return engine::Ref<SetTextCore>(label);
}

// A button named for what it does, showing `caption`.
template <class Page>
engine::Button& Button(engine::GameObject& parent, const char* name, const char* caption, Page* page,
                       void (Page::*click)(), float x) {
    // The buttons share one row at y -420 and differ only in x: at -220 and 220, two of them 400
    // wide leave a gap of 40.
    engine::GameObject& object = Node(parent, name);
    PopupTemplate::Place(object, x, -420.0f, 400.0f, 150.0f);
    Plate(object, ButtonGreen);
    auto& button = object.AddComponent<engine::Button>();
    button.onClick.AddListener(page, click);
    Label(object, "Label", 0.0f, engine::Color::white())->SetText(caption);
    return button;
}

void Register(UIResourced& registry, LazyScreens screen, const char* path,
              const MetaPopups::Animator& animator, float closeDelay,
              std::function<InfoPopup&(engine::GameObject&)> parts,
              std::unique_ptr<UIResourced::ILazyPopup> loader) {
    PopupTemplate::Register(
        registry, screen, path, animator, closeDelay,
        [parts = std::move(parts)](engine::GameObject& root) -> InfoPopup& {
            // The panel comes before the parts, so that children added later are drawn over it.
            PopupTemplate::Panel(root);
            return parts(root);
        },
        std::move(loader));
}

// Page must derive from InfoPopup, as the builder returns it as one. The template and its loader
// get the same path, which is how the loader's page and the registered template belong together.
template <class Page>
void RegisterPage(UIResourced& registry, LazyScreens screen, const char* path,
                  const MetaPopups::Animator& animator, float closeDelay,
                  std::function<void(engine::GameObject&, Page&)> parts) {
    Register(
        registry, screen, path, animator, closeDelay,
        [parts = std::move(parts)](engine::GameObject& root) -> InfoPopup& {
            // The page is added first because the parts function writes its fields and binds
            // buttons to it.
            auto& page = root.AddComponent<Page>();
            parts(root, page);
            return page;
        },
        std::make_unique<UIResourced::LazyPopup<Page>>(path));
}

void GoalCompletedParts(engine::GameObject& root, GoalCompletedPage& page) {
    // Created ahead of the labels, so it comes first among these siblings.
    page.background =
        engine::GameObject::Create("Background", &root.transform()).AddComponent<engine::ParticleSystem>();
    Label(root, "Title", 250.0f)->SetText("Stage goal reached!");
    // Left without text here: the page gets the label and fills it, unlike the fixed title.
    page.goalText = Label(root, "Goal", 80.0f);
    page.rewardText = Label(root, "Reward", -60.0f);
    Button(root, "Claim", "Claim the box", &page, &GoalCompletedPage::ReceiveGoalReward, 0.0f);
}

// The name in a white field that a click selects for typing; the error line under it.
void AskNameParts(engine::GameObject& root, UI_AskName& page) {
    Label(root, "Title", 300.0f)->SetText("Choose your name");
    engine::GameObject& field = Node(root, "Name");
    PopupTemplate::Place(field, 0.0f, 120.0f, 800.0f, 130.0f);
    Plate(field, engine::Color::white());
    auto& input = field.AddComponent<engine::InputField>();
    engine::GameObject& shown = Node(field, "Text");
    PopupTemplate::Place(shown, 0.0f, 0.0f, 760.0f, 110.0f);
    input.textComponent = TextOf(shown, Ink);
    // Each edit is passed to the page as it happens, so Confirm needs no text of its own to hand
    // over.
    input.onValueChanged.AddListener([&page](const std::string& name) { page.UpdateName(name); });
    page.inputName = input;
    page.txtError = Label(root, "Error", -60.0f, engine::Color(0.6f, 0.1f, 0.1f, 1.0f));
    Button(root, "Confirm", "Confirm", &page, &UI_AskName::Close, 0.0f);
}

// A bag popup: "Accept" watches the video while one can play ("No video" stands there otherwise), "Close"
// declines.
template <class Page>
void BagButtons(engine::GameObject& root, Page& page, void (Page::*accept)()) {
    page.activeButton = Button(root, "Accept", "Watch video", &page, accept, -220.0f);
    engine::GameObject& noVideo = Node(root, "NoVideo");
    // The same position and size as the "Accept" button, so swapping the two does not shift the
    // layout. It has a plate but no Button component.
    PopupTemplate::Place(noVideo, -220.0f, -420.0f, 400.0f, 150.0f);
    Plate(noVideo, engine::Color(0.35f, 0.35f, 0.38f, 1.0f));
    Label(noVideo, "Label", 0.0f, engine::Color::white())->SetText("No video");
    noVideo.SetActive(false);
    page.notActiveButton = noVideo;
    // The cast is needed because Button deduces one Page type from both the object and the method:
    // ClickClose belongs to InfoPopup, and a pointer to the derived page would make the deduction
    // conflict.
    Button(root, "Close", "Close", static_cast<InfoPopup*>(&page), &InfoPopup::ClickClose, 220.0f);
}

void MoneyBagParts(engine::GameObject& root, MoneyBagUI& page) {
    Label(root, "Title", 250.0f)->SetText("Money bag");
    engine::Ref<SetTextCore> reward = Label(root, "Reward", 50.0f);
    reward->stringFormat = "+$ {0}";
    // The page announces its reward through an event rather than a label field. The listener keeps
    // its own reference and tests it, since the label may be gone when the event fires. A text of
    // "500" shows as "+$ 500".
    page.onSetReward.AddListener([reward](const std::string& text) {
        if (reward) {
            reward->SetText(text);
        }
    });
    BagButtons(root, page, &MoneyBagUI::AcceptMoneyBag);
}

void RouletteBagParts(engine::GameObject& root, RouletteBagUI& page) {
    Label(root, "Title", 250.0f)->SetText("Tower bag");
    page.rewardText = Label(root, "Levels", 80.0f);
    page.rewardText->stringFormat = "+{0} tower levels";
    page.remainingText = Label(root, "Remaining", -60.0f);
    page.remainingText->stringFormat = "{0} left today";
    // Starts hidden, so the line takes no part in the popup until it is activated.
    page.remainingText->gameObject().SetActive(false);
    BagButtons(root, page, &RouletteBagUI::AcceptRouletteBag);
}

void MediumCurrencyBagParts(engine::GameObject& root, MediumCurrencyBagUI& page) {
    Label(root, "Title", 250.0f)->SetText("Coin bag");
    page.rewardText = Label(root, "Amount", 50.0f);
    page.rewardText->stringFormat = "+{0} coins";
    BagButtons(root, page, &MediumCurrencyBagUI::AcceptMediumCurrencyBag);
}

} // namespace

// The page types are spelled out because they cannot be deduced from a plain function passed as a
// std::function. All the pages share one animator and one delay; a delay shorter than the closing
// animation would cut it off.
void MetaPopups::RegisterLazyScreens(UIResourced& registry, const Animator& pageAnimator, float closeDelay) {
    RegisterPage<GoalCompletedPage>(registry, LazyScreens::GoalCompleted, "UI/GoalCompleted", pageAnimator,
                                    closeDelay, GoalCompletedParts);
    RegisterPage<UI_AskName>(registry, LazyScreens::AskUsername, "UI/AskUsername", pageAnimator, closeDelay,
                             AskNameParts);
    RegisterPage<MoneyBagUI>(registry, LazyScreens::MoneyBagUI, "UI/MoneyBagUI", pageAnimator, closeDelay,
                             MoneyBagParts);
    RegisterPage<RouletteBagUI>(registry, LazyScreens::RouletteBagUI, "UI/RouletteBagUI", pageAnimator,
                                closeDelay, RouletteBagParts);
    RegisterPage<MediumCurrencyBagUI>(registry, LazyScreens::MediumCurrencyBagUI, "UI/MediumCurrencyBagUI",
                                      pageAnimator, closeDelay, MediumCurrencyBagParts);
}

} // namespace vyr
