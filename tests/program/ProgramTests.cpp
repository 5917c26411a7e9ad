/*
 * Runs the program object inside the test process, with small worlds set up by the tests in place
 * of the game, and checks its exit code, its two output streams and what it leaves in the data
 * folder. A test fills in the options, hands over a set-up function that registers a scene or
 * listeners, and calls Run, which plays frames until the time is up or something asks to quit. The
 * application state, preferences, clock and signal handling are shared by the whole process, so
 * most tests reset the application before and after a run.
 */
#include "DataFolderLock.h"
#include "Program.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/DeviceClock.h"
#include "platform/MainThreadQueue.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

// Writes down the frame count at the moment the quit callback comes, which shows both that the
// quit path ran and when. It keeps only a reference, so the vector has to outlive the component.
class QuitWatcher : public engine::MonoBehaviour {
public:
    explicit QuitWatcher(std::vector<std::string>& trace) : trace_(trace) {}

protected:
    void OnApplicationQuit() override {
        trace_.push_back("quit at frame " + std::to_string(engine::Time::frameCount()));
    }

private:
    std::vector<std::string>& trace_;
};

// Reads the device clock in every frame.
class ClockWatcher : public engine::MonoBehaviour {
public:
    explicit ClockWatcher(std::vector<std::int64_t>& readings) : readings_(readings) {}

protected:
    // One reading is added per update, so the difference between neighbours is what a single frame
    // added to the clock.
    void Update() override { readings_.push_back(platform::DeviceClock::Instance().UtcNowMilliseconds()); }

private:
    std::vector<std::int64_t>& readings_;
};

// Only builds the path and creates nothing; the caller removes the folder at the end. The process
// number keeps test programs running at the same time out of each other's folders.
std::filesystem::path TempFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("vyr-program-test-" + name + "-" + std::to_string(::getpid()));
}

TEST(Program, RunsTheGivenGameSecondsThenQuitsThroughTheQuitPath) {
    engine::Application::Reset();
    const std::filesystem::path folder = TempFolder("run");
    vyr::ProgramOptions options;
    // Neither the folder nor "data" inside it has been made by the test, so the program has to
    // create both levels.
    options.dataDir = (folder / "data").string();
    options.seconds = 1.0;
    options.frameTime = 0.1f;
    options.seed = 7;
    std::vector<std::string> trace;
    vyr::Program program(options);
    program.SetWorldSetUp([&](engine::World& world, platform::MainThreadQueue&) {
        world.Scenes().RegisterScene(0, "Boot", [&](engine::World&) {
            engine::GameObject::Create("Watcher").AddComponent<QuitWatcher>(trace);
        });
    });
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(program.Run(out, err), 0);
    // 1.0 s at 0.1 s per frame is 10 frames, and the callback must come once only: a second quit
    // would add a second entry and fail the comparison.
    EXPECT_EQ(trace, (std::vector<std::string>{"quit at frame 10"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));
    EXPECT_EQ(engine::Application::persistentDataPath(), (folder / "data").string());
    const std::string text = out.str();
    EXPECT_NE(text.find("started: data folder " + (folder / "data").string() + ", seed 7"),
              std::string::npos);
    EXPECT_NE(text.find("vyr quit after 10 frames (1 s of game time)"), std::string::npos) << text;
    EXPECT_TRUE(err.str().empty());

    // A fresh generator with the same seed must give the same next number. That shows the seed
    // reached the shared generator, and it holds only as long as nothing in the run draws from it:
    // a single draw would put the two out of step.
    engine::RandomGenerator expected(7);
    EXPECT_EQ(engine::Random::Shared().NextUInt(), expected.NextUInt());
    std::filesystem::remove_all(folder);
    engine::Application::Reset();
}

// A headless run of fixed length goes as fast as it can: the device clock (block time-outs, box timers)
// must advance by the game time each frame adds, never by the wall, whatever the machine's speed; and
// the program leaves the system clock in place when it is done.
TEST(Program, AHeadlessRunMovesTheDeviceClockByTheFramesGameTime) {
    engine::Application::Reset();
    const std::filesystem::path folder = TempFolder("clock");
    vyr::ProgramOptions options;
    options.dataDir = (folder / "data").string();
    // The frame count comes from the requested frame time, not from the capped one: 100 / 0.5 =
    // 200 frames. The game itself moves on by only about 200 × 0.333 = 66.7 s.
    options.seconds = 100.0;
    options.frameTime = 0.5f; // above the engine's maximum: each frame adds that maximum only
    std::vector<std::int64_t> readings;
    vyr::Program program(options);
    program.SetWorldSetUp([&](engine::World& world, platform::MainThreadQueue&) {
        world.Scenes().RegisterScene(0, "Boot", [&](engine::World&) {
            engine::GameObject::Create("Watcher").AddComponent<ClockWatcher>(readings);
        });
    });
    std::ostringstream out;
    std::ostringstream err;
    const auto wallBefore = std::chrono::steady_clock::now();
    ASSERT_EQ(program.Run(out, err), 0) << err.str();
    const auto wall = std::chrono::steady_clock::now() - wallBefore;
    // Without this check an empty or very short list would pass, since the loop below would have
    // little or nothing to compare.
    ASSERT_GE(readings.size(), 190u); // 200 frames, the first loads the scene
    // The maximum of a third of a second rounds to 333 ms, while the clock gives whole
    // milliseconds, so a true step may show as 333 or 334. The tolerance of 1 ms below allows for
    // that.
    const auto step = static_cast<std::int64_t>(std::llround(engine::Time::maximumDeltaTime() * 1000.0));
    for (std::size_t i = 1; i < readings.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(readings[i] - readings[i - 1]), static_cast<double>(step), 1.0) << i;
    }
    // A run paced by its game time would need about 66.7 s, and one paced by the requested frame
    // time 100 s, so both would go over this bound.
    EXPECT_LT(wall, std::chrono::seconds(60)) << "the run is not held to the wall";
    const std::int64_t system = platform::DeviceClock::Instance().UtcNowMilliseconds();
    const std::int64_t wallNow = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
    EXPECT_NEAR(static_cast<double>(system), static_cast<double>(wallNow), 5000.0)
        << "after the run the device clock reads the system's time again";
    std::filesystem::remove_all(folder);
    engine::Application::Reset();
}

