// A seeded stretch of every shipped stage, watched on the engine's log: scene data that the code does not
// match (an animator without the parameter the code sets, a state it lacks) shows there as a warning.
#include "app/SeededPlay.h"
#include "battle/StageScript.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t seed = 60;
// Four minutes of game time: the first waves with their buys, merges, kills and bags; ten with the tutorial,
// whose steps hold the waves back.
constexpr int framesToPlay = 2400;
constexpr int tutorialFrames = 6000;

std::vector<std::string> ShippedStages() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VYR_CONTENT_DIR) / "stages")) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class EveryStage : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryStage, ASeededStretchWritesNoSceneDataWarning) {
    engine::Random::InitState(seed);
    const vyrtest::LogCapture log;
    vyrtest::SeededPlay play(std::nullopt, false, GetParam());
    ASSERT_EQ(play.Stage().StageName(), GetParam()) << "the stage was played";
    play.PlayFrames(framesToPlay);
    EXPECT_GE(play.WavesEnded(), 1) << "waves were played";
    EXPECT_EQ(log.Texts(engine::LogType::Warning), std::vector<std::string>{});
}

// A new player on the first stage, led by the tutorial's steps and pages.
TEST(SeededStage, TheFirstStagesTutorialWritesNoSceneDataWarning) {
    engine::Random::InitState(seed);
    const vyrtest::LogCapture log;
    vyrtest::SeededPlay play(std::nullopt, false, "Stage_1", false);
    play.PlayFrames(tutorialFrames);
    EXPECT_GE(play.WavesEnded(), 1) << "waves were played";
    EXPECT_EQ(log.Texts(engine::LogType::Warning), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryStage, ::testing::ValuesIn(ShippedStages()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
                             return name;
                         });

} // namespace
