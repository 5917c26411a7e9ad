/*
 * Starts the game on stores that hold an older version's data and checks by their traces which
 * conversions ran: the tower-loss flag, the version stored afterwards, and the preference keys and
 * daily deal values that moved or stayed. A test fills the stores, and sets another running
 * version if it needs one, before Start(), because the upgrades run during start-up. Afterwards it
 * reads the stores back where the saved result is what counts.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/ReimbursmentState.h"
#include "economy/PremiumCurrencyController.h"
#include "meta/PlayerController.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using PremiumState = vyr::PremiumCurrencyController::PremiumCurrencyState;

// The upgrades as they run at start-up, on stores holding an old save.
struct StartupUpgradeFixture : vyrtest::GameFixture {
    // Runs after the base constructor, which sets 1.4.0, so 2.0.0 is the version the game starts
    // with unless a test sets another.
    StartupUpgradeFixture() { engine::Application::SetVersion("2.0.0"); }

    // A missing record reads as a default state, so the flag then has the default's value.
    bool TowerLossFlagged() const {
        return app.saveGame->GetObject<vyr::ReimbursmentState>("Reimbursement")
            .value_or(vyr::ReimbursmentState())
            .reimburseTowerLoss;
    }
};

TEST_F(StartupUpgradeFixture, ANewPlayerConvertsAndWritesNothing) {
    Start();
    EXPECT_FALSE(TowerLossFlagged());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "HandleOldSaveGameConversions"), trace.end());
}

TEST_F(StartupUpgradeFixture, TheSaveGamesVersionWinsOverThePreferences) {
    // The stores disagree on purpose: 1.9.5 would set the flag, as the next test shows, so an
    // unset flag means 1.9.6 was used.
    app.saveGame->SetString("LastAppVersion", "1.9.6");
    app.preferences->SetString("LatestAppVersion", "1.9.5");
    Start();
    EXPECT_FALSE(TowerLossFlagged()) << "1.9.6 needs no tower reimbursement";
    EXPECT_EQ(app.saveGame->GetString("LastAppVersion", ""), "2.0.0");
}

TEST_F(StartupUpgradeFixture, WithoutASaveGameVersionThePreferencesChoose) {
    app.preferences->SetString("LatestAppVersion", "1.9.5");
    Start();
    EXPECT_TRUE(TowerLossFlagged());
    EXPECT_FALSE(app.preferences->HasKey("LatestAppVersion")) << "moved by the 1.15 step";
    EXPECT_EQ(app.saveGame->GetString("LastAppVersion", ""), "2.0.0");
}

TEST_F(StartupUpgradeFixture, ASaveWrittenByTheRunningVersionIsNotConverted) {
    // The running version reads as an old release; its own saves must still keep their progress.
    engine::Application::SetVersion("0.1.0");
    app.saveGame->SetString("LastAppVersion", "0.1.0");
    vyr::PlayerController::PlayerState player;
    player.wave = 7;
    player.bossCounter = 2;
    player.currentStage = "Stage_1";
    app.saveGame->SetObject(vyr::PlayerController::SAVE_PlayerID, player);
    Start();
    EXPECT_EQ(game->playerController->Wave(), 7);
    EXPECT_EQ(game->playerController->BossesDefeated(), 2);
}

TEST_F(StartupUpgradeFixture, ASaveOfAnEarlierReleaseOfOursKeepsItsProgressInALaterOne) {
    engine::Application::SetVersion("0.2.0");
    app.saveGame->SetString("LastAppVersion", "0.1.0");
    // The 1.6 step would restart the daily deals of a record like this one.
    PremiumState premium;
    premium.dailyDealRefreshCounter = 4;
    premium.lastGiftLootboxReceived = vyr::DateTime::FromParts(2026, 5, 1, 8, 0, 0, vyr::DateTimeKind::Utc);
    app.saveGame->SetObject("PremiumCurrency", premium);
    Start();
    EXPECT_EQ(app.saveGame->GetObject<PremiumState>("PremiumCurrency")
                  .value_or(PremiumState())
                  .dailyDealRefreshCounter,
              4);
    EXPECT_EQ(app.saveGame->GetString("LastAppVersion", ""), "0.2.0");
}

TEST_F(StartupUpgradeFixture, AVersionThatIsNotThreeNumbersConvertsNothing) {
    app.saveGame->SetString("LastAppVersion", "1.x.3");
    app.preferences->SetString("FirstTimeAppVersion", "1.0.0");
    // Capturing has to begin before Start(), where the error is logged.
    vyrtest::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "'1.x.3' is not major.minor.patch"));
    EXPECT_TRUE(app.preferences->HasKey("FirstTimeAppVersion")) << "not even the 1.15 step ran";
}

TEST_F(StartupUpgradeFixture, ARunKilledAfterTheUpgradesNeverConvertsTwice) {
    app.saveGame->SetString("LastAppVersion", "1.5.2");
    app.saveGame->SetObject("PremiumCurrency", PremiumState());
    Start();
    // Reads the store afresh at each call, so the same check works before and after the restart.
    const auto started = [this] {
        return app.saveGame->GetObject<PremiumState>("PremiumCurrency")
            .value_or(PremiumState())
            .dailyDealStartTimestamp;
    };
    const vyr::DateTime firstConversion = started();
    ASSERT_EQ(firstConversion,
              vyr::DateTime::FromUnixMilliseconds(vyrtest::startUtcMs, vyr::DateTimeKind::Utc));

    // Killed: only what the last write held survives, and the game starts again an hour later.
    app.saveGame->LoseUnwrittenChanges();
    app.preferences->LoseUnwrittenChanges();
    // The old scene goes at once, before Start() builds another on the same stores and points
    // `game` at it.
    engine::Object::DestroyImmediate(&game->gameObject());
    // 3600 s adds 3,600,000 ms to the monotonic clock; a second conversion would stamp a start an
    // hour later and fail the comparison.
    device.Advance(3600.0);
    Start();
    EXPECT_EQ(started(), firstConversion) << "the daily deals were not restarted a second time";
}

} // namespace
