/*
 * Builds the object tree that the card page tests share: tutorial, information view, menu and the
 * pages, all linked to the game. The constructor makes and wires the objects, the test then adds
 * its cards, and Start initializes everything and sets the game running. After that time moves
 * only when the test steps it through Seconds.
 */
#pragma once

#include "app/CardScreens.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "app/ScreenTestSupport.h"
#include "app/UIController.h"
#include "app/UIResourced.h"
#include "cards/CardComparisonUIController.h"
#include "cards/CardInspectAnimScript.h"
#include "cards/CardOverviewUIController.h"
#include "cards/CardUpgradeScreen.h"
#include "cards/CardViewFixture.h"
#include "cards/CollectionUIController.h"
#include "cards/SwitchCardUI.h"
#include "economy/UI_InstantBuy.h"
#include "engine/Animator.h"

namespace vyrtest {

// The card world with the information view and the card pages as the game scene furnishes them, a
// tutorial whose step the test sets, and a running game.
struct CardPagesWorld : CardViewWorld {
    // Set by the constructor and never null afterwards. The objects belong to the engine world, so
    // these pointers must not be deleted.
    vyr::InfoScript* info = nullptr;
    vyr::InfoPagesScript* pages = nullptr;
    TestTutorial* tutorial = nullptr;

    CardPagesWorld() {
        tutorial = &app.world.CreateGameObject("Tutorial").AddComponent<TestTutorial>();
        game.tutorialController = *tutorial;
        info = &engine::RectTransform::Create("Info").AddComponent<vyr::InfoScript>();
        info->_animator = info->gameObject().AddComponent<engine::Animator>();
        info->_animator->SetRuntimeAnimatorController(ShowHideController());
        pages = &engine::RectTransform::Create("Pages").AddComponent<vyr::InfoPagesScript>();
        // Needed before the end of the constructor, which reads the instant buy path from it.
        pages->uIResourced = engine::RectTransform::Create("UIResourced", &pages->transform())
                                 .AddComponent<vyr::UIResourced>();
        game.infoBox = *info;
        auto& ui = engine::RectTransform::Create("UI").AddComponent<vyr::UIController>();
        auto& menu =
            engine::RectTransform::Create("InGameMenu", &ui.transform()).AddComponent<vyr::InGameMenu>();
        menu.info = *info;
        menu.infoPages = *pages;
        ui.inGameMenu = menu;
        game.uiController = ui;
        pages->collectionUI = Resident<vyr::CollectionUIController>("Collection");
        pages->cardOverview = Resident<vyr::CardOverviewUIController>("CardOverview");
        pages->cardComparisonUI = Resident<vyr::CardComparisonUIController>("CardComparison");
        pages->switchTowers = Resident<vyr::SwitchCardUI>("SwitchTowers");
        pages->cardUpgrade = Resident<vyr::CardUpgradeScreen>("CardUpgrade");
        pages->cardInspect = engine::RectTransform::Create("CardInspect", &pages->transform())
                                 .AddComponent<vyr::CardInspectAnimScript>();
        // Like the resident pages, the zoom starts out inactive.
        pages->cardInspect->gameObject().SetActive(false);
        // Takes the finished set of pages, so it has to follow the assignments above.
        vyr::CardScreens::Furnish(*pages);
        ScreenWorld::RegisterTemplate<vyr::UI_InstantBuy>(pages->uIResourced->instantBuy.resourcePath);
    }

    // Cards first, then the pages; the game runs.
    void Start() {
        // The information view comes last, since it is handed a game that is already initialized
        // and started.
        Initialize();
        game.gameState->isStarted = true;
        info->Initialize(game);
    }

    // Creates a page under the pages object, gives it an animator with the show and hide states,
    // and leaves it inactive until something opens it. T needs an animator member.
    template <class T>
    T& Resident(const char* name) {
        engine::GameObject& object = engine::RectTransform::Create(name, &pages->transform());
        auto& page = object.AddComponent<T>();
        page.animator = object.AddComponent<engine::Animator>();
        page.animator->SetRuntimeAnimatorController(ShowHideController());
        page.gameObject().SetActive(false);
        return page;
    }

    // Runs whole frames until at least the given time has passed: 0.25 seconds at 0.02 a frame
    // make 13 frames, or 0.26 seconds. Zero runs no frame.
    void Seconds(float seconds, float frame = 0.02f) {
        for (float t = 0.0f; t < seconds; t += frame) {
            app.world.Step(frame);
        }
    }
    vyr::CollectionUIController& Collection() const { return *pages->collectionUI; }
};

} // namespace vyrtest
