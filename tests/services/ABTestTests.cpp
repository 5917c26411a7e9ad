/*
 * Checks how running tests, a percentage and a roll between 0 and 1 become a player's cohort, and
 * how the controller keeps that cohort. The plain tests build settings by hand and ask them
 * directly. The fixture tests put a controller into a world and hand it a memory store, so that a
 * cohort can be compared in two places: the controller's field and the saved text. InitializeWith
 * comes first there, because it hands over the store and clears the field.
 */
#include "app/AppTestSupport.h"
#include "services/ABTestController.h"
#include "services/ABTestSettings.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using vyr::CohortType;

// With the default of 100 percent no player falls outside the test, so a caller that wants that
// outcome has to pass a smaller share.
vyr::ABTestSettings Running(std::vector<std::int32_t> tests, int percent = 100) {
    vyr::ABTestSettings settings;
    settings.runningABTests = std::move(tests);
    settings.percentageToTest = vyr::Percentage(percent);
    return settings;
}

TEST(ABTestSettings, TheRollGivesEachRunningTestAndControlOneShare) {
    const vyr::ABTestSettings two = Running({41, 42});
    EXPECT_NEAR(two.CohortChance(), 33.33f, 0.01f);
    struct Case {
        float value;
        CohortType cohort;
    };
    // Two tests and control split 100 percent into three shares of 33.33. A roll of 0.20 lands in
    // the first, 0.50 in the second and 0.90 in the third. The ends 0.0 and 1.0 must still fall
    // into the first and last share.
    for (const Case& c : {Case{0.20f, CohortType::DamageV1}, Case{0.50f, CohortType::GemsLow},
                          Case{0.90f, CohortType::Control}, Case{0.0f, CohortType::DamageV1},
                          Case{1.0f, CohortType::Control}}) {
        EXPECT_EQ(two.CohortFor(true, c.value), c.cohort) << c.value;
    }
    EXPECT_EQ(two.CohortFor(false, 0.2f), CohortType::None) << "a player outside the test";

    const vyr::ABTestSettings none = Running({});
    EXPECT_EQ(none.CohortChance(), 0.0f);
    for (const float value : {0.0f, 0.5f, 1.0f}) {
        EXPECT_EQ(none.CohortFor(true, value), CohortType::Control) << "every tested player without a test";
    }
    const vyr::ABTestSettings nobody = Running({41, 42}, 0);
    // GetCohort takes no roll from the caller, so it is asked repeatedly; a single None could be
    // luck.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(nobody.GetCohort(), CohortType::None) << "0 % tests nobody";
    }
}

TEST(ABTestSettings, TheCheckDropsUnknownNumbersAndRejectsNoneOrNoList) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::int32_t>> tests;
        bool passes;
        std::vector<std::int32_t> kept;
    };
    // The unknown 99 is removed and the check passes, while a 0 fails the check and leaves the
    // list untouched.
    for (const Case& c : {Case{"an unknown number", std::vector<std::int32_t>{41, 99}, true, {41}},
                          Case{"a None entry", std::vector<std::int32_t>{0, 41}, false, {0, 41}},
                          Case{"no list", std::nullopt, false, {}}}) {
        SCOPED_TRACE(c.name);
        vyr::ABTestSettings settings;
        settings.runningABTests = c.tests;
        EXPECT_EQ(settings.SanityCheck(nullptr), c.passes);
        // The case without a list has nothing to compare, and dereferencing the empty optional
        // would be undefined.
        if (c.tests) {
            EXPECT_EQ(*settings.runningABTests, c.kept);
        }
    }
}

TEST(ABTestSettings, CohortListsAndTheDebugOverride) {
    const vyr::ABTestSettings settings = Running({41, 42});
    EXPECT_EQ(settings.GetCohorts(true),
              (std::vector<CohortType>{CohortType::None, CohortType::Control, CohortType::DamageV1,
                                       CohortType::GemsLow}));
    const std::vector<CohortType> every = settings.GetCohorts(false);
    ASSERT_EQ(every.size(), 8u);
    EXPECT_EQ(every.front(), CohortType::None);
    EXPECT_EQ(every.back(), CohortType::RouletteBag_2Levels);

    struct Case {
        vyr::DebugCohort::ForceCohort selection;
        std::int32_t index;
        CohortType cohort;
    };
    using Force = vyr::DebugCohort::ForceCohort;
    // The index counts from zero through the running tests, so 1 picks 42, which is GemsLow. Both
    // 5 and -1 lie outside the two entries and give None instead of reading past the list.
    for (const Case& c :
         {Case{Force::UseIndex, 5, CohortType::None}, Case{Force::UseIndex, 1, CohortType::GemsLow},
          Case{Force::UseIndex, -1, CohortType::None}, Case{Force::Previous, 0, CohortType::None},
          Case{Force::None, 0, CohortType::None}}) {
        vyr::DebugCohort debug;
        debug.cohortSelection = c.selection;
        debug.index = c.index;
        EXPECT_EQ(debug.GetCohort(settings), c.cohort) << static_cast<int>(c.selection) << " " << c.index;
    }
}

struct CohortFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::ABTestController& abtest = app.world.CreateGameObject("AB").AddComponent<vyr::ABTestController>();
    vyrtest::MemoryStore store;
};

TEST_F(CohortFixture, AGameStartClearsTheCohortAndAForcedOneIsSavedUntilThen) {
    // Both the saved text and the field are filled beforehand, so the None results below can only
    // come from the clearing.
    store.SetString(vyr::ABTestController::SAVE_Cohort, "GemsHigh");
    abtest.chosenCohort = CohortType::GemsHigh;
    abtest.InitializeWith(store);
    EXPECT_EQ(abtest.chosenCohort, CohortType::None);
    EXPECT_FALSE(abtest.PlayerIsInACohort());
    EXPECT_EQ(abtest.GetPlayerCohort(), CohortType::None);

    vyrtest::LogCapture log;
    abtest.SetForcedCohort(CohortType::GemsLow);
    EXPECT_EQ(abtest.chosenCohort, CohortType::GemsLow);
    EXPECT_EQ(abtest.GetCohortString(), "GemsLow");
    EXPECT_EQ(abtest.GetPlayerCohort(), CohortType::GemsLow);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[AB] Forcing user as: GemsLow"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[AB] Removing from previous group."));

    // The field still holds GemsLow here, so a None answer shows that GetPlayerCohort goes by the
    // saved text.
    store.SetString(vyr::ABTestController::SAVE_Cohort, "Nonsense");
    EXPECT_EQ(abtest.GetPlayerCohort(), CohortType::None) << "a text that names no cohort";
}

TEST_F(CohortFixture, PlacingAPlayerResumesASavedCohortOrRolls) {
    abtest.InitializeWith(store);
    abtest.InitializeCohort(false);
    EXPECT_EQ(abtest.chosenCohort, CohortType::Control) << "no remote settings: no running test, all tested";
    EXPECT_EQ(abtest.GetCohortString(), "Control");

    // The field holds Control from the first placing; the saved text has to win over it.
    store.SetString(vyr::ABTestController::SAVE_Cohort, "DamageV1");
    abtest.InitializeCohort(false);
    EXPECT_EQ(abtest.chosenCohort, CohortType::DamageV1) << "a release build keeps the saved cohort";
    abtest.InitializeCohort(true);
    EXPECT_EQ(abtest.chosenCohort, CohortType::DamageV1) << "the debug selection Previous resumes it";
}

} // namespace
