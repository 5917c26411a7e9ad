/*
 * Checks the ending of the play log's line for a wave, where the skipped mark takes precedence
 * over a win passed in by the caller.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/PlayLog.h"
#include "battle/LevelManagerScript.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct PlayLogFixture : vyrtest::GameFixture {};

bool EndsWith(const std::string& text, const std::string& end) {
    // The size is tested first because the unsigned subtraction would wrap for a text shorter than
    // the ending, and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A wave the boss call cut short is no win: its line says so.
TEST_F(PlayLogFixture, AWaveLineSaysWonLostOrSkippedByTheBossCall) {
    Start();
    EndTutorial();
    EXPECT_TRUE(EndsWith(vyr::PlayLog::WaveLine(*game, true), ", won"))
        << vyr::PlayLog::WaveLine(*game, true);
    EXPECT_TRUE(EndsWith(vyr::PlayLog::WaveLine(*game, false), ", lost"));
    game->levelManager->skippedCurrentWave = true;
    EXPECT_TRUE(EndsWith(vyr::PlayLog::WaveLine(*game, true), ", skipped: the boss was called"))
        << vyr::PlayLog::WaveLine(*game, true);
}

} // namespace
