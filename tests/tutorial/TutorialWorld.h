#pragma once

#include "app/InGameMenu.h"
#include "app/UIController.h"
#include "battle/StageScript.h"
#include "meta/PlayerController.h"
#include "towers/TowerSpotController.h"
#include "towers/TowerWorld.h"
#include "tutorial/DirectedPlacementScript.h"
#include "tutorial/FocusScript.h"
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vyrtest {

// A first stage whose buy hint the tests can see.
class LessonStage : public vyr::StageScript {
public:
    bool IsFirstStage() const override { return first; }
    void ShowBuyTutorial() override { buyHint = true; }
    void HideBuyTutorial() override { buyHint = false; }
    vyr::FocusScript* FocusGreenTower() const override { return focus.get(); }
    vyr::TowerLocationScript* TutorialPlacementSpot() const override {
        return spots ? spots->GetSpot("TowerLocation1") : nullptr;
    }

    // Each tower costs `price` from now on.
    void SetTowerPrice(int price) {
        currentBalance.emplace();
        currentBalance->costRouletteBase = price;
        currentBalance->exponentCostRoulette = 1.0f;
    }

    bool first = true;
    bool buyHint = false;
    engine::Ref<vyr::FocusScript> focus;
};

// Opens the record to the test.
class OpenTutorial : public vyr::TutorialController {
public:
    using TutorialController::state;
    using TutorialController::stateDirty;
};

// A running game on a first stage with four stash spots and three board locations, its stage hand, the
// merge hint and the tutorial. Purchases and the first stage's per-frame checks are played the way the
// stage reports them.
struct TutorialWorld : TowerWorld {
    TutorialWorld() {
        art.timeMergeAnimation = 0.5f;
        game.playerController = app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
        game.playerController->Initialize(game);
        stage = app.world.CreateGameObject("Stage_1").AddComponent<LessonStage>();
        spots = app.world.CreateGameObject("Spots").AddComponent<vyr::TowerSpotController>();
        stage->spots = spots;
        for (const char* name : {"Stash1", "Stash2", "Stash3", "Stash4"}) {
            stash.push_back(&AddSpot(name, true));
        }
        for (const char* name : {"TowerLocation1", "TowerLocation2", "TowerLocation3"}) {
            AddSpot(name, false);
        }
        // Locations the stage opens one by one.
        for (const char* name : {"TowerLocation4", "TowerLocation5"}) {
            vyr::TowerLocationScript& location = AddSpot(name, false);
            location.isUnlocked = false;
            spots->spotsUnlock.emplace_back(location);
        }
        spots->RecalcUnlocked(true);
        engine::GameObject& handObject = app.world.CreateGameObject("StageHand");
        hand = handObject.AddComponent<vyr::DirectedPlacementScript>();
        hand->hand = app.world.CreateGameObject("Hand").transform();
        handObject.SetActive(false);
        stage->directedPlacement = hand;
        stage->gameController = game;
        game.stageActive = *stage;
        auto& ui = app.world.CreateGameObject("UI").AddComponent<vyr::UIController>();
        auto& menu = app.world.CreateGameObject("Menu").AddComponent<vyr::InGameMenu>();
        mergeHint = &app.world.CreateGameObject("MergeHint");
        mergeHint->SetActive(false);
        menu.tutorialMergeInfo = *mergeHint;
        ui.inGameMenu = menu;
        game.uiController = ui;
        card = Card(vyr::TowerType::STC);
        tutorial = app.world.CreateGameObject("Tutorial").AddComponent<OpenTutorial>();
        game.tutorialController = *tutorial;
    }

    vyr::TowerLocationScript& AddSpot(const char* name, bool isStash) {
        vyr::TowerLocationScript& spot =
            Spot(engine::Vector3(static_cast<float>(spots->spotsTowerAll.size()), 0, 0), isStash);
        spot.gameObject().SetName(name);
        spot.isUnlocked = true;
        spot.Initialize(game);
        spots->spotsTowerAll.emplace_back(spot);
        (isStash ? spots->spotsStash : spots->spotsTower).emplace_back(spot);
        spots->RecalcUnlocked(true);
        return spot;
    }
    vyr::TowerLocationScript& Location(const std::string& name) const { return *spots->GetSpot(name); }

    // Loads the record (new unless stored) and resumes it, as the game does at start.
    void Start() {
        tutorial->Initialize(game);
        tutorial->LoadTutorial();
    }
    // A level-1 tower on the first free stash spot, reported as the stage reports a purchase.
    void Buy() {
        for (vyr::TowerLocationScript* spot : stash) {
            if (!spot->CurrentTower) {
                Spawn(*spot, card, 1, ++towerIds);
                break;
            }
        }
        const int bought = levelManager.TowersSpawned() + 1;
        levelManager.SetTowersSpawned(bought);
        if (tutorial->CurrentTutorial() == vyr::TutorialStage::BUY && bought > 3) {
            tutorial->EndFirstBuy();
        } else if (tutorial->CurrentTutorial() == vyr::TutorialStage::BUY2 && bought > 7) {
            tutorial->EndBuy2();
        }
    }
    // Drops the tower the stage hand starts from onto the one it ends at (the tutorial's merge).
    void MergeAsPointed() {
        engine::Transform* from = tutorial->StageHandStart();
        engine::Transform* to = tutorial->StageHandEnd();
        ASSERT_NE(from, nullptr) << "the hand points at no merge";
        ASSERT_NE(to, nullptr);
        vyr::TowerBase* moved = from->gameObject().GetComponent<vyr::TowerBase>();
        vyr::TowerBase* target = to->gameObject().GetComponent<vyr::TowerBase>();
        ASSERT_NE(moved, nullptr);
        ASSERT_NE(target, nullptr);
        target->parent->PlaceTower(moved);
    }
    // Moves the pointed tower onto the pointed spot.
    void PlaceAsPointed() {
        engine::Transform* from = tutorial->StageHandStart();
        engine::Transform* to = tutorial->StageHandEnd();
        ASSERT_NE(from, nullptr) << "the hand points at no placement";
        ASSERT_NE(to, nullptr);
        to->gameObject().GetComponent<vyr::TowerLocationScript>()->PlaceTower(
            from->gameObject().GetComponent<vyr::TowerBase>());
    }
    // The first stage's per-frame tutorial drive: the placement ends while a step runs; at the first rest
    // step the second purchase while affordable, else a merge step by the counts of non-merging towers.
    void FirstStageCheck() {
        using S = vyr::TutorialStage;
        if (tutorial->IsTutorial()) {
            if (tutorial->CurrentTutorial() == S::NEWPLACEMENT1 && Location("TowerLocation2").CurrentTower) {
                tutorial->EndPlacement1();
            } else if (tutorial->CurrentTutorial() == S::PLACEMENT2 &&
                       Location("TowerLocation1").CurrentTower) {
                tutorial->EndPlacement2();
            }
            return;
        }
        int counts[4] = {0, 0, 0, 0};
        for (const engine::Ref<vyr::TowerBase>& tower : towers.ActiveTowers()) {
            if (tower && tower->CanAutoMerge() && tower->Level() >= 1 && tower->Level() <= 3) {
                ++counts[tower->Level()];
            }
        }
        if (tutorial->CurrentTutorial() != S::PLAYING1) {
            return;
        }
        const int missing = 8 - levelManager.TowersSpawned();
        if (missing > 0 &&
            stage->CanAfford(stage->GetRoulettePrice() * vyr::BigValue(static_cast<double>(missing)))) {
            tutorial->StartBuy2();
        } else if (counts[1] == 4) {
            tutorial->StartMerge4();
        } else if (counts[1] == 2 && counts[2] == 1) {
            tutorial->StartMerge5();
        } else if (counts[1] == 0 && counts[2] == 2) {
            tutorial->StartMerge6();
        } else if (counts[3] == 2) {
            tutorial->StartMerge7();
        }
    }
    // Frames of 0.125 s for that long, each with the first stage's check.
    void Play(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.125f) {
            Frame(0.125f);
            FirstStageCheck();
        }
    }

    engine::Ref<LessonStage> stage;
    engine::Ref<vyr::TowerSpotController> spots;
    engine::Ref<vyr::DirectedPlacementScript> hand;
    engine::Ref<OpenTutorial> tutorial;
    engine::GameObject* mergeHint = nullptr;
    std::vector<vyr::TowerLocationScript*> stash;
    std::shared_ptr<vyr::TowerCardState> card;
    int towerIds = 0;
};

} // namespace vyrtest
