/*
 * Sets up the screens of a game for tests without loading a scene. ScreenWorld's constructor
 * creates the controller, tutorial, menu, information view, pages holder and registry and links
 * them by hand; a test then adds settings, resident pages or lazily loaded ones as it needs. Frame
 * and Seconds move the world on. The pages' animators share one small show/hide controller, so
 * StateOf can tell from the animator's state whether a page was last shown or hidden.
 */
#pragma once

#include "app/AppTestSupport.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "app/UIController.h"
#include "app/UIResourced.h"
#include "battle/StageScript.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/RuntimeAnimatorController.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/InfoPopup.h"
#include "tutorial/TutorialController.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace vyrtest {

// A page that only counts what happens to it.
class TestPage : public vyr::InfoPopup {
public:
    int opened = 0;
    // True leaves the decision to InfoPopup; false makes the page never block for the tutorial.
    bool holdForTutorial = true;

    void OpenPage() override {
        ++opened;
        InfoPopup::OpenPage();
    }
    bool BlockForTutorial() const override { return holdForTutorial && InfoPopup::BlockForTutorial(); }
    using InfoPopup::SetClosed;
};

// A tutorial whose step tests set.
class TestTutorial : public vyr::TutorialController {
public:
    // Writes the state directly, so a test can jump to a step without playing the ones before it.
    void SetStep(vyr::TutorialStage step) { state.currentTutorial = step; }
    void SetFreeGems(bool unlocked) { state.hasUnlockedFreeGems = unlocked; }
};

