#include "app/AppControllerScene.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/GameSettings.h"
#include "app/UI_LoadingScreen.h"
#include "economy/Purchaser.h"
#include "economy/TimelineIAP.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "lib/CustomSaveHandler.h"
#include "lib/DevLog.h"
#include "lib/JsonRecordReader.h"
#include "lib/PlayerPrefsController.h"
#include "lib/SaveGameKeySettings.h"
#include "services/AudioController.h"
#include "services/InternetCheckScript.h"
#include "services/IronSourceController.h"
#include "services/RemoteController.h"
#include "services/UI_LoadingAd.h"

#include <map>

namespace vyr {

namespace {

using AppBehaviourFactory = std::function<AppBehaviour&(engine::GameObject&)>;

template <class T>
AppBehaviourFactory Make() {
    return [](engine::GameObject& object) -> AppBehaviour& { return object.AddComponent<T>(); };
}

const std::map<std::string, AppBehaviourFactory>& AppBehaviourFactories() {
    static const std::map<std::string, AppBehaviourFactory> factories = {
        {"AudioController", Make<AudioController>()},
        {"InternetCheckScript", Make<InternetCheckScript>()},
        {"Purchaser", Make<Purchaser>()},
        {"RemoteController", Make<RemoteController>()},
        {"TimelineIAP", Make<TimelineIAP>()},
    };
    return factories;
}

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& field, const std::string& what) {
    throw JsonReadError(file.string() + ": field '" + field + "': " + what);
}

// The kinds were checked with the description.
ISaveController& AddStore(engine::GameObject& object, const std::string& kind,
                          const SaveGameKeySettings& keys) {
    if (kind == "PlayerPrefsController") {
        return object.AddComponent<PlayerPrefsController>();
    }
    auto& store = object.AddComponent<CustomSaveHandler>();
    store.ApplyKeySettings(keys);
    return store;
}

IronSourceController* AddAdController(engine::GameObject& root, const std::string& kind) {
    if (kind.empty()) {
        return nullptr;
    }
    engine::GameObject& object = engine::GameObject::Create("AdController", &root.transform());
    auto& controller = object.AddComponent<IronSourceController>();
    engine::GameObject& overlay = engine::GameObject::Create("WaitForAd", &object.transform());
    overlay.SetActive(false);
    controller.waitForAd = overlay.AddComponent<UI_LoadingAd>();
    return &controller;
}

// The line that says the screen is loading, in the middle of it.
void AddLoadingLabel(engine::GameObject& screen) {
    engine::RectTransform& rect =
        *engine::RectTransform::Of(engine::RectTransform::Create("Label", &screen.transform()));
    rect.SetAnchorMin({0.0f, 0.5f});
    rect.SetAnchorMax({1.0f, 0.5f});
    rect.SetSizeDelta({0.0f, 80.0f});
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.SetText("Loading\u2026");
    text.fontSize = 40;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
}

// Shown while its bool is set, hidden otherwise; it starts shown, as the screen object does.
// Stretched over the whole overlay canvas; it shows the loading but leaves input to what is under it,
// as before it was drawn.
void CoverTheCanvas(engine::GameObject& screen, const engine::Color& colour) {
    engine::RectTransform& rect = *engine::RectTransform::Of(screen);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& image = screen.AddComponent<engine::Image>();
    image.SetColor(colour);
    image.raycastTarget = false;
}

engine::Animator& AddLoadingScreenAnimator(engine::GameObject& screen, const std::string& showParameter) {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->name = "LoadingScreen";
    controller->AddParameter(showParameter, engine::AnimatorControllerParameterType::Bool);
    for (const char* name : {"Shown", "Hidden"}) {
        engine::AnimatorState state;
        state.name = name;
        controller->AddState(std::move(state));
    }
    for (const bool show : {false, true}) {
        engine::AnimatorTransition transition;
        transition.from = show ? "Hidden" : "Shown";
        transition.to = show ? "Shown" : "Hidden";
        transition.conditions.push_back(
            {show ? engine::AnimatorConditionMode::If : engine::AnimatorConditionMode::IfNot, showParameter,
             0.0f});
        controller->AddTransition(std::move(transition));
    }
    controller->defaultState = "Shown";
    auto& animator = screen.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

// The settings read the live remote settings and the running game's cohort through the controllers.
void AddGameSettings(engine::GameObject& root, AppController& controller, GameSettingsData data) {
    auto& settings =
        engine::GameObject::Create("GameSettings", &root.transform()).AddComponent<GameSettings>();
    static_cast<GameSettingsData&>(settings) = std::move(data);
    settings.SetRemoteSettingsSource([]() -> const IRemoteSettings* {
        AppController* app = BaseAppController::Instance();
        return app != nullptr ? app->remoteSettings.get() : nullptr;
    });
    settings.SetCohortSource([] {
        const GameController* game = BaseGameController::gameController.get();
        return game != nullptr ? game->Cohort() : CohortType::Control;
    });
    controller.gameSettings = settings;
}

void CheckStore(const std::string& kind, const std::filesystem::path& file, const std::string& field) {
    if (kind != "PlayerPrefsController" && kind != "CustomSaveHandler") {
        Fail(file, field, "unknown store '" + kind + "' (PlayerPrefsController or CustomSaveHandler)");
    }
}

void CheckDescription(const AppControllerScene::Description& description, const std::filesystem::path& file) {
    CheckStore(description.preferences, file, "preferences");
    CheckStore(description.saveGame, file, "saveGame");
    if (!description.adController.empty() && description.adController != "IronSourceController") {
        Fail(file, "adController", "unknown advertisement controller '" + description.adController + "'");
    }
    for (std::size_t i = 0; i < description.appBehaviours.size(); ++i) {
        const std::string& name = description.appBehaviours[i];
        if (AppBehaviourFactories().count(name) == 0) {
            Fail(file, "appBehaviours[" + std::to_string(i) + "]",
                 "unknown application component '" + name + "'");
        }
    }
}

} // namespace

std::vector<std::string> AppControllerScene::AppBehaviourNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : AppBehaviourFactories()) {
        names.push_back(name);
    }
    return names;
}

