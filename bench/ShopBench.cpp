#include "StartedGame.h"
#include "app/AppController.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "economy/IAP_Pack.h"
#include "economy/OfferPackSection.h"
#include "economy/TimelineIAP.h"
#include "economy/UI_Shop.h"
#include "engine/GameObject.h"
#include "tutorial/TutorialController.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using vyrbench::StartedGame;

// The shop opened by a player past the tutorial with the timeline's first offer on sale: all five
// sections show (offer, deals, boxes, medium currency, gems), with the offer's, the deals' and the gift
// box's countdowns. Null when it does not open so.
vyr::UI_Shop* OpenShop(StartedGame& game) {
    vyr::GameController& controller = game.Game();
    vyr::TutorialState tutorial = controller.tutorialController->State();
    tutorial.currentTutorial = vyr::TutorialStage::COMPLETED;
    tutorial.hasUnlockedFreeGems = true;
    tutorial.completededSTCUpgrade = true;
    controller.tutorialController->SetState(tutorial);
    vyr::TimelineIAP& timeline = *vyr::BaseAppController::Instance()->timelineIAP;
    timeline.SetNextStep(vyr::DateTime());
    timeline.RetrieveCurrentOffer();
    vyr::UI_Shop* shop = controller.Menu()->infoPages->premiumCurrencyShopUI.get();
    if (shop == nullptr) {
        return nullptr;
    }
    // At once, over the new player's first pages.
    shop->ShowModal(true, vyr::UI_Shop::FocusOn::None);
    for (int i = 0; i < 30; ++i) {
        game.Step();
    }
    const bool fiveSections = shop->IsVisible() && shop->shopSectionOfferPack &&
                              shop->shopSectionOfferPack->gameObject().activeInHierarchy();
    return fiveSections ? shop : nullptr;
}

// What one frame runs for the open shop: its own update (the sections, the header, the focus, the deals'
// and gift box's countdowns) and the store state of each pack shown. withOfferTick adds the offer section's
// once-a-second update (its countdown and state), the frame that carries it.
void ShopFrame(benchmark::State& state, bool withOfferTick) {
    StartedGame game;
    vyr::UI_Shop* shop = OpenShop(game);
    if (shop == nullptr) {
        state.SkipWithError("the shop did not open with its five sections");
        return;
    }
    std::vector<vyr::IAP_Pack*> packs;
    for (vyr::IAP_Pack* pack : shop->gameObject().GetComponentsInChildren<vyr::IAP_Pack>()) {
        packs.push_back(pack);
    }
    vyr::OfferPackSection& offer = *shop->shopSectionOfferPack;
    for (auto _ : state) {
        shop->HandleUpdate();
        for (vyr::IAP_Pack* pack : packs) {
            pack->Update();
        }
        if (withOfferTick) {
            offer.HandleUpdate();
        }
    }
    state.counters["packs"] = static_cast<double>(packs.size());
}

void BM_ShopFrame(benchmark::State& state) {
    ShopFrame(state, false);
}
BENCHMARK(BM_ShopFrame);

void BM_ShopFrameWithOfferTick(benchmark::State& state) {
    ShopFrame(state, true);
}
BENCHMARK(BM_ShopFrameWithOfferTick);

// A whole game frame with the shop open over the paused game, the clock moving on by the frame, so the
// countdowns tick and the offer section's update comes once a second as in play.
void BM_ShopGameFrame(benchmark::State& state) {
    StartedGame game;
    if (OpenShop(game) == nullptr) {
        state.SkipWithError("the shop did not open with its five sections");
        return;
    }
    for (auto _ : state) {
        game.Step();
    }
}
BENCHMARK(BM_ShopGameFrame);

} // namespace
