// The vyr program run as a process, as a user runs it: its output, its signals and its exit status.
#include "VyrProcess.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using vyrtest::ExitCode;
using vyrtest::HoldsASaveGame;
using vyrtest::ReadFile;
using vyrtest::VyrProcess;

// An hour of seeded play: the first stage reaches its goal, the automatic player takes the world map to
// the next island, and the waves go on there.
TEST(VyrProgram, AnHourOfSeededPlayGoesOnToTheNextIsland) {
    const vyrtest::TempFolder folder;
    VyrProcess vyr({"--data-dir", folder.Path().string(), "--seed", "1", "--seconds", "3600"});
    EXPECT_EQ(ExitCode(vyr.Wait()), 0) << vyr.err;
    EXPECT_NE(vyr.out.find("world map at game time"), std::string::npos) << vyr.out;
    EXPECT_NE(vyr.out.find("left Stage_1, Island_2 unlocked, chose Stage_2"), std::string::npos);
    EXPECT_NE(vyr.out.find(": Stage_2, invasion "), std::string::npos) << "waves played on Stage_2";
    // Nothing met on the way, the pages it opens included, lacks the scene data the code asks for.
    EXPECT_EQ(vyr.err.find("warning: "), std::string::npos) << vyr.err;
}

// The game's plain diagnostics lines write nothing, so none reaches standard error over a seeded stage that
// passes them all the same (the start-up, kills, cleared waves, beaten bosses and their boxes, a pause and
// its save); the engine's own lines and the forced ones still do.
TEST(VyrProgram, NoPlainDiagnosticsLineReachesStandardErrorOverASeededStage) {
    const char* const plainLines[] = {
        "check Achievements for boss counter: ",
        "Awarding the player ",
        "Dropping boss box ",
        "Achievement box ",
        "[BonusPickup] Tapped bonus pickup ",
        "[LocalizationChange] ",
        "[Location] time: ",
        "[Purchaser] Initialize Purchasing",
        "[Purchaser] OnPurchase",
        "[Purchaser] OnPurchasingInitializion",
        "Localized price: ",
        "[Premium Currency Popup] ",
        "[Tutorial] Already have an active ",
        "[LevelManager] State Transition: ",
        "[StageScript] Boss wave ",
        "[Stage] state is null",
        "[Dynamic Health] ",
        "[Medium Currency] ",
        "[Interaction] Blocking for ",
        "[Interaction] Unblocking interaction",
        "[Interaction] Block timed out",
        "[InfoPopup] ",
        "InfoStack: ",
        "[Offline Earnings] ",
        "[Notifications] Resheduling",
        "[Notifications] OnFreeLootbox",
        "Saving on Pause",
        "Saving on Quit",
        "[VYR][Balance] Using ",
        "[App] mode ",
        "[App] name ",
        "state is null, cannot save",
        "Could not load active tower",
        "Tracking one Unplaced Tower",
        "AddAttacher called twice",
        "Card ID too high",
    };
    const vyrtest::TempFolder folder;
    VyrProcess vyr(
        {"--data-dir", folder.Path().string(), "--seed", "7", "--seconds", "600", "--pause-after", "300"});
    EXPECT_EQ(ExitCode(vyr.Wait()), 0) << vyr.err;
    EXPECT_NE(vyr.out.find(", boss, 1 boss of "), std::string::npos) << vyr.out;
    EXPECT_NE(vyr.out.find("invasion 3,"), std::string::npos) << "bosses were beaten: " << vyr.out;
    for (const char* line : plainLines) {
        EXPECT_EQ(vyr.err.find(line), std::string::npos) << line << " in\n" << vyr.err;
    }
    EXPECT_NE(vyr.err.find("[VYR]: IronSourceCallbacks started"), std::string::npos) << "forced lines do";
}

