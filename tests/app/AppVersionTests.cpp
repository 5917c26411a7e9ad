/*
 * Pins how a version text becomes numbers and how those numbers turn back into text and into a
 * single integer code, ending with the version the engine's application holds.
 */
#include "app/AppVersion.h"
#include "engine/Application.h"

#include <gtest/gtest.h>

namespace {

TEST(AppVersion, ReadsTheFirstThreeNumbersOfTheVersionText) {
    struct Case {
        const char* text;
        int major, minor, patch;
        const char* printed;
    };
    // A part that is not wholly a number, is empty or overflows an int counts as 0 without
    // shifting the others; spaces around a part and a leading sign are accepted.
    const Case cases[] = {{"1.15", 1, 15, 0, "1.15.0"},    {"1.x.3", 1, 0, 3, "1.0.3"},
                          {"", 0, 0, 0, "0.0.0"},          {"1.14.2", 1, 14, 2, "1.14.2"},
                          {"2.0.1.77", 2, 0, 1, "2.0.1"},  {" 3 . 4 .5", 3, 4, 5, "3.4.5"},
                          {"1..2", 1, 0, 2, "1.0.2"},      {"1.2.3beta", 1, 2, 0, "1.2.0"},
                          {"-1.+2.3", -1, 2, 3, "-1.2.3"}, {"99999999999.1", 0, 1, 0, "0.1.0"}};
    for (const Case& c : cases) {
        const vyr::AppVersion version = vyr::AppVersion::FromVersionString(c.text);
        EXPECT_EQ(version.Major, c.major) << c.text;
        EXPECT_EQ(version.Minor, c.minor) << c.text;
        EXPECT_EQ(version.Patch, c.patch) << c.text;
        EXPECT_EQ(version.Build, 0) << c.text;
        EXPECT_EQ(version.VersionString(), c.printed) << c.text;
    }
}

TEST(AppVersion, BundleCodeWeighsTheParts) {
    vyr::AppVersion version = vyr::AppVersion::FromVersionString("1.14.3");
    version.Build = 2;
    // 1*10000 + 14*100 + 3*10 + 2 = 11432.
    EXPECT_EQ(version.BundleCode(), 11432);
}

TEST(AppVersion, CurrentVersionIsTheApplicationsVersionText) {
    engine::Application::SetVersion("1.13.3");
    EXPECT_EQ(vyr::AppVersion::FromCurrentVersion().ToString(), "1.13.3");
    // The version is process-wide, so it is put back for later tests; EXPECT_EQ does not return,
    // so this runs even after a mismatch.
    engine::Application::Reset();
}

} // namespace
