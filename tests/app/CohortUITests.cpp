/*
 * Runs the cohort chooser from remote config to the start of the game. The fixture registers the
 * scenes; the test sets two running AB tests, loads the app controller, opens the chooser scene,
 * compares its button labels, clicks one and steps frames until the game scene is active. The
 * remote values have to be in place before the app controller and the chooser load, because the
 * buttons depend on them.
 */
#include "app/AppControllerScene.h"
#include "app/AppTestSupport.h"
#include "app/CohortUI.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "platform/RemoteConfigService.h"
#include "services/ABTestController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ChooserFixture : ::testing::Test {
    vyrtest::AppWorld app;
    // Refers into app's world, so app has to be declared first: members are initialised in
    // declaration order.
    engine::SceneManager& scenes = app.world.Scenes();

    ChooserFixture() {
        engine::Screen::SetResolution(1080, 1920);
        // A static flag, so a click in an earlier test of the same process would otherwise still
        // show here.
        vyr::CohortUI::wasUsed = false;
        vyr::AppControllerScene::Register(scenes, 2);
        vyr::CohortUI::Register(scenes, 3, "MainGame");
        scenes.RegisterScene(1, "MainGame", [](engine::World&) { engine::GameObject::Create("Game"); });
    }
    ~ChooserFixture() override { engine::Screen::Reset(); }

    // Each step advances 0.1 s, so Frames(30) lets 3 seconds of game time pass.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.world.Step(0.1f);
        }
    }
    // Skips empty slots and returns the first chooser found, or null. The pointer belongs to its
    // game object, so it should not be kept across a scene change.
    vyr::CohortUI* Chooser() const {
        for (std::size_t i = 0; i < app.world.GameObjectCount(); ++i) {
            if (engine::GameObject* object = app.world.GameObjectAt(i)) {
                if (auto* chooser = object->GetComponent<vyr::CohortUI>()) {
                    return chooser;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(ChooserFixture, OneButtonPerRunningCohortAndAClickForcesItAndLoadsTheGame) {
    platform::RemoteConfigService::Instance().SetServerValues(
        {{"ABTest", R"({"runningABTests": [41, 42]})"}});
    vyr::BaseAppController::LoadAppController();
    scenes.LoadScene(vyr::CohortUI::SceneName);
    Frames(4);
    vyr::CohortUI* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    std::vector<std::string> labels;
    for (const engine::Ref<engine::Button>& button : chooser->Buttons()) {
        ASSERT_TRUE(button);
        labels.push_back(button->gameObject().GetComponentInChildren<engine::Text>()->text());
    }
    // Two running test ids give four labels, as None and Control are offered too. The order
    // counts: the click below picks its button by index.
    EXPECT_EQ(labels, (std::vector<std::string>{"None", "Control", "DamageV1", "GemsLow"}));
    vyr::AppController* appController = vyr::AppController::Instance();
    ASSERT_NE(appController, nullptr);
    EXPECT_FALSE(appController->KeepLoadingScreenUp()) << "the loading screen makes way for the buttons";

    ASSERT_NE(engine::EventSystem::current(), nullptr);
    // Index 2 is the third label, DamageV1, which the checks below expect as the chosen and saved
    // cohort.
    engine::EventSystem::current()->Click(chooser->Buttons()[2]->gameObject());
    Frames(1);
    EXPECT_TRUE(vyr::CohortUI::wasUsed);
    ASSERT_TRUE(chooser->abtest);
    EXPECT_EQ(chooser->abtest->chosenCohort, vyr::CohortType::DamageV1);
    EXPECT_EQ(appController->saveGame->GetString(vyr::ABTestController::SAVE_Cohort, ""), "DamageV1");
    // The flag was false while the buttons waited for a choice; the choice turns it back on until
    // the game scene is loaded.
    EXPECT_TRUE(appController->KeepLoadingScreenUp());
    Frames(30);
    EXPECT_EQ(scenes.GetActiveScene().name(), "MainGame");
}

} // namespace