void AppControllerScene::Build(const std::filesystem::path& contentFolder) {
    // Everything is read and checked before the first object exists, so a bad file builds nothing.
    const std::filesystem::path file = contentFolder / DescriptionFile;
    const Description description = JsonRecordReader::ReadFile<Description>(file);
    CheckDescription(description, file);
    const SaveGameKeySettings keys = SaveGameKeySettings::Load(contentFolder);
    GameSettingsData settingsData = GameSettings::ReadContent(contentFolder);

    engine::GameObject& root = engine::GameObject::Create("AppController");
    auto& controller = root.AddComponent<AppController>();

    engine::GameObject& stores = engine::GameObject::Create("Stores", &root.transform());
    ISaveController& preferences = AddStore(stores, description.preferences, keys);
    controller.preferences = preferences;
    controller.saveGame = description.saveGame == description.preferences
                              ? preferences
                              : AddStore(stores, description.saveGame, keys);

    controller.ironSource = AddAdController(root, description.adController);
    AddGameSettings(root, controller, std::move(settingsData));

    // A rect transform, so the canvas fits the screen and what it shows has a rectangle to lay out in.
    engine::GameObject& overlay = engine::RectTransform::Create("OverlayCanvas", &root.transform());
    controller.overlayCanvas = overlay.AddComponent<engine::Canvas>();

    engine::GameObject& screen = engine::RectTransform::Create("LoadingScreen", &overlay.transform());
    CoverTheCanvas(screen, description.loadingScreen.colour);
    AddLoadingLabel(screen);
    auto& loadingScreen = screen.AddComponent<UI_LoadingScreen>();
    loadingScreen.animator = AddLoadingScreenAnimator(screen, loadingScreen.showParameter);
    loadingScreen.openDuration = description.loadingScreen.openDuration;
    loadingScreen.closeDuration = description.loadingScreen.closeDuration;
    controller.loadingScreen = loadingScreen;

    for (const std::string& name : description.appBehaviours) {
        engine::GameObject& object = engine::GameObject::Create(name, &root.transform());
        controller.appBehaviours.push_back(&AppBehaviourFactories().at(name)(object));
    }
}

bool AppControllerScene::Register(engine::SceneManager& scenes, int buildIndex,
                                  std::filesystem::path contentFolder) {
    return scenes.RegisterScene(buildIndex, BaseAppController::SceneName,
                                [folder = std::move(contentFolder)](engine::World&) {
                                    try {
                                        Build(folder);
                                    } catch (const std::exception& e) {
                                        DevLog::LogError(nullptr, std::string("[App] The application scene "
                                                                              "cannot start: ") +
                                                                      e.what());
                                        engine::Application::Quit(1);
                                    }
                                });
}

} // namespace vyr