TEST(Program, AQuitRequestFromTheGameEndsTheRunEarly) {
    engine::Application::Reset();
    const std::filesystem::path folder = TempFolder("quit");
    vyr::ProgramOptions options;
    options.dataDir = folder.string();
    options.seconds = 100.0;
    options.frameTime = 0.1f;
    vyr::Program program(options);
    program.SetWorldSetUp([](engine::World& world, platform::MainThreadQueue& queue) {
        // Posted during set-up, before a frame has run, so the language changes only if the run
        // itself works through the queue.
        queue.Post([] { engine::Application::SetSystemLanguage("French"); });
        world.onInput.AddListener([] {
            if (engine::Time::frameCount() == 3) {
                engine::Application::Quit();
            }
        });
    });
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(program.Run(out, err), 0);
    EXPECT_NE(out.str().find("vyr quit after 3 frames"), std::string::npos) << out.str();
    EXPECT_EQ(engine::Application::systemLanguage(), "French"); // the queue is drained by the frames
    std::filesystem::remove_all(folder);
    engine::Application::Reset();
}

TEST(Program, AGameThatQuitsWithAnErrorEndsWithItsExitCode) {
    engine::Application::Reset();
    const std::filesystem::path folder = TempFolder("error");
    vyr::ProgramOptions options;
    options.dataDir = folder.string();
    options.seconds = 100.0;
    options.frameTime = 0.1f;
    vyr::Program program(options);
    program.SetWorldSetUp([](engine::World& world, platform::MainThreadQueue&) {
        // The quit comes while the first scene is loading, the earliest point at which game code
        // runs here. The code passed to Quit must become the result of Run.
        world.Scenes().RegisterScene(0, "Boot", [](engine::World&) { engine::Application::Quit(1); });
    });
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(program.Run(out, err), 1);
    EXPECT_NE(out.str().find("vyr quit after"), std::string::npos) << "the quit path still runs";
    std::filesystem::remove_all(folder);
    engine::Application::Reset();
}

TEST(Program, ADataFolderThatCannotBeMadeIsAClearError) {
    const std::filesystem::path folder = TempFolder("blocked");
    std::filesystem::create_directories(folder);
    // A regular file stands where a parent folder is needed, so creating "data" below it fails
    // even for root, which a folder without write permission would not ensure.
    std::ofstream(folder / "file") << "not a folder";
    vyr::ProgramOptions options;
    options.dataDir = (folder / "file" / "data").string();
    options.seconds = 0.0;
    vyr::Program program(options);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(program.Run(out, err), 1);
    EXPECT_NE(err.str().find("cannot use data folder"), std::string::npos);
    // Not even the start line may appear, because the folder is checked before the run is
    // announced.
    EXPECT_TRUE(out.str().empty());
    std::filesystem::remove_all(folder);
}

