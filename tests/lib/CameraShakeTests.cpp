/*
 * Drives a camera shake frame by frame and checks its timing, its restarts and the return to the
 * starting rotation. The fixture's world advances 0.1 s per step, so a preset's duration
 * translates directly into a frame count. A fresh shake takes its first step inside the Shake
 * call, while later progress needs world steps. The rule behind most cases is that the rotation
 * saved in orig is the undisturbed one, whatever interrupts or replaces the shake.
 */
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/CameraShake.h"
#include "lib/CameraShakeArray.h"
#include "lib/JsonRecordReader.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using vyr::CameraShake;

CameraShake::ShakeData Preset(const char* name, float amount, float duration) {
    CameraShake::ShakeData preset;
    preset.name = name;
    preset.shakeSpeed = 20.0f;
    preset.shakeAmount = amount;
    preset.shakeDuration = duration;
    // Wobble at full strength from the first frame.
    preset.wobbleX = vyr::MutatingFloat(1.0f, 1.0f);
    preset.wobbleX.value = 1.0f;
    preset.wobbleY = vyr::MutatingFloat(1.0f, 1.0f);
    preset.wobbleY.value = 1.0f;
    return preset;
}

// Members initialise in declaration order: the world must exist before the object, and the object
// before its component. The fixed random seed keeps runs repeatable, and the constructor's step
// lets the component start before a test shakes it.
struct ShakeFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Camera");
    CameraShake& shake = object.AddComponent<CameraShake>();
    const engine::Quaternion start = engine::Quaternion::Euler(10.0f, 20.0f, 0.0f);

    ShakeFixture() {
        engine::Random::InitState(7);
        object.transform().SetLocalRotation(start);
        shake.defaultShake = Preset("default", 10.0f, 1.0f);
        world.Step(0.1f);
    }
    engine::Quaternion Rotation() const { return object.transform().localRotation(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.1f);
        }
    }
};

TEST_F(ShakeFixture, AShakeWobblesForItsDurationAndReturns) {
    shake.Shake();
    EXPECT_TRUE(shake.isRunning);
    EXPECT_FALSE(Rotation() == start);
    EXPECT_LT(shake.severity, 10.0f); // decays from the first step on
    // Nine steps cover 0.9 s of the one-second preset, so it still runs; the tenth ends it and
    // restores the rotation.
    Frames(9);
    EXPECT_TRUE(shake.isRunning);
    Frames(1);
    EXPECT_FALSE(shake.isRunning);
    EXPECT_TRUE(Rotation() == start);
}

TEST_F(ShakeFixture, AShakeOfNoLengthEndsAtOnceAndLeavesTheRotation) {
    // A zero duration finishes within the call itself, so no frame is needed before checking.
    shake.Shake(5.0f, 0.0f);
    EXPECT_FALSE(shake.isRunning);
    EXPECT_TRUE(Rotation() == start);
}

TEST_F(ShakeFixture, ShakingAgainRefreshesTheRunningShake) {
    shake.Shake();
    Frames(5);
    shake.Shake(4.0f, 1.0f);
    EXPECT_TRUE(shake.isRunning);
    // Refreshing only replaces the values and takes no step at once, so severity is exactly 4; a
    // fresh start would already have decayed it. One frame later 1.0 - 0.1 = 0.9 s remain.
    EXPECT_FLOAT_EQ(shake.severity, 4.0f);
    Frames(1);
    EXPECT_NEAR(shake.runShakeDuration, 0.9f, 1e-5f);
    EXPECT_TRUE(shake.orig == start); // not restarted from the wobbled rotation
    Frames(10);                       // 0.1 s steps leave a float crumb of the second

    EXPECT_FALSE(shake.isRunning);
    EXPECT_TRUE(Rotation() == start);
}

TEST_F(ShakeFixture, AnotherPresetRestartsFromTheOriginalRotation) {
    shake.Shake();
    Frames(3);
    // The rotation is already wobbled after three frames. Saving it as the new origin would leave
    // the camera tilted for good, so orig must still equal start.
    shake.Shake(Preset("boss", 20.0f, 0.5f));
    EXPECT_EQ(shake.data.name, "boss");
    EXPECT_TRUE(shake.orig == start);
    // Six steps make 0.6 s, one frame more than the 0.5 s preset needs.
    Frames(6);
    EXPECT_FALSE(shake.isRunning);
    EXPECT_TRUE(Rotation() == start);
}

TEST_F(ShakeFixture, StopShakeEndsAtOnce) {
    shake.Shake();
    Frames(2);
    shake.StopShake();
    EXPECT_FALSE(shake.isRunning);
    EXPECT_TRUE(Rotation() == start);
}

TEST_F(ShakeFixture, AShakeCutOffByDeactivationReturnsAndCanStartAgain) {
    shake.Shake();
    Frames(2);
    // Deactivation must clear the running state and restore the rotation at once; otherwise the
    // next Shake would be taken for a refresh of a shake that no longer advances.
    object.SetActive(false);
    EXPECT_FALSE(shake.isRunning);
    EXPECT_TRUE(Rotation() == start);
    object.SetActive(true);
    shake.Shake();
    EXPECT_TRUE(shake.isRunning);
    EXPECT_TRUE(shake.orig == start);
    EXPECT_FALSE(Rotation() == start);
}

TEST_F(ShakeFixture, APresetOutsideTheArrayIsAnErrorAndNothingShakes) {
    auto& presets = object.AddComponent<vyr::CameraShakeArray>();
    presets.cameraShake = &shake;
    presets.array.push_back(Preset("small", 2.0f, 0.5f));
    vyrtest::LogCapture log;
    // With one preset the only valid index is 0, so 1 is the first index past the end.
    presets.Shake(1);
    EXPECT_FALSE(shake.isRunning);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "outside"));
    presets.Shake(0);
    EXPECT_TRUE(shake.isRunning);
    EXPECT_EQ(shake.data.name, "small");
}

// Defaults also hold inside the nested records: wobbleX takes its range from the text, while the
// absent wobbleY keeps its minimum of -1.
TEST(CameraShakePresetTest, PresetsReadFromSettings) {
    const auto preset = vyr::JsonRecordReader::Read<CameraShake::ShakeData>(vyr::JsonRecordReader::Parse(
        R"({"name": "boss", "shakeAmount": 3, "shakeDuration": 0.5, "smooth": true,
            "wobbleX": {"range": {"min": -0.5, "max": 0.5}}})"));
    EXPECT_EQ(preset.name, "boss");
    EXPECT_FLOAT_EQ(preset.shakeDuration, 0.5f);
    EXPECT_TRUE(preset.smooth);
    EXPECT_FLOAT_EQ(preset.smoothAngleDelta, 5.0f); // missing fields keep their defaults
    EXPECT_FLOAT_EQ(preset.wobbleX.range.min, -0.5f);
    EXPECT_FLOAT_EQ(preset.wobbleY.range.min, -1.0f);
}

} // namespace
