/*
 * Checks that opening a window without a display fails with a reason, that the window option is a
 * plain switch, and that a frame host can watch and end a run. The run tests hand the program a
 * counting host: its BeforeFrame answer decides whether another frame goes ahead, and its two
 * counters show afterwards how many did.
 */
#include "Program.h"
#include "ProgramOptions.h"
#include "WindowHost.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "support/ScopedEnv.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

TEST(WindowHost, WithoutADisplayThereIsNoWindowAndTheReasonIsSaid) {
    const vyrtest::ScopedEnv display("DISPLAY", nullptr);
    const vyrtest::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    // SDL can be told through this variable to use a driver that needs no display, which would let
    // Open succeed.
    const vyrtest::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_EQ(vyr::WindowHost::Open({}, error), nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

TEST(WindowHost, TheWindowOptionTakesNoValue) {
    EXPECT_TRUE(vyr::ProgramOptions::Parse({"--window", "--seconds", "2"}).options.window);
    EXPECT_FALSE(vyr::ProgramOptions::Parse({}).options.window);
    EXPECT_EQ(vyr::ProgramOptions::Parse({"--window=yes"}).error, "--window takes no value");
}

// Counts the frames it is asked about; closes after a number of them.
class CountingHost : public vyr::Program::FrameHost {
public:
    explicit CountingHost(int closeAfter) : closeAfter_(closeAfter) {}
    // The refusing call is counted too: with closeAfter 2 the answers are true, true, false, and
    // before ends at 3.
    bool BeforeFrame(engine::World&) override { return before++ < closeAfter_; }
    void AfterFrame(engine::World&) override { ++after; }
    int before = 0;
    int after = 0;

private:
    int closeAfter_;
};

TEST(WindowHost, AHostedRunGoesInRealTimeAndEndsWhenTheWindowCloses) {
    engine::Application::Reset();
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vyr-window-host-test-" + std::to_string(::getpid()));
    vyr::ProgramOptions options;
    options.dataDir = folder.string();
    options.seconds = 0.2;
    options.frameTime = 0.05f;
    std::ostringstream out;
    std::ostringstream err;
    {
        // The limit of 100 is far beyond the 0.2 / 0.05 = 4 frames, so the time limit ends this
        // run.
        CountingHost host(100);
        vyr::Program program(options);
        program.SetFrameHost(&host);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(program.Run(out, err), 0);
        // Four frames take 200 ms; the bound leaves 10 ms of slack for rounding.
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(190))
            << "four frames of 0.05 s in real time";
        EXPECT_EQ(host.before, 4);
        EXPECT_EQ(host.after, 4) << "every frame is drawn";
    }
    {
        // With no time limit left, the host's third answer ends the run, after two frames.
        options.seconds.reset();
        CountingHost host(2);
        vyr::Program program(options);
        program.SetFrameHost(&host);
        EXPECT_EQ(program.Run(out, err), 0);
        EXPECT_EQ(host.after, 2) << "closing the window quits";
        EXPECT_NE(out.str().find("vyr quit after 2 frames"), std::string::npos) << out.str();
    }
    std::filesystem::remove_all(folder);
    engine::Application::Reset();
}

} // namespace
