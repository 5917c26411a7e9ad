/*
 * Checks what the game pays back to players of older saves: money for lost towers, gems for legacy
 * premium levels, and a recovery box for those who got far enough. The tests put flags or levels
 * into the save store before Start, because the running game takes its debts from there. A popup
 * then shows and redeems them, and the tests compare both the live state and the stored records. A
 * payment must clear its own cause, so that neither a second tap nor a restart pays again.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/ReimbursementController.h"
#include "app/ReimbursementUIController.h"
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "economy/PremiumCurrencyController.h"
#include "game/PremiumShopData.h"
#include "game/WorldMapSetup.h"
#include "meta/PlayerController.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using vyrtest::GameFixture;

struct ReimbursementFixture : GameFixture {
    // Has to run before Start: the amount owed is already worked out when Start returns.
    void FlagTowerLoss() {
        vyr::ReimbursmentState state;
        state.reimburseTowerLoss = true;
        app.saveGame->SetObject(vyr::ReimbursementController::SAVE_ReimbursementState, state);
    }
    // Builds a new popup on each call and hands it the running game, so Start must have run.
    vyr::ReimbursementUIController& MakePopup() {
        auto& popup =
            app.world.CreateGameObject("Reimbursement").AddComponent<vyr::ReimbursementUIController>();
        popup.Initialize(*game);
        return popup;
    }
    // Reads the store and not the live controller; a missing record counts as not flagged.
    bool StoredFlag() const {
        return app.saveGame->GetObject<vyr::ReimbursmentState>("Reimbursement")
            .value_or(vyr::ReimbursmentState())
            .reimburseTowerLoss;
    }
    // Restarts the game scene on the same stores.
    void Restart() {
        // Quit is sent while the game object still exists, so that the game can react to it before
        // it is destroyed.
        app.world.SendApplicationQuit();
        engine::Object::DestroyImmediate(&game->gameObject());
        Start();
    }
};

TEST_F(ReimbursementFixture, TowerLossIsPaidOnceAndBothHalvesLandInOneWrite) {
    FlagTowerLoss();
    Start();
    const vyr::BigValue price = game->stageActive->GetRoulettePrice();
    // The debt is the configured tower count times the current roulette price: 3 towers at a price
    // of 40 would give 120.
    vyr::BigValue expected(static_cast<double>(game->GameSettings().reimbursement.towerReimbursementCount));
    expected.MultiplyValue(price);
    EXPECT_EQ(game->reimbursement->towerLossReimbursement, expected);

    const vyr::BigValue moneyBefore = game->stageActive->state.money;
    vyr::ReimbursementUIController& popup = MakePopup();
    popup.UpdateReimbursementValue();
    // Taken after the value update, so that just the writes of the redeeming itself are counted.
    // Several writes would leave room for a save with the money paid and the flag still set.
    const int writes = app.saveGame->saveCalls;
    popup.RedeemReimbursement();
    EXPECT_EQ(app.saveGame->saveCalls, writes + 1) << "one write carries the gems, the money and the flag";
    EXPECT_FALSE(StoredFlag());
    const auto storedStage =
        app.saveGame->GetObject<vyr::StageScript::StageState>(game->stageActive->StageName());
    ASSERT_TRUE(storedStage.has_value());
    EXPECT_EQ(storedStage->money, moneyBefore + expected);

    popup.RedeemReimbursement();
    EXPECT_EQ(game->stageActive->state.money, moneyBefore + expected) << "a second tap pays nothing";
}

// The restart reads the same stores, so this passes just if the cleared flag reached the save and
// not merely the live state.
TEST_F(ReimbursementFixture, AfterPayingTheNextStartOwesNothing) {
    FlagTowerLoss();
    Start();
    MakePopup().RedeemReimbursement();
    Restart();
    EXPECT_FALSE(game->reimbursement->ReimburseTowerLoss());
    EXPECT_EQ(game->reimbursement->towerLossReimbursement, vyr::BigValue());
}

TEST_F(ReimbursementFixture, GemsAreWhatTheLegacyLevelsCost) {
    vyr::PremiumShopLevels levels;
    levels.towerStrength = 3;
    app.saveGame->SetObject(vyr::PremiumCurrencyController::SAVE_PremiumLevels, levels);
    Start();
    vyr::ReimbursementUIController& popup = MakePopup();
    std::string shown;
    popup.onChangeRewardValue.AddListener([&shown](std::string text) { shown = std::move(text); });
    popup.UpdateReimbursementValue();
    // Level 3 was reached by three purchases, priced at levels 0, 1 and 2, so the refund is the
    // sum of those three costs.
    const vyr::OldUpgradeData& strength = game->GameSettings().premiumShop.towerStrength;
    const double expected = strength.GetCost(0) + strength.GetCost(1) + strength.GetCost(2);
    EXPECT_EQ(popup.totalValue.ToDouble(), expected);
    EXPECT_EQ(shown, popup.totalValue.ValueString());

    // Redeeming drops the legacy levels, and a popup opened afterwards has to cope with their
    // absence.
    popup.RedeemReimbursement();
    EXPECT_FALSE(game->premium->levels.has_value());
    MakePopup().UpdateReimbursementValue();
}

TEST_F(ReimbursementFixture, NoLegacyLevelsShowZeroGems) {
    Start();
    vyr::ReimbursementUIController& popup = MakePopup();
    // A start value that no amount produces, so the check also proves that the listener was
    // called.
    std::string shown = "unset";
    popup.onChangeRewardValue.AddListener([&shown](std::string text) { shown = std::move(text); });
    popup.UpdateReimbursementValue();
    EXPECT_EQ(popup.totalValue, vyr::BigValue());
    EXPECT_EQ(shown, vyr::BigValue().ValueString());
}

TEST_F(ReimbursementFixture, TheRecoveryBoxGoesToPlayersWhoVisitedMoreThanFiveStages) {
    // 5 and 6 lie on the two sides of the limit: the box needs more than five visited stages.
    for (const int visited : {5, 6}) {
        Start();
        app.saveGame->DeleteKey(vyr::GameController::SAVE_ReimbursementIsland2);
        auto& islands = game->worldSetup->islands;
        // The world is padded to six islands, since with fewer the case of six visits could not be
        // set up.
        while (islands.size() < 6u) {
            const std::string number = std::to_string(islands.size() + 1);
            islands.push_back({"Stage_" + number, "Island_" + number});
        }
        // The active stage's island counts by its live record.
        for (std::size_t i = 0; i < islands.size(); ++i) {
            if (islands[i].stageID == game->stageActive->StageName()) {
                continue;
            }
            // Five visits give records to indexes 0 to 4, six to indexes 0 to 5; the rest lose
            // theirs.
            if (static_cast<int>(i) < visited) {
                app.saveGame->SetObject(islands[i].stageID, vyr::StageScript::StageState());
            } else {
                app.saveGame->DeleteKey(islands[i].stageID);
            }
        }
        // Looks the state up anew on each call, and counts 0 when there is no state or no box
        // list.
        const auto boxes = [this] {
            const auto& state = game->playerController->State();
            return state && state->lootboxes
                       ? std::count(state->lootboxes->begin(), state->lootboxes->end(), "Island2Recover")
                       : 0;
        };
        // The checks use the difference, so boxes the player already holds do not disturb them.
        const auto before = boxes();
        game->CheckForReimbursement(false);
        EXPECT_EQ(boxes() - before, visited > 5 ? 1 : 0) << visited << " stages";
        EXPECT_EQ(app.saveGame->GetInt(vyr::GameController::SAVE_ReimbursementIsland2, 0), 1);
        const auto stored = app.saveGame->GetObject<vyr::PlayerController::PlayerState>("PlayerState")
                                .value_or(vyr::PlayerController::PlayerState());
        EXPECT_EQ(stored.lootboxes.has_value() &&
                      std::count(stored.lootboxes->begin(), stored.lootboxes->end(), "Island2Recover") > 0,
                  visited > 5)
            << "the box is written with the mark";
        game->CheckForReimbursement(false);
        EXPECT_EQ(boxes() - before, visited > 5 ? 1 : 0) << "the check runs once per save game";
        // Takes the game down so that the next pass can start its own.
        app.world.SendApplicationQuit();
        engine::Object::DestroyImmediate(&game->gameObject());
    }
}

// A new player has nothing to recover, yet the mark is still written, which keeps a later check
// from paying out.
TEST_F(ReimbursementFixture, ANewPlayerIsMarkedWithoutABox) {
    Start();
    app.saveGame->DeleteKey(vyr::GameController::SAVE_ReimbursementIsland2);
    game->CheckForReimbursement(true);
    EXPECT_EQ(app.saveGame->GetInt(vyr::GameController::SAVE_ReimbursementIsland2, 0), 1);
    const auto& state = game->playerController->State();
    EXPECT_TRUE(!state->lootboxes ||
                std::count(state->lootboxes->begin(), state->lootboxes->end(), "Island2Recover") == 0);
}

} // namespace
