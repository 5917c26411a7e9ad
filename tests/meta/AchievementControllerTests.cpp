#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "game/GameSettings.h"
#include "meta/AchievementController.h"
#include "meta/PlayerController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct BossCounterFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameSettings& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
    vyr::GameController* game = nullptr;
    vyr::AchievementController* achievements = nullptr;

    BossCounterFixture() {
        appController.gameObject().SetActive(true);
        settings.lootboxes.bossDefeatedBox.name = "BossBox";
        settings.achievements.noBoxesUntilXBosses = 1;
        appController.gameSettings = settings;
        game = &app.MakeGameController();
        game->gameState.emplace();
        game->playerController = app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
        game->playerController->Initialize(*game);
        achievements = &app.world.CreateGameObject("Achieve").AddComponent<vyr::AchievementController>();
        achievements->Initialize(*game);
    }
    std::vector<std::string> Boxes() const {
        const auto& queued = game->playerController->State()->lootboxes;
        return queued ? *queued : std::vector<std::string>{};
    }
};

TEST_F(BossCounterFixture, EachBossCountIsRewardedOnceAndOnlyWhenABoxMayBeGiven) {
    game->playerController->SetBossesDefeated(1);
    achievements->HandleBossCounter(true);
    EXPECT_TRUE(Boxes().empty()) << "the first bosses give no box";
    game->playerController->SetBossesDefeated(2);
    achievements->HandleBossCounter(false);
    EXPECT_TRUE(Boxes().empty()) << "not given, but the count is recorded";
    achievements->HandleBossCounter(true);
    EXPECT_TRUE(Boxes().empty()) << "a recorded count is never rewarded later";
    game->playerController->SetBossesDefeated(3);
    achievements->HandleBossCounter(true);
    achievements->HandleBossCounter(true);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"BossBox"}) << "beyond the table: the default boss box, once";
    EXPECT_EQ(achievements->State()->rewardedUpToBoss, 3);
}

} // namespace