TEST(VyrProgram, SighupQuitsThroughTheQuitPathAndSaves) {
    const vyrtest::TempFolder folder;
    VyrProcess vyr({"--data-dir", folder.Path().string(), "--seed", "1"}); // in real time, until stopped
    ASSERT_TRUE(vyr.WaitForLine("start-up done")) << vyr.out << vyr.err;
    ::kill(vyr.Pid(), SIGHUP);
    EXPECT_EQ(ExitCode(vyr.Wait()), 0) << vyr.err;
    EXPECT_NE(vyr.out.find("vyr: quit at game time"), std::string::npos) << vyr.out;
    EXPECT_TRUE(HoldsASaveGame(folder.Path()));
    EXPECT_EQ(vyr.err.find("game unpaused"), std::string::npos) << "nothing was paused";
}

TEST(VyrProgram, AClosedOutputNeverEndsTheGame) {
    const vyrtest::TempFolder folder;
    // The pause after start-up prints its lines into the closed pipe, then saves.
    VyrProcess vyr({"--data-dir", folder.Path().string(), "--pause-after", "4"});
    ASSERT_TRUE(vyr.WaitForLine("started"));
    vyr.CloseOutput(); // `vyr | head -1`
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!HoldsASaveGame(folder.Path()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(HoldsASaveGame(folder.Path()));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(vyr.Pid(), SIGTERM);
    EXPECT_EQ(ExitCode(vyr.Wait()), 0) << "not ended by SIGPIPE; " << vyr.err;
}

// What stands in a write's way is moved aside; a preferences file that can be neither replaced nor moved
// (immutable) is what makes every save fail.
TEST(VyrProgram, AFailedSaveIsReportedAsFailedAndTheExitStatusSaysSo) {
    const vyrtest::TempFolder folder;
    const std::filesystem::path prefs = folder.Path() / "prefs.txt";
    std::ofstream(prefs) << "vyr-prefs 1\nend 0\n";
    if (std::system(("chattr +i '" + prefs.string() + "' 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "files cannot be made immutable here (chattr): no write can be made to fail as root";
    }
    VyrProcess vyr({"--data-dir", folder.Path().string(), "--seconds", "15"});
    const int code = ExitCode(vyr.Wait());
    std::system(("chattr -i '" + prefs.string() + "'").c_str());
    EXPECT_EQ(code, 1);
    EXPECT_NE(vyr.out.find("vyr: save failed at game time"), std::string::npos) << vyr.out;
    EXPECT_EQ(vyr.out.find("vyr: saved"), std::string::npos) << vyr.out;
    EXPECT_NE(vyr.err.find("vyr: the last save failed"), std::string::npos) << vyr.err;
}

// Whether the program (not the test's forked copy before the exec) has its own handler for the signal
// yet (its "SigCgt" mask), as it does from its first instruction on; while it is still being loaded
// nothing can catch it.
bool Catches(pid_t pid, int signal) {
    std::error_code error;
    if (std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error) !=
        std::filesystem::path(VYR_PROGRAM)) {
        return false;
    }
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1U) != 0;
        }
    }
    return false;
}

