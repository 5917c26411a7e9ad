/*
 * Builds the persistent application scene from a description in the content folder: a root object
 * with the controller, and beneath it the stores, settings, advertisements, overlay canvas and
 * application components. Register ties Build to a scene index. When that scene loads, Build reads
 * the description, lets CheckDescription reject unknown names, then runs helpers that create
 * objects and wire them to the controller. The helpers rely on that check having passed. Creation
 * order on the overlay canvas matters as well: loading screen, then advertisement overlay, then
 * purchase overlay.
 */
#include "app/AppControllerScene.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "economy/Purchaser.h"
#include "economy/TimelineIAP.h"
#include "economy/WaitForIAP.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "game/GameSettings.h"
#include "game/UI_LoadingScreen.h"
#include "lib/CustomSaveHandler.h"
#include "lib/DevLog.h"
#include "lib/JsonRecordReader.h"
#include "lib/PlayerPrefsController.h"
#include "lib/SaveGameKeySettings.h"
#include "lib/SetTextUI.h"
#include "platform/InAppStore.h"
#include "services/AudioController.h"
#include "services/InternetCheckScript.h"
#include "services/IronSourceController.h"
#include "services/LanguageTexts.h"
#include "services/LocationFilter.h"
#include "services/RemoteController.h"
#include "services/UI_LoadingAd.h"

#include <map>

