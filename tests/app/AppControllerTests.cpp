/*
 * Exercises the application controller on objects built by hand instead of on a content scene.
 * MakeAppController returns it inactive, the test wires stores, components and recorders, and
 * SetActive(true) then runs the start-up within the call, so its results can be checked at once.
 * Frames are stepped only where a scene load or a destruction has to take effect.
 */
#include "app/AppTestSupport.h"
#include "engine/SceneManager.h"
#include "game/AppBehaviour.h"
#include "game/UI_LoadingScreen.h"
#include "platform/AppAnalytics.h"
#include "services/FirebaseCore.h"

#include <gtest/gtest.h>

namespace {

using vyr::SessionAction;
using vyrtest::AppWorld;
constexpr float frame = 0.1f;

// Writes one entry per start-up hook, prefixed with its object's name, so a test can compare the
// order across components. Both hooks write through trace without checking it, so it must be set
// before the controller is activated.
class Recorder : public vyr::AppBehaviour {
public:
    std::vector<std::string>* trace = nullptr;
    void SelfAssign(vyr::AppController&) override { trace->push_back(Name() + ".SelfAssign"); }

protected:
    void OnInitialize() override { trace->push_back(Name() + ".OnInitialize"); }
};

TEST(AppController, StartsTheStoresThenEveryComponentInSceneOrderAndStaysAlive) {
    AppWorld app;
    vyr::AppController& controller = app.MakeAppController();
    std::vector<std::string> trace;
    for (const char* name : {"First", "Second"}) {
        auto& recorder = app.world.CreateGameObject(name, &controller.transform()).AddComponent<Recorder>();
        recorder.trace = &trace;
        controller.appBehaviours.push_back(&recorder);
        // With a null after each recorder, the second one sits at index 2 and is reached only if
        // the loop goes on past an empty slot.
        controller.appBehaviours.push_back(nullptr); // an empty slot is skipped
    }
    controller.gameObject().SetActive(true);

    EXPECT_EQ(vyr::BaseAppController::Instance(), &controller);
    EXPECT_TRUE(controller.Initialized);
    EXPECT_TRUE(controller.KeepLoadingScreenUp());
    EXPECT_TRUE(vyr::FirebaseCore::IsInitialized());
    EXPECT_EQ(app.preferences->initializeCalls, 1);
    EXPECT_EQ(app.saveGame->initializeCalls, 1);
    // The expected order finishes both hooks of one component before the next begins, so a later
    // component can rely on an earlier one being initialised.
    EXPECT_EQ(trace, (std::vector<std::string>{"First.SelfAssign", "First.OnInitialize", "Second.SelfAssign",
                                               "Second.OnInitialize"}));

    app.world.Scenes().RegisterScene(0, "MainGame", [](engine::World&) {});
    app.world.Scenes().LoadScene("MainGame");
    app.world.Step(frame);
    EXPECT_EQ(vyr::BaseAppController::Instance(), &controller) << "kept alive across a single load";
}

TEST(AppController, OneSharedStoreIsInitialisedOnce) {
    AppWorld app;
    vyr::AppController& controller = app.MakeAppController();
    // Both fields now refer to the same store. Initialising each field in turn without comparing
    // them would give a count of 2.
    controller.saveGame = controller.preferences;
    controller.gameObject().SetActive(true);
    EXPECT_EQ(app.preferences->initializeCalls, 1);
}

TEST(AppController, ASecondControllerDestroysItselfWithoutTouchingTheStores) {
    AppWorld app;
    vyr::AppController& first = app.MakeAppController("First");
    first.gameObject().SetActive(true);

    vyr::AppController& second = app.MakeAppController("Second");
    // MakeAppController overwrote the pointers in app, so these are the second controller's
    // stores. The first one's can no longer be reached through app.
    vyrtest::MemoryStore* secondPreferences = app.preferences;
    vyrtest::MemoryStore* secondSaveGame = app.saveGame;
    std::vector<std::string> trace;
    auto& recorder = app.world.CreateGameObject("Component", &second.transform()).AddComponent<Recorder>();
    recorder.trace = &trace;
    second.appBehaviours.push_back(&recorder);
    // The Ref is taken while the object exists and tests false once it is destroyed. The plain
    // reference second must not be used after the step below.
    engine::Ref<vyr::AppController> secondRef = second;
    second.gameObject().SetActive(true);
    EXPECT_EQ(secondPreferences->initializeCalls + secondSaveGame->initializeCalls, 0);
    EXPECT_EQ(secondPreferences->TotalWrites() + secondSaveGame->TotalWrites(), 0);
    EXPECT_TRUE(trace.empty()) << "its components were never initialised";
    // The surplus controller is still there when SetActive returns, and its removal waits for the
    // end of this frame.
    app.world.Step(frame);

    EXPECT_FALSE(secondRef) << "the copy is gone at the end of the frame";
    EXPECT_EQ(vyr::BaseAppController::Instance(), &first);
}

TEST(AppController, LogSessionActionDropsRepeats) {
    struct Case {
        std::vector<SessionAction> actions;
        std::vector<std::string> reported;
    };
    // An action is reported only when it differs from the one before: Start, End, End, Start gives
    // three events because the second End is dropped. A lone End gives none, so a new controller
    // behaves as if a session had already ended.
    const Case cases[] = {
        {{SessionAction::Start, SessionAction::Start}, {"Session_Start"}},
        {{SessionAction::End}, {}},
        {{SessionAction::Start, SessionAction::End, SessionAction::Start},
         {"Session_Start", "Session_End", "Session_Start"}},
        {{SessionAction::Start, SessionAction::End, SessionAction::End, SessionAction::Start},
         {"Session_Start", "Session_End", "Session_Start"}},
    };
    for (const Case& c : cases) {
        // A new world per case empties the recorded events and gives a controller with no earlier
        // action.
        AppWorld app;
        vyr::AppController& controller = app.MakeAppController();
        controller.gameObject().SetActive(true);
        for (const SessionAction action : c.actions) {
            controller.LogSessionAction(action, nullptr);
        }
        std::vector<std::string> reported;
        for (const auto& event : platform::AppAnalytics::Events()) {
            reported.push_back(event.name);
        }
        EXPECT_EQ(reported, c.reported);
        // The last action is remembered whether or not it was reported.
        EXPECT_EQ(controller.previousAction, c.actions.back());
    }
}

TEST(AppController, RaisesTheAttachAndSaveEvents) {
    AppWorld app;
    vyr::AppController& controller = app.MakeAppController();
    controller.gameObject().SetActive(true);
    vyr::GameController& game = app.MakeGameController();
    std::vector<vyr::GameController*> attached;
    int saves = 0;
    controller.onGameControllerAttached.AddListener([&](vyr::GameController* gc) { attached.push_back(gc); });
    controller.onSave.AddListener([&] { ++saves; });
    controller.AttachGameController(game);
    controller.Save();
    EXPECT_EQ(controller.gameController.get(), &game);
    // Comparing the whole list shows that the event came exactly once and carried the attached
    // controller.
    EXPECT_EQ(attached, std::vector<vyr::GameController*>{&game});
    EXPECT_EQ(saves, 1);
}

TEST(AppController, SceneBookkeepingAndDeletes) {
    AppWorld app;
    vyr::AppController& controller = app.MakeAppController();
    controller.gameObject().SetActive(true);
    app.world.Scenes().RegisterScene(4, "WorldMap", [](engine::World&) {});
    // Called before any scene is loaded, this records -1. The second call moves that value to the
    // previous scene and takes the index 4 of WorldMap as the current one.
    controller.SetCurrentScene();
    app.world.Scenes().LoadScene("WorldMap");
    app.world.Step(frame);
    controller.SetCurrentScene();
    EXPECT_EQ(controller.PreviousScene(), -1);
    EXPECT_EQ(controller.currentScene, 4);

    // One key goes into each store, so a reset that cleared only one of them would be noticed.
    app.saveGame->SetInt("a", 1);
    app.preferences->SetInt("b", 2);
    controller.DeleteFullReset();
    EXPECT_FALSE(app.saveGame->HasKey("a"));
    EXPECT_FALSE(app.preferences->HasKey("b"));
}

} // namespace
