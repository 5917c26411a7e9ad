// The vyr program run as a process, as a user runs it: its output, its signals and its exit status.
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

// A running vyr program with its standard output and error on pipes.
class VyrProcess {
public:
    explicit VyrProcess(const std::vector<std::string>& arguments) : VyrProcess(VYR_PROGRAM, arguments) {}
    // Another program (found on the PATH), such as one that runs vyr.
    VyrProcess(const std::string& program, const std::vector<std::string>& arguments) {
        int outPipe[2];
        int errPipe[2];
        if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) {
            throw std::runtime_error("no pipe");
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(outPipe[1], STDOUT_FILENO);
            ::dup2(errPipe[1], STDERR_FILENO);
            ::close(outPipe[0]);
            ::close(errPipe[0]);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            ::execvp(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(outPipe[1]);
        ::close(errPipe[1]);
        out_ = outPipe[0];
        err_ = errPipe[0];
    }
    ~VyrProcess() {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        CloseOutput();
        if (err_ >= 0) {
            ::close(err_);
        }
    }
    VyrProcess(const VyrProcess&) = delete;
    VyrProcess& operator=(const VyrProcess&) = delete;

    pid_t Pid() const { return pid_; }

    // Reads standard output until a line holds `text` (false when the output ends first).
    bool WaitForLine(const std::string& text) {
        while (out_ >= 0) {
            const std::size_t end = out.find('\n', scanned_);
            if (end != std::string::npos) {
                const bool found = out.substr(scanned_, end - scanned_).find(text) != std::string::npos;
                scanned_ = end + 1;
                if (found) {
                    return true;
                }
                continue;
            }
            if (!Pump()) {
                return false;
            }
        }
        return false;
    }

    // The reader goes away, as `head -1` does after its line.
    void CloseOutput() {
        if (out_ >= 0) {
            ::close(out_);
            out_ = -1;
        }
    }

    // Reads what is left and waits for the end; the wait status.
    int Wait() {
        while (Pump()) {
        }
        if (status_ < 0) {
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            status_ = status;
        }
        return status_;
    }

    std::string out;
    std::string err;

private:
    // One read from whichever pipe has something; false when both have ended.
    bool Pump() {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        if (out_ < 0 && err_ < 0) {
            return false;
        }
        if (::poll(fds, 2, 20000) <= 0) {
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            int& fd = i == 0 ? out_ : err_;
            if (n <= 0) {
                ::close(fd);
                fd = -1;
            } else {
                (i == 0 ? out : err).append(buffer, static_cast<std::size_t>(n));
            }
        }
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    int status_ = -1;
    std::size_t scanned_ = 0;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HoldsASaveGame(const std::filesystem::path& folder) {
    return ReadFile(folder / "prefs.txt").find("\ns Poziupw ") != std::string::npos;
}

int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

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

TEST(VyrProgram, AFailedSaveIsReportedAsFailedAndTheExitStatusSaysSo) {
    const vyrtest::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "prefs.txt.tmp" / "blocked");
    VyrProcess vyr({"--data-dir", folder.Path().string(), "--seconds", "15"});
    EXPECT_EQ(ExitCode(vyr.Wait()), 1);
    EXPECT_NE(vyr.out.find("vyr: save failed at game time"), std::string::npos) << vyr.out;
    EXPECT_EQ(vyr.out.find("vyr: saved"), std::string::npos) << vyr.out;
    EXPECT_NE(vyr.err.find("vyr: the last save failed"), std::string::npos) << vyr.err;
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
    const std::vector<std::string> run{"--data-dir", folder.Path().string(), "--seed", "1", "--seconds", "40"};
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
    EXPECT_NE(second.out.find("vyr: save game restored from the backup of " + file.string()), std::string::npos)
        << second.out;
    EXPECT_NE(second.out.find("(launch 3, runs 3, games 3)"), std::string::npos) << "not a new player: " << second.out;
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