// An animator controller whose state follows the last "Show" / "Hide" trigger.
inline std::shared_ptr<const engine::RuntimeAnimatorController> ShowHideController() {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->AddParameter("Show", engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Hide", engine::AnimatorControllerParameterType::Trigger);
    controller->AddState({"Idle", {}, 1.0f}).AddState({"Shown", {}, 1.0f}).AddState({"Hidden", {}, 1.0f});
    // The empty source name stands for whichever state is current, so "Show" works from Idle as
    // well as from Hidden. The "Hide" transition below is built the same way.
    controller->AddTransition(
        {"", "Shown", {{engine::AnimatorConditionMode::If, "Show", 0.0f}}, false, 1.0f, true});
    controller->AddTransition(
        {"", "Hidden", {{engine::AnimatorConditionMode::If, "Hide", 0.0f}}, false, 1.0f, true});
    controller->defaultState = "Idle";
    return controller;
}

// A game controller with the in-game menu, the pages holder, the registry and the information view.
struct ScreenWorld : AppWorld {
    // Objects are created from the outside in, because the later ones are parented to the earlier
    // ones. The links between them follow, and the Initialize calls come last.
    ScreenWorld() {
        vyr::GameController& controller = MakeGameController();
        game = controller;
        tutorial = world.CreateGameObject("Tutorial").AddComponent<TestTutorial>();
        controller.tutorialController = tutorial;
        auto& uiObject = engine::RectTransform::Create("UI");
        ui = uiObject.AddComponent<vyr::UIController>();
        menu = engine::RectTransform::Create("InGameMenu", &uiObject.transform())
                   .AddComponent<vyr::InGameMenu>();
        info = engine::RectTransform::Create("Info", &menu->transform()).AddComponent<vyr::InfoScript>();
        pages =
            engine::RectTransform::Create("Pages", &menu->transform()).AddComponent<vyr::InfoPagesScript>();
        registry = engine::RectTransform::Create("UIResourced", &pages->transform())
                       .AddComponent<vyr::UIResourced>();
        background =
            engine::RectTransform::Create("Background", &info->transform()).AddComponent<engine::Animator>();
        background->SetRuntimeAnimatorController(ShowHideController());
        info->_animator = background;
        pages->uIResourced = registry;
        menu->info = info;
        menu->infoPages = pages;
        ui->inGameMenu = menu;
        controller.uiController = ui;
        controller.infoBox = info;
        // The menus without the game's start, which needs the application controller.
        ui->gameController = controller;
        // Receives the UI controller alone, so the links from it to the menu, the pages and the
        // game controller have to be set by now.
        menu->Initialize(*ui);
        info->Initialize(controller);
    }

    // The application controller with default game and art settings.
    void AddSettings() {
        vyr::AppController& app = MakeAppController();
        settings = app.gameObject().AddComponent<vyr::GameSettings>();
        app.gameSettings = settings;
        // Activated after the settings are assigned, so that whatever runs on activation can
        // already find them.
        app.gameObject().SetActive(true);
        art = world.CreateGameObject("ArtSettings").AddComponent<vyr::ArtSettings>();
        game->artSettings = art;
    }

    // A resident test page under the pages holder, closed, on a canvas of its own.
    TestPage& AddPage(const std::string& name, int sortingOrder = 0) {
        // The canvas is added in the prepare step, so it exists before the page component does.
        return AddResident<TestPage>(name, [sortingOrder](engine::GameObject& object) {
            auto& canvas = object.AddComponent<engine::Canvas>();
            canvas.SetOverrideSorting(true);
            canvas.SetSortingOrder(sortingOrder);
        });
    }

    // A resident page under the pages holder, closed, with the show/hide animator; `prepare` adds to
    // the object before the page.
    template <class T>
    T& AddResident(const std::string& name, const std::function<void(engine::GameObject&)>& prepare = {}) {
        // The order matters: extras first, then the page, its animator, Initialize, and
        // deactivation last. The page is thus initialized while active and left closed, as a
        // resident page waits to be opened.
        auto& object = engine::RectTransform::Create(name, &pages->transform());
        if (prepare) {
            prepare(object);
        }
        auto& page = object.AddComponent<T>();
        // Types that are not popups need not have an animator field; the compile-time test keeps
        // this block out for them.
        if constexpr (std::is_base_of_v<vyr::InfoPopup, T>) {
            page.animator = object.AddComponent<engine::Animator>();
            page.animator->SetRuntimeAnimatorController(ShowHideController());
        }
        page.Initialize(*info);
        object.SetActive(false);
        return page;
    }

    // A page template with the show/hide animator under `path`.
    template <class T>
    static void RegisterTemplate(const std::string& path) {
        // The builder runs when the template is built, not here. It leaves the page uninitialized,
        // since no information view is known at this point.
        engine::Resources::RegisterPrefab(path, {path, [](engine::GameObject& root) {
                                                     auto& page = root.AddComponent<T>();
                                                     page.animator = root.AddComponent<engine::Animator>();
                                                     page.animator->SetRuntimeAnimatorController(
                                                         ShowHideController());
                                                 }});
    }

    // The template and the registry's loader for a lazily loaded screen.
    template <class T>
    void RegisterScreen(vyr::LazyScreens id, const std::string& path) {
        // The template and the loader must agree on both the path and T: the loader is created for
        // a popup of type T at that path.
        RegisterTemplate<T>(path);
        registry->SetLoader(id, std::make_unique<vyr::UIResourced::LazyPopup<T>>(path));
    }

    void Frame(float seconds = 0.02f) { world.Step(seconds); }
    void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame, so 0.7 s is 35 frames even if the division
        // falls slightly short. Less than half a frame runs nothing.
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }

    engine::Ref<vyr::GameController> game;
    engine::Ref<TestTutorial> tutorial;
    engine::Ref<vyr::UIController> ui;
    engine::Ref<vyr::InGameMenu> menu;
    engine::Ref<vyr::InfoScript> info;
    engine::Ref<vyr::InfoPagesScript> pages;
    engine::Ref<vyr::UIResourced> registry;
    engine::Ref<engine::Animator> background;
    // This and the art settings stay empty until AddSettings has been called.
    engine::Ref<vyr::GameSettings> settings;
    engine::Ref<vyr::ArtSettings> art;
};

// A page without an animator gives an empty string, so comparing with a state name fails instead
// of dereferencing null.
inline std::string StateOf(const vyr::InfoPopup& page) {
    return page.animator ? page.animator->currentStateName() : std::string();
}

} // namespace vyrtest