namespace vyr {

namespace {

using AppBehaviourFactory = std::function<AppBehaviour&(engine::GameObject&)>;

// Wraps AddComponent for one type in a function with a common signature, so that Build can create
// a component from its name. T must derive from AppBehaviour for the returned reference to
// convert.
template <class T>
AppBehaviourFactory Make() {
    return [](engine::GameObject& object) -> AppBehaviour& { return object.AddComponent<T>(); };
}

const std::map<std::string, AppBehaviourFactory>& AppBehaviourFactories() {
    // The keys are the names a description may use. CheckDescription, AppBehaviourNames and Build
    // share this map, so a new component needs just one entry here. It is filled on the first call
    // and kept from then on.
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
    // For an unknown store X the message reads: path, then ": field 'saveGame': unknown store
    // 'X'", followed by the accepted names.
    throw JsonReadError(file.string() + ": field '" + field + "': " + what);
}

// The kinds were checked with the description.
ISaveController& AddStore(engine::GameObject& object, const std::string& kind,
                          const SaveGameKeySettings& keys) {
    // Every other kind falls through to CustomSaveHandler, so a kind newly accepted by CheckStore
    // also needs a branch here. The key settings matter to that second store alone.
    if (kind == "PlayerPrefsController") {
        return object.AddComponent<PlayerPrefsController>();
    }
    auto& store = object.AddComponent<CustomSaveHandler>();
    store.ApplyKeySettings(keys);
    return store;
}

IronSourceController* AddAdController(engine::GameObject& root, const std::string& kind,
                                      const AppControllerScene::AdDescription& ads) {
    // An empty kind means the application runs without advertisements. The null result goes into
    // the controller's ironSource and makes Build skip the wait-for-ad overlay.
    if (kind.empty()) {
        return nullptr;
    }
    engine::GameObject& object = engine::GameObject::Create("AdController", &root.transform());
    auto& controller = object.AddComponent<IronSourceController>();
    controller.IronSource_Android = ads.appKey;
    return &controller;
}

engine::GameObject& PlaceRect(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size) {
    // The object must already have a rect transform, because the result of Of is dereferenced
    // directly; callers pass objects made by RectTransform::Create. The same object is returned,
    // so creating, placing and adding text can be nested in one expression.
    engine::RectTransform& rect = *engine::RectTransform::Of(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

engine::Text& AddOverlayText(engine::GameObject& object, const std::string& text) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = 36;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // The abort label covers its whole button, so a label that caught touches would sit between
    // the player and the button.
    label.raycastTarget = false;
    return label;
}

// Declared ahead because AddWaitForAd calls it before its definition.
engine::Animator& AddShowAnimator(engine::GameObject& screen, const std::string& showParameter);

// The wait-for-ad overlay over the whole overlay canvas: it takes the touches while a video is awaited;
// the abort button lets the player give up.
void AddWaitForAd(IronSourceController& controller, engine::GameObject& canvas,
                  const AppControllerScene::AdDescription& ads) {
    engine::GameObject& screen = engine::RectTransform::Create("WaitForAd", &canvas.transform());
    // The overlay starts hidden, and its components are added while it is inactive.
    screen.SetActive(false);
    engine::RectTransform& rect = *engine::RectTransform::Of(screen);
    // A stretched rectangle measures the parent's size times the anchor span, plus the size delta.
    // With anchors from 0 to 1 and a delta of 0 it matches the canvas at any resolution.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    screen.AddComponent<engine::Image>().SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.75f));
    auto& overlay = screen.AddComponent<UI_LoadingAd>();
    // The parameter name is taken from the overlay itself, so the animator's bool and the name the
    // overlay holds cannot drift apart. The component therefore has to exist before the animator
    // is made.
    overlay.mainAnimator = AddShowAnimator(screen, overlay.showParameter);
    overlay.closeDuration = ads.closeDuration;
    overlay.abortButtonShowDelay = ads.abortButtonShowDelay;
    overlay.textWaiting =
        AddOverlayText(PlaceRect(engine::RectTransform::Create("TextWaiting", &screen.transform()),
                                 {0.0f, 80.0f}, {900.0f, 120.0f}),
                       ads.waitingText);
    // It is placed at the same height as the waiting text, 80 above the anchor, so the two would
    // overlap if both were active. This one starts inactive.
    engine::GameObject& failed =
        PlaceRect(engine::RectTransform::Create("TextFailedForced", &screen.transform()), {0.0f, 80.0f},
                  {900.0f, 160.0f});
    auto& failedText = failed.AddComponent<SetTextUI>();
    // The SetTextUI component and the label it writes to share one object; the label stays empty
    // until a failure text is set.
    failedText.textUI = AddOverlayText(failed, "");
    failed.SetActive(false);
    overlay.textFailedForced = failedText;
    engine::GameObject& abort = PlaceRect(engine::RectTransform::Create("AbortButton", &screen.transform()),
                                          {0.0f, -160.0f}, {320.0f, 110.0f});
    abort.AddComponent<engine::Image>().SetColor(engine::Color(0.85f, 0.3f, 0.25f));
    overlay.abortButton = abort.AddComponent<engine::Button>();
    AddOverlayText(
        PlaceRect(engine::RectTransform::Create("Label", &abort.transform()), {0.0f, 0.0f}, {320.0f, 110.0f}),
        ads.abortText);
    // The button starts inactive, and the overlay already holds both the reference and the delay
    // it needs to bring it up.
    abort.SetActive(false);
    controller.waitForAd = overlay;
}

// The line that says the screen is loading, in the middle of it.
void AddLoadingLabel(engine::GameObject& screen) {
    engine::RectTransform& rect =
        *engine::RectTransform::Of(engine::RectTransform::Create("Label", &screen.transform()));
    // Both vertical anchors are 0.5, so the anchored height is zero and the 80 in the size delta
    // becomes the full height. Horizontally the anchors span 0 to 1, so the width follows the
    // canvas.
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

// Builds a two-state controller in code instead of loading an asset. The states carry no more than
// a name here; callers use the bool named by showParameter to switch between them.
engine::Animator& AddShowAnimator(engine::GameObject& screen, const std::string& showParameter) {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->name = screen.Name();
    controller->AddParameter(showParameter, engine::AnimatorControllerParameterType::Bool);
    for (const char* name : {"Shown", "Hidden"}) {
        engine::AnimatorState state;
        state.name = name;
        controller->AddState(std::move(state));
    }
    // The first pass, with show false, adds Shown to Hidden, taken when the bool is not set. The
    // second adds Hidden to Shown, taken when it is set. The trailing 0 is a threshold, which bool
    // conditions do not use.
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
    // The controller is handed over once its parameter, states, transitions and default are
    // complete; after the move the local pointer is empty and must not be used.
    animator.SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

// Over everything on the overlay canvas, hidden until a purchase starts; the waiting text above the
// failure text.
WaitForIAP& AddWaitForIAP(engine::GameObject& overlay,
                          const AppControllerScene::WaitForIAPDescription& texts) {
    // Later siblings are drawn over earlier ones, so this overlay lies on top because Build
    // creates it after the loading screen and the advertisement overlay. Anything added to the
    // canvas afterwards would cover it.
    engine::GameObject& object = engine::RectTransform::Create("WaitForIAP", &overlay.transform());
    engine::RectTransform& rect = *engine::RectTransform::Of(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& wait = object.AddComponent<WaitForIAP>();
    auto& background = object.AddComponent<engine::Image>();
    // Alpha 0 makes the background start fully transparent; the component gets a reference to it
    // below.
    background.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    wait.background = background;
    // Bottom and top are fractions of the overlay's height, and each line spans the middle 80
    // percent of its width. On a canvas 1000 units high, the waiting text takes 500 to 600 and the
    // failure text 380 to 480, leaving a gap of 20.
    const auto addText = [&](const char* name, const std::string& text, float bottom,
                             float top) -> engine::Text& {
        engine::GameObject& line = engine::RectTransform::Create(name, &object.transform());
        engine::RectTransform& lineRect = *engine::RectTransform::Of(line);
        lineRect.SetAnchorMin({0.1f, bottom});
        lineRect.SetAnchorMax({0.9f, top});
        lineRect.SetSizeDelta({0.0f, 0.0f});
        auto& label = line.AddComponent<engine::Text>();
        label.SetText(text);
        label.fontSize = texts.fontSize;
        label.alignment = engine::TextAnchor::MiddleCenter;
        label.SetColor(engine::Color::white());
        label.raycastTarget = false;
        return label;
    };
    wait.textWaiting = addText("TextWaiting", texts.waitingText, 0.5f, 0.6f);
    wait.textFailed = addText("TextFailed", "", 0.38f, 0.48f);
    auto& setWaiting = wait.textWaiting->gameObject().AddComponent<SetTextUI>();
    setWaiting.textUI = wait.textWaiting;
    auto& setFailed = wait.textFailed->gameObject().AddComponent<SetTextUI>();
    setFailed.textUI = wait.textFailed;
    // The description supplies the prefix and the placeholder is added here: "Failed" becomes
    // "Failed: {0}", with the slot left for the reason.
    setFailed.stringFormat = texts.failedText + ": {0}";
    wait.setWaiting = setWaiting;
    wait.setFailPurchase = setFailed;
    wait.waitForPurchase = WaitForIAP::WaitingTerm;
    wait.waitingFallback = texts.waitingText;
    // Hidden last, once all texts and references are in place.
    object.SetActive(false);
    return wait;
}

// The settings read the live remote settings and the running game's cohort through the controllers.
void AddGameSettings(engine::GameObject& root, AppController& controller, GameSettingsData data) {
    auto& settings =
        engine::GameObject::Create("GameSettings", &root.transform()).AddComponent<GameSettings>();
    // The cast assigns just the data part of the component, leaving the state it has as a live
    // object untouched.
    static_cast<GameSettingsData&>(settings) = std::move(data);
    // The controller is looked up on each call instead of being captured, so the settings follow
    // whichever instance and remote settings exist at that moment. Before there are any, the
    // answer is null.
    settings.SetRemoteSettingsSource([]() -> const IRemoteSettings* {
        AppController* app = BaseAppController::Instance();
        return app != nullptr ? app->remoteSettings.get() : nullptr;
    });
    settings.SetCohortSource([] {
        const GameController* game = BaseGameController::gameController.get();
        // Without a running game the cohort counts as Control, so settings can be read before a
        // game scene is loaded.
        return game != nullptr ? game->Cohort() : CohortType::Control;
    });
    controller.gameSettings = settings;
}

void CheckStore(const std::string& kind, const std::filesystem::path& file, const std::string& field) {
    if (kind != "PlayerPrefsController" && kind != "CustomSaveHandler") {
        Fail(file, field, "unknown store '" + kind + "' (PlayerPrefsController or CustomSaveHandler)");
    }
}

// Throws at the first bad entry, so one run reports one problem. Both stores must be named,
// whereas an empty advertisement controller is accepted and means none. A bad third component is
// reported as field appBehaviours[2], counting from zero.
void CheckDescription(const AppControllerScene::Description& description, const std::filesystem::path& file) {
    CheckStore(description.preferences, file, "preferences");
    CheckStore(description.saveGame, file, "saveGame");
    if (!description.adController.empty() && description.adController != "IronSourceController") {
        Fail(file, "adController", "unknown advertisement controller '" + description.adController + "'");
    }
    for (std::size_t i = 0; i < description.appBehaviours.size(); ++i) {
        const std::string& name = description.appBehaviours[i];
        // Build later fetches the factory with at(), which throws on a missing key; this check
        // makes sure the key is there.
        if (AppBehaviourFactories().count(name) == 0) {
            Fail(file, "appBehaviours[" + std::to_string(i) + "]",
                 "unknown application component '" + name + "'");
        }
    }
}

} // namespace

std::vector<std::string> AppControllerScene::AppBehaviourNames() {
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out alphabetically, not in creation order.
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
    RemoteController::RemoteData remoteData = RemoteController::ReadDefaultRecord(contentFolder);
    LanguageTexts::LoadFolder(contentFolder);

    engine::GameObject& root = engine::GameObject::Create("AppController");
    auto& controller = root.AddComponent<AppController>();

    engine::GameObject& stores = engine::GameObject::Create("Stores", &root.transform());
    ISaveController& preferences = AddStore(stores, description.preferences, keys);
    controller.preferences = preferences;
    // When both roles name the same kind they share one component, so preferences and saved game
    // go through the same store object. With different kinds, a second store is added to the same
    // "Stores" object.
    controller.saveGame = description.saveGame == description.preferences
                              ? preferences
                              : AddStore(stores, description.saveGame, keys);

    controller.timeFormatting = description.timeFormatting;
    // May be null; the controller then has no advertisement controller, and the overlay step
    // further down is skipped.
    IronSourceController* ads = AddAdController(root, description.adController, description.ads);
    controller.ironSource = ads;
    controller.location =
        engine::GameObject::Create("Location", &root.transform()).AddComponent<LocationFilter>();
    AddGameSettings(root, controller, std::move(settingsData));

    // A rect transform, so the canvas fits the screen and what it shows has a rectangle to lay out in.
    engine::GameObject& overlay = engine::RectTransform::Create("OverlayCanvas", &root.transform());
    controller.overlayCanvas = overlay.AddComponent<engine::Canvas>();

    engine::GameObject& screen = engine::RectTransform::Create("LoadingScreen", &overlay.transform());
    CoverTheCanvas(screen, description.loadingScreen.colour);
    AddLoadingLabel(screen);
    auto& loadingScreen = screen.AddComponent<UI_LoadingScreen>();
    // The animator is built after the component because it takes its parameter name from it, as
    // with the advertisement overlay.
    loadingScreen.animator = AddShowAnimator(screen, loadingScreen.showParameter);
    loadingScreen.openDuration = description.loadingScreen.openDuration;
    loadingScreen.closeDuration = description.loadingScreen.closeDuration;
    controller.loadingScreen = loadingScreen;
    // The overlay is created after the loading screen, and so is drawn above it.
    if (ads != nullptr) {
        AddWaitForAd(*ads, overlay, description.ads);
    }

    // The description's order is both the creation order and the order in appBehaviours. Each
    // component gets its own object under the root, named after it; a name listed twice is created
    // twice.
    for (const std::string& name : description.appBehaviours) {
        engine::GameObject& object = engine::GameObject::Create(name, &root.transform());
        AppBehaviour& behaviour = AppBehaviourFactories().at(name)(object);
        // The factories return the common base type, so the cast picks out the remote controller,
        // which alone needs the default record read earlier.
        if (auto* remote = dynamic_cast<RemoteController*>(&behaviour)) {
            remote->SetData(remoteData);
        }
        controller.appBehaviours.push_back(&behaviour);
    }
    // After the purchase controller, which it registers with.
    controller.appBehaviours.push_back(&AddWaitForIAP(overlay, description.waitForIAP));

    // Its pending purchases live in the data folder; the purchase controller drives its answers.
    platform::InAppStore::Instance().Reset(platform::InAppStore::ReadContent(contentFolder),
                                           engine::Application::persistentDataPath());
}

// Nothing is built here: the scene manager keeps the callback, which owns its copy of the folder
// path, and the result is whatever RegisterScene reports.
bool AppControllerScene::Register(engine::SceneManager& scenes, int buildIndex,
                                  std::filesystem::path contentFolder) {
    return scenes.RegisterScene(buildIndex, BaseAppController::SceneName,
                                [folder = std::move(contentFolder)](engine::World&) {
                                    // A failure while building is logged and ends the application
                                    // with exit code 1, instead of letting the exception travel on
                                    // into the scene manager.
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