// Records a preference at quit, as the game's stores do, so that the last save has something to write.
class QuitSaver : public engine::MonoBehaviour {
protected:
    // The signal test reads this key back from the folder after the run, as proof that the value
    // set at quit was also saved.
    void OnApplicationQuit() override { engine::PlayerPrefs::SetInt("quit", 1); }
};

// Holds what a run left behind as plain values, so it can be checked after the program and its
// streams are gone. The initial code of -1 differs from the 0 and 1 that the tests expect.
struct ProgramRun {
    int code = -1;
    std::string out;
    std::string err;
};

// Does one complete run with a Boot scene that holds a QuitSaver, then lets a test add its own
// listeners through setUp. Closing the preferences and resetting the application at the end lets a
// test reopen the same folder or start another run on it without state carried over from this one.
ProgramRun RunProgram(vyr::ProgramOptions options, const std::function<void(engine::World&)>& setUp = {}) {
    engine::Application::Reset();
    vyr::Program program(std::move(options));
    program.SetWorldSetUp([&](engine::World& world, platform::MainThreadQueue&) {
        world.Scenes().RegisterScene(
            0, "Boot", [](engine::World&) { engine::GameObject::Create("Saver").AddComponent<QuitSaver>(); });
        // Calling an empty std::function throws, and callers that need no extra set-up leave it
        // empty.
        if (setUp) {
            setUp(world);
        }
    });
    std::ostringstream out;
    std::ostringstream err;
    ProgramRun run;
    run.code = program.Run(out, err);
    run.out = out.str();
    run.err = err.str();
    engine::PlayerPrefs::Close();
    engine::Application::Reset();
    return run;
}

// With the fixed frame time of 0.1 s, the 0.5 s used by many tests is 5 frames and 1.0 s is 10.
vyr::ProgramOptions Options(const std::filesystem::path& folder, double seconds) {
    vyr::ProgramOptions options;
    options.dataDir = folder.string();
    options.seconds = seconds;
    options.frameTime = 0.1f;
    options.seed = 1;
    return options;
}

TEST(Program, QuitSignalsEndTheRunThroughTheQuitPathAndAClosedOutputDoesNot) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const vyrtest::TempFolder folder;
        const ProgramRun run = RunProgram(Options(folder.Path(), 100.0), [signal](engine::World& world) {
            world.onInput.AddListener([signal] {
                if (engine::Time::frameCount() == 3) {
                    // The signal goes to the test process itself, and its handler has run by the
                    // time raise returns. It works only because Run has installed its own handling
                    // by then; with the default action the whole test program would end here.
                    std::raise(signal);
                }
            });
        });
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_NE(run.out.find("vyr quit after 3 frames"), std::string::npos) << run.out;
        // The helper has closed the preferences, so this reads them anew from the folder and not
        // from what the run kept in memory.
        engine::PlayerPrefs::Open(folder.Path());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("quit"), 1) << "the quit path saved";
    }

    const vyrtest::TempFolder folder;
    // Here the run must not end early: it has to reach all 10 frames of its 1 s although a write
    // in frame 3 hits a closed pipe.
    const ProgramRun run = RunProgram(Options(folder.Path(), 1.0), [](engine::World& world) {
        world.onInput.AddListener([] {
            if (engine::Time::frameCount() == 3) {
                int ends[2];
                ASSERT_EQ(::pipe(ends), 0);
                ::close(ends[0]); // the reader went away, as `vyr | head -1` does
                // Under the default action SIGPIPE would end the process at this write. Getting -1
                // and EPIPE back shows that the signal is kept from doing so while the program
                // runs.
                EXPECT_EQ(::write(ends[1], "x", 1), -1);
                EXPECT_EQ(errno, EPIPE);
                ::close(ends[1]);
            }
        });
    });
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("vyr quit after 10 frames"), std::string::npos) << run.out;
}

