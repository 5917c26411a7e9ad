/*
 * Builds a small scene in code and runs the choice made in it. The registered scene callback
 * creates the canvas, a button template and the components, and wires them together. A routine
 * started in Awake then waits for the application controller and its remote settings, prepares the
 * A/B test component and adds one button per cohort. A click forces the cohort, locks the buttons
 * and passes control to the scene loader. The loading screen hold is released once the choice can
 * be shown and taken again when the next scene is requested.
 */
#include "app/CohortUI.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/LoadNextSceneAfter.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "lib/EnumNames.h"
#include "services/ABTestController.h"
#include "services/RemoteController.h"

namespace vyr {

void CohortUI::Awake() {
    // Build assigns the references after adding this component, and the routine reads them only
    // past its first wait.
    StartCoroutine(Choose());
}

engine::Routine CohortUI::Choose() {
    co_await engine::WaitUntil([] { return AppController::Instance() != nullptr; });
    AppController* app = AppController::Instance();
    RemoteController* remote = app->remoteSettings.get();
    if (remote != nullptr) {
        co_await remote->WaitUntilReady();
    }
    // Fetched again because the controller may have gone while the routine was suspended, which
    // would leave the earlier pointer dangling.
    app = AppController::Instance();
    if (app == nullptr) {
        co_return;
    }
    // A game controller takes precedence; without one the application's save game is used, and
    // with neither the component stays uninitialised. Build leaves gc empty.
    if (abtest) {
        if (gc) {
            abtest->Initialize(*gc);
        } else if (app->saveGame) {
            abtest->InitializeWith(*app->saveGame);
        }
    }
    // Without remote settings the cohorts come from this default-constructed object, so the code
    // below needs no separate path.
    static const ABTestSettings noTests;
    remote = app->remoteSettings.get();
    const std::vector<CohortType> cohorts =
        (remote != nullptr ? remote->ABTestSettings() : noTests).GetCohorts(showOnlyRunningCohorts);
    // No wait follows, so the buttons are added in the same step in which the hold is released.
    app->SetKeepLoadingScreenUp(false);
    for (std::size_t i = 0; i < cohorts.size(); ++i) {
        AddButton(cohorts[i], i, cohorts.size());
    }
}

void CohortUI::AddButton(CohortType cohort, std::size_t row, std::size_t rows) {
    if (!prefab.build || !content) {
        return;
    }
    engine::GameObject* copy = &engine::Object::Instantiate(prefab, content.get());
    copy->SetName(EnumNameOrNumber(cohort));
    // One row each, top to bottom, across the middle of the screen.
    if (engine::RectTransform* rect = engine::RectTransform::Of(*copy)) {
        // With 4 rows each gets a height of 0.25. Row 1 then has its top at 0.75 and its bottom at
        // 0.75 - 0.2125 = 0.5375, so 15% of the row stays free as a gap. The lower bound of 1
        // prevents a division by zero.
        const float height = 1.0f / static_cast<float>(std::max<std::size_t>(rows, 1));
        const float top = 1.0f - height * static_cast<float>(row);
        rect->SetAnchorMin({0.0f, top - height * 0.85f});
        rect->SetAnchorMax({1.0f, top});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    if (auto* label = copy->GetComponentInChildren<engine::Text>(true)) {
        label->SetText(EnumNameOrNumber(cohort));
    }
    if (auto* button = copy->GetComponent<engine::Button>()) {
        // The listener holds a reference it can test, so a click that arrives after the chooser is
        // gone does nothing.
        button->onClick.AddListener([self = engine::Ref<CohortUI>(this), cohort] {
            if (self) {
                self->SetCohort(cohort);
            }
        });
        buttons_.emplace_back(button);
    }
}

// The cohort is forced before loading is requested, so the next scene starts with it in place.
// wasUsed is static and outlives this component and its scene.
void CohortUI::SetCohort(CohortType cohort) {
    if (abtest) {
        abtest->SetForcedCohort(cohort);
    }
    wasUsed = true;
    NextLevel();
}

void CohortUI::NextLevel() {
    // Locked first, so that a second click cannot pick another cohort while the next scene is
    // loading.
    for (engine::Ref<engine::Button>& button : buttons_) {
        if (button) {
            button->SetInteractable(false);
        }
    }
    if (AppController* app = AppController::Instance()) {
        app->SetKeepLoadingScreenUp(true);
    }
    if (nextScene) {
        nextScene->WaitAndLoadNextScene();
    }
}

namespace {

void Build(const std::string& nextSceneName) {
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& canvasObject = engine::RectTransform::Create("CohortCanvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& list = engine::RectTransform::Create("Cohorts", &canvasObject.transform());
    engine::RectTransform& area = *engine::RectTransform::Of(list);
    area.SetAnchorMin({0.15f, 0.2f});
    area.SetAnchorMax({0.85f, 0.8f});
    area.SetOffsetMin({0.0f, 0.0f});
    area.SetOffsetMax({0.0f, 0.0f});

    engine::Prefab button;
    button.name = "CohortButton";
    button.makeTransform = [] { return std::make_unique<engine::RectTransform>(); };
    // Runs for a copy of the template, not here, so it may use only the root it is given.
    button.build = [](engine::GameObject& root) {
        root.AddComponent<engine::Image>().SetColor(engine::Color(0.25f, 0.3f, 0.45f));
        root.AddComponent<engine::Button>();
        engine::GameObject& labelObject = engine::RectTransform::Create("Label", &root.transform());
        engine::RectTransform& labelRect = *engine::RectTransform::Of(labelObject);
        labelRect.SetAnchorMin({0.0f, 0.0f});
        labelRect.SetAnchorMax({1.0f, 1.0f});
        labelRect.SetOffsetMin({0.0f, 0.0f});
        labelRect.SetOffsetMax({0.0f, 0.0f});
        auto& label = labelObject.AddComponent<engine::Text>();
        label.fontSize = 48;
        label.alignment = engine::TextAnchor::MiddleCenter;
        // Keeps the text from catching the pointer, so the click reaches the button's image
        // beneath it.
        label.raycastTarget = false;
    };

    engine::GameObject& root = engine::GameObject::Create("CohortChooser");
    auto& next = root.AddComponent<LoadNextSceneAfter>();
    next.SetEnabled(false); // it waits for a choice instead of starting on its own
    next.delay = 0.0f;
    next.useName = true;
    next.sceneName = nextSceneName;
    engine::GameObject& cohortObject = engine::GameObject::Create("ABTestController", &root.transform());
    auto& abtest = cohortObject.AddComponent<ABTestController>();
    auto& chooser = root.AddComponent<CohortUI>();
    chooser.abtest = abtest;
    chooser.prefab = std::move(button);
    chooser.content = list.transform();
    chooser.nextScene = next;
}

} // namespace

bool CohortUI::Register(engine::SceneManager& scenes, int buildIndex, std::string nextSceneName) {
    // The closure owns the scene name, because Build runs later, when the scene is loaded.
    return scenes.RegisterScene(buildIndex, SceneName,
                                [next = std::move(nextSceneName)](engine::World&) { Build(next); });
}

} // namespace vyr
