#include "Program.h"

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/MainThreadQueue.h"
#include "platform/SteppedDeviceClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <random>
#include <system_error>
#include <thread>

namespace vyr {

namespace {

// Set by SIGINT, SIGTERM and SIGHUP: the run ends through the quit path (and saves) instead of being killed.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) {
    interrupted = 1;
}

// For the length of the run: the quit signals end it through the quit path, and a closed standard
// output (SIGPIPE, e.g. `vyr | head -1`) only makes the writes fail, it never ends the game.
class SignalGuard {
public:
    SignalGuard() {
        interrupted = 0;
        for (Handler& handler : handlers_) {
            handler.previous = std::signal(handler.signal, handler.signal == SIGPIPE ? SIG_IGN : OnInterrupt);
        }
    }
    ~SignalGuard() {
        for (const Handler& handler : handlers_) {
            std::signal(handler.signal, handler.previous);
        }
    }
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

private:
    struct Handler {
        int signal;
        void (*previous)(int);
    };
    Handler handlers_[4] = {{SIGINT, nullptr}, {SIGTERM, nullptr}, {SIGHUP, nullptr}, {SIGPIPE, nullptr}};
};

} // namespace

int Program::Run(std::ostream& out, std::ostream& err) {
    if (!PrepareDataFolder(err)) {
        return 1;
    }
    engine::Application::SetVersion(VYR_VERSION);
    const std::uint32_t seed = ChooseSeed();
    engine::Random::InitState(seed);
    const int result = RunWorld(seed, out);
    // The stores write into the preferences until their objects are gone with the world.
    const bool saved = engine::PlayerPrefs::Save();
    lock_.reset();
    if (!saved) {
        err << "vyr: the last save failed: the preferences file in "
            << engine::Application::persistentDataPath()
            << " could not be written (the file saved before is kept)\n";
        return result != 0 ? result : 1;
    }
    return result;
}

int Program::RunWorld(std::uint32_t seed, std::ostream& out) {
    engine::World world;
    platform::MainThreadQueue mainThreadQueue;
    mainThreadQueue.AttachTo(world);
    if (setUp_) {
        setUp_(world, mainThreadQueue);
    }
    if (world.Scenes().sceneCountInBuildSettings() > 0) {
        world.Scenes().LoadScene(0);
    }
    WriteStartLine(seed, out);

    const SignalGuard signalGuard;
    const long long frames = FramesToRun();
    const bool realTime = frames < 0 || host_ != nullptr;
    // Headless and of fixed length, the run goes as fast as it can: the device clock follows its frames.
    std::optional<platform::SteppedDeviceClock> steppedClock;
    if (!realTime) {
        steppedClock.emplace();
    }
    // What one frame adds to the game's time: never more than the engine's maximum frame time.
    const double frameAdvance = std::min<double>(options_.frameTime, engine::Time::maximumDeltaTime());
    const auto started = std::chrono::steady_clock::now();
    long long stepped = 0;
    const long long pauseFrame = options_.pauseAfter ? std::max(1LL, FramesFor(options_.pauseAfter)) : -1;
    while ((frames < 0 || stepped < frames) && !engine::Application::isQuitRequested() && interrupted == 0) {
        if (host_ != nullptr && !host_->BeforeFrame(world)) {
            break;
        }
        if (steppedClock) {
            steppedClock->Advance(frameAdvance);
        }
        world.Step(options_.frameTime);
        ++stepped;
        if (host_ != nullptr) {
            host_->AfterFrame(world);
        }
        if (stepped == pauseFrame) {
            // Off to the background and straight back: the pause and resume paths run.
            world.SendApplicationPause(true);
            world.SendApplicationPause(false);
        }
        if (realTime) {
            // Without a fixed length, or in a window, the game runs in real time.
            std::this_thread::sleep_until(started +
                                          std::chrono::duration<double>(stepped * options_.frameTime));
        }
    }
    world.SendApplicationQuit();
    // As the engine does at quit: whatever the game left unsaved in the preferences is written now.
    engine::PlayerPrefs::Save();
    out << "vyr quit after " << stepped << " frames (" << static_cast<double>(stepped) * frameAdvance
        << " s of game time)" << std::endl;
    mainThreadQueue.Detach();
    // A start-up that failed (bad settings, a start-up that never became ready) asked to quit with an error.
    return engine::Application::exitCode();
}

void Program::WriteStartLine(std::uint32_t seed, std::ostream& out) const {
    out << "vyr " << engine::Application::version() << " started: data folder "
        << engine::Application::persistentDataPath() << ", seed " << seed << ", frame time "
        << options_.frameTime << " s";
    if (options_.frameTime > engine::Time::maximumDeltaTime()) {
        out << " (the game advances at most " << engine::Time::maximumDeltaTime()
            << " s per frame, the engine's maximum frame time)";
    }
    out << std::endl;
}

bool Program::PrepareDataFolder(std::ostream& err) {
    std::error_code error;
    // Absolute, so that the folder named in the start line and in messages is unambiguous.
    const std::filesystem::path folder = std::filesystem::absolute(
        options_.dataDir.empty() ? engine::Application::DefaultDataPath() : options_.dataDir, error);
    if (!error) {
        std::filesystem::create_directories(folder, error);
    }
    if (error || !std::filesystem::is_directory(folder, error)) {
        err << "vyr: cannot use data folder '" << (folder.empty() ? options_.dataDir : folder.string())
            << "': " << (error ? error.message() : std::string("not a folder")) << "\n";
        return false;
    }
    std::string lockError;
    lock_ = DataFolderLock::Acquire(folder, lockError);
    if (!lock_) {
        err << "vyr: " << lockError << "\n";
        return false;
    }
    engine::Application::SetPersistentDataPath(folder.lexically_normal().string());
    engine::PlayerPrefs::Open(folder);
    return true;
}

std::uint32_t Program::ChooseSeed() const {
    if (options_.seed) {
        return *options_.seed;
    }
    std::random_device device;
    return device();
}

long long Program::FramesToRun() const {
    return FramesFor(options_.seconds);
}

long long Program::FramesFor(const std::optional<double>& seconds) const {
    if (!seconds) {
        return -1;
    }
    // A small tolerance so that 5 s at 1/60 s is 300 frames, not 301.
    return static_cast<long long>(std::ceil(*seconds / options_.frameTime - 1e-6));
}

} // namespace vyr
