/*
 * Checks what Application keeps for the whole process: the default data folder, recorded quits and
 * opened links, the exit code and the values a program sets. The folder depends on two environment
 * variables, which are replaced row by row. The rest is static state that outlives a test, so the
 * tests that touch it call Reset before they look and again at the end.
 */
#include "engine/Application.h"
#include "support/ScopedEnv.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

using engine::Application;
using vyrtest::ScopedEnv;

TEST(Application, DefaultDataFolderFollowsTheUsersDataHome) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/ann", "/data/vyr"},
        {nullptr, "/home/ann", "/home/ann/.local/share/vyr"},
        {"relative/path", "/home/ann", "/home/ann/.local/share/vyr"}, // a relative data home is ignored
        {nullptr, nullptr, "vyr-data"},
    };
    for (const Case& c : cases) {
        // Both guards live for one pass of the loop, so no row sees the variables of the row
        // before it. With "relative/path" the result falls back to HOME, and with neither variable
        // it is the relative folder "vyr-data".
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Application::DefaultDataPath(), c.expected) << (c.dataHome ? c.dataHome : "-");
    }
}

TEST(Application, QuitAndOpenUrlAreOnlyRecorded) {
    Application::Reset();
    EXPECT_FALSE(Application::isQuitRequested());
    Application::OpenURL("https://example.org/a");
    Application::OpenURL("market://details?id=x");
    // Quit returns to its caller here, so the checks after it can run.
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(Application::openedURLs(),
              (std::vector<std::string>{"https://example.org/a", "market://details?id=x"}));
    Application::Reset();
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_TRUE(Application::openedURLs().empty());
}

TEST(Application, AnErrorQuitKeepsItsExitCode) {
    Application::Reset();
    EXPECT_EQ(Application::exitCode(), 0);
    Application::Quit();
    EXPECT_EQ(Application::exitCode(), 0);
    Application::Quit(1);
    Application::Quit(); // a plain quit after the error does not hide it
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(Application::exitCode(), 1);
    Application::Reset();
    EXPECT_EQ(Application::exitCode(), 0);
}

TEST(Application, SettingsKeepWhatTheProgramSets) {
    Application::Reset();
    EXPECT_EQ(Application::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    Application::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    Application::SetPersistentDataPath("/tmp/vyr-test");
    Application::SetVersion("1.15.0");
    Application::SetSystemLanguage("German");
    // Compared with the bare number, so this also pins the value behind NeverSleep.
    EXPECT_EQ(Application::sleepTimeout(), -1);
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/vyr-test");
    EXPECT_EQ(Application::version(), "1.15.0");
    EXPECT_EQ(Application::systemLanguage(), "German");
    Application::Reset();
}

} // namespace
