/*
 * Checks a buy button that follows the stage's money, switching an engine button and raising an
 * event when the player can or can no longer pay. The fixture builds a game, a stage and the
 * button's small hierarchy but leaves Initialize to the tests, because the stage's use of money
 * has to be chosen before it. A test then sets the money or the pause and calls HandleUpdate by
 * hand, so the outcome is visible directly after the call. The placement test needs no initialised
 * button.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "battle/StageScript.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "lib/SetTextUI.h"
#include "towers/RouletteButtonScript.h"

#include <gtest/gtest.h>

namespace {

// A stage whose money use the test chooses.
class MoneyStage : public vyr::StageScript {
public:
    bool usesMoney = true;
    bool UsesMoney() const override { return usesMoney; }
};

// A running game on a stage whose tower costs 10, with the buy button under its parent and grandparent.
struct BuyButtonFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameController& game = app.MakeGameController();
    MoneyStage& stage = app.world.CreateGameObject("Stage_1").AddComponent<MoneyStage>();
    engine::GameObject& grandparent = app.world.CreateGameObject("Anchor");
    engine::GameObject& parent = engine::GameObject::Create("Holder", &grandparent.transform());
    vyr::RouletteButtonScript* buy = nullptr;
    int activated = 0;
    int deactivated = 0;

    BuyButtonFixture() {
        game.gameState.emplace();
        game.gameState->isStarted = true;
        stage.currentBalance.emplace();
        stage.currentBalance->costRouletteBase = 10;
        // An exponent of 1 leaves the price at the base of 10, the threshold that the money steps
        // in the first test are built around.
        stage.currentBalance->exponentCostRoulette = 1.0f;
        stage.gameController = game;
        game.stageActive = stage;
        // The holder starts at half size so that the placement test can tell a scale that was
        // multiplied from one that was merely copied.
        parent.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
        engine::GameObject& object = engine::GameObject::Create("Buy", &parent.transform());
        buy = &object.AddComponent<vyr::RouletteButtonScript>();
        buy->button = object.AddComponent<engine::Button>();
        buy->fillBarRoulette =
            engine::GameObject::Create("Fill", &object.transform()).AddComponent<engine::Image>();
        buy->txtTowerCost =
            engine::GameObject::Create("Cost", &object.transform()).AddComponent<vyr::SetTextUI>();
        buy->onActivated.AddListener([this] { ++activated; });
        buy->onDeactivated.AddListener([this] { ++deactivated; });
    }
    void Money(double amount) { stage.state.money = vyr::BigValue(amount); }
};

TEST_F(BuyButtonFixture, OnAStageWithMoneyTheButtonFlipsWithTheMoneyOnceEachWay) {
    buy->Initialize(game);
    EXPECT_TRUE(buy->txtTowerCost->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(buy->fillBarRoulette->fillAmount(), 1.0f);
    struct Step {
        double money;
        bool interactable;
        int activated;
        int deactivated;
    };
    // The button starts out interactable, so money 0 already counts one deactivation. 5 is still
    // too little and stays silent, 10 equals the price and activates, 25 changes nothing, and 9
    // deactivates a second time.
    for (const Step s : {Step{0, false, 0, 1}, Step{5, false, 0, 1}, Step{10, true, 1, 1},
                         Step{25, true, 1, 1}, Step{9, false, 1, 2}}) {
        Money(s.money);
        buy->HandleUpdate();
        EXPECT_EQ(buy->button->interactable(), s.interactable) << s.money;
        EXPECT_EQ(activated, s.activated) << s.money;
        EXPECT_EQ(deactivated, s.deactivated) << s.money;
    }
}

TEST_F(BuyButtonFixture, OnAStageWithoutMoneyTheButtonIsAlwaysInteractableAndShowsNoPrice) {
    stage.usesMoney = false;
    buy->Initialize(game);
    EXPECT_FALSE(buy->txtTowerCost->gameObject().activeSelf());
    Money(0);
    buy->HandleUpdate();
    EXPECT_TRUE(buy->button->interactable());
    // Both counters only go up, so a sum of 0 proves that neither event was raised.
    EXPECT_EQ(activated + deactivated, 0);
}

TEST_F(BuyButtonFixture, WhileTheGameStandsStillNothingChanges) {
    buy->Initialize(game);
    game.PauseGame();
    // In a running game money 0 would disable the button and count one deactivation, so unchanged
    // values here come from the pause.
    Money(0);
    buy->HandleUpdate();
    EXPECT_TRUE(buy->button->interactable());
    EXPECT_EQ(deactivated, 0);
}

TEST_F(BuyButtonFixture, WithoutAnEngineButtonItSwitchesItselfOff) {
    buy->Initialize(game);
    // Cleared after Initialize, so it is HandleUpdate that meets the missing button.
    buy->button = nullptr;
    buy->HandleUpdate();
    EXPECT_FALSE(buy->enabled());
}

TEST_F(BuyButtonFixture, TheStagesSpotPlacesTheButtonAndScalesItsHolder) {
    engine::GameObject& spot = app.world.CreateGameObject("RouletteSpot");
    spot.transform().SetPosition({3.0f, -7.0f, 0.0f});
    spot.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    buy->SetTransform(spot.transform());
    EXPECT_EQ(grandparent.transform().position(), engine::Vector3(3.0f, -7.0f, 0.0f));
    // The spot's scale multiplies the holder's own: 0.5 times 2 gives 1 in x and y. The position
    // went to the grandparent instead, and the button follows it.
    EXPECT_EQ(parent.transform().localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(buy->Position(), engine::Vector3(3.0f, -7.0f, 0.0f));
}

} // namespace
