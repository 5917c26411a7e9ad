/*
 * Starts a game past its tutorial, then puts ScriptedAds in as its video service, with the overlay
 * hidden and delayInteractionRV at zero.
 */
#include "app/ScriptedAds.h"

#include "app/GameController.h"

namespace vyrtest {

void AdFlow::SetUp() {
    Start();
    EndTutorial();
    ads = &app.world.CreateGameObject("Ads", &appController.transform()).AddComponent<ScriptedAds>();
    ads->waitForAd = app.world.CreateGameObject("WaitForAd").AddComponent<vyr::UI_LoadingAd>();
    ads->waitForAd->gameObject().SetActive(false);
    ads->game = game;
    appController.ironSource = *ads;
    game->delayInteractionRV = 0.0f;
}

} // namespace vyrtest