// A quit signal at any moment of the start-up ends the run cleanly: exit 0 and a line saying so.
TEST(VyrProgram, AQuitSignalDuringStartUpEndsTheRunCleanly) {
    for (const int delay : {0, 20, 100, 400}) {
        SCOPED_TRACE(std::to_string(delay) + " ms after main began");
        const vyrtest::TempFolder folder;
        VyrProcess vyr({"--data-dir", folder.Path().string(), "--seed", "1"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Catches(vyr.Pid(), SIGTERM) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        ::kill(vyr.Pid(), SIGTERM);
        EXPECT_EQ(ExitCode(vyr.Wait()), 0) << vyr.err;
        EXPECT_NE(vyr.out.find("vyr: SIGTERM received after "), std::string::npos) << vyr.out << vyr.err;
    }
}

TEST(VyrProgram, ASecondProgramOnTheSameDataFolderSaysSoAndExits) {
    const vyrtest::TempFolder folder;
    VyrProcess first({"--data-dir", folder.Path().string()});
    ASSERT_TRUE(first.WaitForLine("start-up done"));
    VyrProcess second({"--data-dir", folder.Path().string(), "--seconds", "5"});
    EXPECT_EQ(ExitCode(second.Wait()), 1);
    EXPECT_NE(
        second.err.find("is in use by another vyr program (process " + std::to_string(first.Pid()) + ")"),
        std::string::npos)
        << second.err;
    EXPECT_TRUE(second.out.empty()) << second.out;
    ::kill(first.Pid(), SIGINT);
    EXPECT_EQ(ExitCode(first.Wait()), 0) << first.err;

    VyrProcess third({"--data-dir", folder.Path().string(), "--seconds", "5"});
    EXPECT_EQ(ExitCode(third.Wait()), 0) << third.err;
    EXPECT_NE(third.out.find("(launch 2,"), std::string::npos) << third.out;
}

// One letter of the save-game line changed between two runs: the second run plays on from the backup
// generation and says so, and the next run reads its own save again.
TEST(VyrProgram, ASaveGameLineDamagedBetweenRunsIsRestoredFromTheBackupAndSaidSo) {
    const vyrtest::TempFolder folder;
    const std::vector<std::string> run{"--data-dir", folder.Path().string(), "--seed", "1", "--seconds",
                                       "40"};
    for (int i = 0; i < 2; ++i) {
        VyrProcess first(run);
        ASSERT_EQ(ExitCode(first.Wait()), 0) << first.err;
    }
    const std::filesystem::path file = folder.Path() / "prefs.txt";
    std::string text = ReadFile(file);
    const std::size_t start = text.find("\ns Poziupw ") + 11;
    const std::size_t middle = start + (text.find('\n', start) - start) / 2;
    text[middle] = text[middle] == 'A' ? 'B' : 'A';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    VyrProcess second(run);
    ASSERT_EQ(ExitCode(second.Wait()), 0) << second.err;
    EXPECT_NE(second.out.find("vyr: save game restored from the backup of " + file.string()),
              std::string::npos)
        << second.out;
    EXPECT_NE(second.out.find("(launch 3, runs 3, games 3)"), std::string::npos)
        << "not a new player: " << second.out;
    VyrProcess third(run);
    ASSERT_EQ(ExitCode(third.Wait()), 0) << third.err;
    EXPECT_EQ(third.out.find("restored from the backup"), std::string::npos) << third.out;
    EXPECT_NE(third.out.find("(launch 4, runs 4, games 4)"), std::string::npos) << third.out;
}

// `cmake --install` into a fresh prefix gives bin/vyr and its content in share/vyr; the installed copy
// plays with the source tree it was built from out of reach (a private mount hides it).
TEST(VyrProgram, AnInstalledCopyPlaysWithoutTheSourceTree) {
    const vyrtest::TempFolder prefix;
    const std::string install = std::string("\"") + VYR_CMAKE + "\" --install \"" + VYR_BUILD_DIR +
                                "\" --prefix \"" + prefix.Path().string() + "\" >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    const std::filesystem::path program = prefix.Path() / "bin" / "vyr";
    ASSERT_TRUE(std::filesystem::is_regular_file(program));
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix.Path() / "share/vyr/scenes/MainGame.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix.Path() / "share/vyr/settings/GameSettings.json"));
    {
        VyrProcess version(program.string(), {"--version"});
        EXPECT_EQ(ExitCode(version.Wait()), 0);
        EXPECT_EQ(version.out, "vyr " VYR_VERSION "\n");
    }
    if (std::system("unshare --user --map-root-user --mount true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no private mounts here (unshare): the source tree cannot be hidden";
    }
    const vyrtest::TempFolder data;
    const std::string run = "mount -t tmpfs none \"" + std::string(VYR_SOURCE_DIR) + "\" && exec \"" +
                            program.string() + "\" --data-dir \"" + data.Path().string() +
                            "\" --seed 1 --seconds 5";
    VyrProcess vyr("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", run});
    EXPECT_EQ(ExitCode(vyr.Wait()), 0) << vyr.err;
    EXPECT_NE(vyr.out.find("vyr: start-up done"), std::string::npos) << vyr.out << vyr.err;
    EXPECT_NE(vyr.out.find("save written to " + (data.Path() / "prefs.txt").string()), std::string::npos)
        << vyr.out;
    EXPECT_TRUE(HoldsASaveGame(data.Path()));
}

} // namespace