TEST(Program, AFailedLastSaveIsReportedAndTheExitCodeSaysSo) {
    const vyrtest::TempFolder folder;
    // The preferences file can be neither replaced nor moved aside.
    const std::filesystem::path prefs = folder.Path() / "prefs.txt";
    // The file has to exist before it can be made immutable. Setting that flag needs both the
    // privilege and a file system that supports it, so the test is skipped where chattr fails.
    std::ofstream(prefs) << "vyr-prefs 1\nend 0\n";
    if (std::system(("chattr +i '" + prefs.string() + "' 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "files cannot be made immutable here (chattr)";
    }
    vyrtest::LogCapture log;
    const ProgramRun run = RunProgram(Options(folder.Path(), 0.5));
    // The flag comes off straight after the run, since the second run below has to replace the
    // same file.
    std::system(("chattr -i '" + prefs.string() + "'").c_str());
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("vyr: the last save failed"), std::string::npos) << run.err;
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Preferences not saved"));

    // The same folder works again once the file can be written: the earlier failure leaves neither
    // a lock nor an error behind.
    const ProgramRun again = RunProgram(Options(folder.Path(), 0.5));
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_TRUE(again.err.empty());
}

// What stood in the way of the write (a folder named like its temporary file) is moved aside.
TEST(Program, AFolderInTheWayOfTheSaveIsMovedAsideAndTheSaveGoesOn) {
    const vyrtest::TempFolder folder;
    // The folder is not empty, so it cannot simply be removed or replaced by a file of that name.
    // The inner "blocked" must turn up again under the new name, which shows that the content was
    // moved and not deleted.
    std::filesystem::create_directories(folder.Path() / "prefs.txt.tmp" / "blocked");
    vyrtest::LogCapture log;
    const ProgramRun run = RunProgram(Options(folder.Path(), 0.5));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "prefs.txt.tmp.aside-1" / "blocked"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "prefs.txt"));
}

TEST(Program, ASecondProgramOnTheSameDataFolderIsTurnedAway) {
    const vyrtest::TempFolder folder;
    std::string error;
    // Both holders live in this one process, so the lock must also refuse a second holder there,
    // and the process number in the message is the test's own.
    std::optional<vyr::DataFolderLock> first = vyr::DataFolderLock::Acquire(folder.Path(), error);
    ASSERT_TRUE(first) << error;
    const ProgramRun second = RunProgram(Options(folder.Path(), 0.5));
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(
        second.err.find("is in use by another vyr program (process " + std::to_string(::getpid()) + ")"),
        std::string::npos)
        << second.err;
    EXPECT_TRUE(second.out.empty()) << "nothing ran";
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.txt"));
    // Destroying the lock object frees the folder, and the next run can then take it.
    first.reset();
    EXPECT_EQ(RunProgram(Options(folder.Path(), 0.5)).code, 0);
}

TEST(Program, ARelativeDataFolderIsTheCallersAndIsShownInFull) {
    const vyrtest::TempFolder folder;
    const std::filesystem::path caller = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back right after the run,
    // before the checks and before later tests.
    std::filesystem::current_path(folder.Path());
    const ProgramRun run = RunProgram(Options("saves/../data", 0.5));
    std::filesystem::current_path(caller);
    EXPECT_EQ(run.code, 0) << run.err;
    // The temporary path may contain symbolic links, while the current directory is reported with
    // them resolved, so the expected path is made canonical first. It also has no "saves/.." left
    // in it, as the shown path must not.
    const std::filesystem::path data = std::filesystem::canonical(folder.Path()) / "data";
    EXPECT_NE(run.out.find("started: data folder " + data.string() + ","), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.txt"));
}

TEST(Program, AFrameTimeAboveTheEnginesMaximumIsNamedInTheStartLine) {
    const vyrtest::TempFolder folder;
    vyr::ProgramOptions options = Options(folder.Path(), 2.0);
    options.frameTime = 1.0f;
    const ProgramRun run = RunProgram(options);
    EXPECT_NE(run.out.find("frame time 1 s (the game advances at most 0.333333 s per frame, the engine's "
                           "maximum frame time)"),
              std::string::npos)
        << run.out;
    // 2 s at the requested 1 s per frame gives 2 frames, and each adds only a third of a second: 2
    // × 0.333333 = 0.666667 s.
    EXPECT_NE(run.out.find("vyr quit after 2 frames (0.666667 s of game time)"), std::string::npos)
        << run.out;

    // At 0.1 s per frame the maximum plays no part, so the start line must not mention it.
    const ProgramRun within = RunProgram(Options(folder.Path(), 1.0));
    EXPECT_EQ(within.out.find("at most"), std::string::npos) << within.out;
}

} // namespace
