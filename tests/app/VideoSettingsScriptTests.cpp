/*
 * Checks how a video script turns a chosen round, wave and money into the saved first stage. Each
 * test starts the game, prepares the saved record, runs Initialize and reads the record back,
 * because an existing record changes the result.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/VideoSettingsScript.h"
#include "battle/StageScript.h"

#include <gtest/gtest.h>

namespace {

using vyrtest::GameFixture;

struct VideoFixture : GameFixture {
    // The values are set before the caller runs Initialize, which takes them from the script.
    vyr::VideoSettingsScript& MakeScript(int round, int wave) {
        auto& script = app.world.CreateGameObject("Video").AddComponent<vyr::VideoSettingsScript>();
        script.overrideStage = true;
        script.round = round;
        script.wave = wave;
        script.money = vyr::BigValue(500.0);
        return script;
    }
    // Falls back to a default state when nothing is saved, so the tests can read fields without
    // checking first.
    vyr::StageScript::StageState FirstStage() const {
        return app.saveGame->GetObject<vyr::StageScript::StageState>(vyr::VideoSettingsScript::firstStage)
            .value_or(vyr::StageScript::StageState());
    }
};

TEST_F(VideoFixture, RoundAndWaveBelowOneStartTheFirstInvasion) {
    Start();
    // Without a saved record nothing is taken off: the money stays at 500 and the wave total at 0.
    app.saveGame->DeleteKey(vyr::VideoSettingsScript::firstStage);
    vyr::VideoSettingsScript& script = MakeScript(0, 0);
    script.Initialize(*game);
    const vyr::StageScript::StageState state = FirstStage();
    EXPECT_EQ(state.invasion, 0);
    EXPECT_EQ(state.wave, 0);
    EXPECT_EQ(state.waveTotal, 0);
    EXPECT_EQ(state.money.ToDouble(), 500.0);
}

TEST_F(VideoFixture, ALaterRoundCountsTheWavesBeforeItAndCapsTheWave) {
    Start();
    const vyr::GameSettings& settings = game->GameSettings();
    const int firstInvasion = settings.invasionWaveCount();
    // Makes sure a record exists, which lowers both the wave total and the money by one, so 500
    // becomes 499.
    app.saveGame->SetObject(vyr::VideoSettingsScript::firstStage, vyr::StageScript::StageState());
    // Rounds count from one and invasions from zero, so round 2 is invasion 1. Wave 99 is meant to
    // exceed the limit and be capped.
    vyr::VideoSettingsScript& script = MakeScript(2, 99);
    script.Initialize(*game);
    const vyr::StageScript::StageState state = FirstStage();
    EXPECT_EQ(state.invasion, 1);
    EXPECT_EQ(state.waveTotal, firstInvasion - 1) << "an existing record counts one less";
    EXPECT_LE(state.wave, settings.invasionWaveMaximum());
    EXPECT_EQ(state.money.ToDouble(), 499.0);
}

} // namespace
