/*
 * Sets up a whole game for a test in stages: the constructor prepares clock, settings and
 * preferences, Build() makes the scene with its start-up held back, and Start() lets it run.
 */
#include "app/GameFixture.h"

#include "app/GameController.h"

namespace vyrtest {

GameFixture::GameFixture() {
    platform::DeviceClock::Instance().Reset(device.Sources());
    engine::Application::SetVersion("1.4.0");
    auto& settings = app.world.CreateGameObject("GameSettings", &appController.transform())
                         .AddComponent<vyr::GameSettings>();
    settings.LoadFromContent(VYR_CONTENT_DIR);
    appController.gameSettings = settings;
    // A player who has consented: the device's zone (UTC) would ask first.
    app.preferences->SetInt(vyr::CheckForGDPR::SAVE_Gdpr, 1);
    // ... and has taken today's gems: a new player is offered them at once.
    app.preferences->WriteTimestamp(vyr::PremiumCurrencyController::SAVE_OldLastDailyReward,
                                    vyr::BaseGameController::CurrentTime());
}

GameFixture::~GameFixture() {
    // The sources capture `device`; this body runs before the members are destroyed, so the shared
    // clock lets go of it in time.
    platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
}

void GameFixture::Build() {
    appController.gameObject().SetActive(true);
    // Cleared before the scene is built, so the start-up waits and the hooks below are in place
    // for its first step.
    appController.Initialized = false;
    game = &vyr::MainGameScene::Build(VYR_CONTENT_DIR);
    game->onStartupStep = [this](const char* step) { trace.emplace_back(step); };
    game->onNotableEvent = [this](const char* event) { events.emplace_back(event); };
}

void GameFixture::Start() {
    Build();
    appController.Initialized = true;
    Frames(1);
    ASSERT_TRUE(game->IsStarted());
}

void GameFixture::EndTutorial() {
    vyr::TutorialState state = game->tutorialController->State();
    state.currentTutorial = vyr::TutorialStage::COMPLETED;
    game->tutorialController->SetState(state);
}

} // namespace vyrtest
