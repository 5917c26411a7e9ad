#include "Program.h"

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/MainThreadQueue.h"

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

// Set by SIGINT / SIGTERM: the run ends through the quit path instead of being killed.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) {
    interrupted = 1;
}

class InterruptGuard {
public:
    InterruptGuard() {
        interrupted = 0;
        previousInt_ = std::signal(SIGINT, OnInterrupt);
        previousTerm_ = std::signal(SIGTERM, OnInterrupt);
    }
    ~InterruptGuard() {
        std::signal(SIGINT, previousInt_);
        std::signal(SIGTERM, previousTerm_);
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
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
    engine::PlayerPrefs::Save();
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
    out << "vyr " << engine::Application::version() << " started: data folder "
        << engine::Application::persistentDataPath() << ", seed " << seed << ", frame time "
        << options_.frameTime << " s" << std::endl;

    const InterruptGuard interruptGuard;
    const long long frames = FramesToRun();
    const auto started = std::chrono::steady_clock::now();
    long long stepped = 0;
    const long long pauseFrame = options_.pauseAfter ? std::max(1LL, FramesFor(options_.pauseAfter)) : -1;
    while ((frames < 0 || stepped < frames) && !engine::Application::isQuitRequested() && interrupted == 0) {
        world.Step(options_.frameTime);
        ++stepped;
        if (stepped == pauseFrame) {
            // Off to the background and straight back: the pause and resume paths run.
            world.SendApplicationPause(true);
            world.SendApplicationPause(false);
        }
        if (frames < 0) {
            // Without a fixed length the game runs in real time.
            std::this_thread::sleep_until(started +
                                          std::chrono::duration<double>(stepped * options_.frameTime));
        }
    }
    world.SendApplicationQuit();
    // As the engine does at quit: whatever the game left unsaved in the preferences is written now.
    engine::PlayerPrefs::Save();
    out << "vyr quit after " << stepped << " frames (" << static_cast<double>(stepped) * options_.frameTime
        << " s)" << std::endl;
    mainThreadQueue.Detach();
    // A start-up that failed (bad settings, a start-up that never became ready) asked to quit with an error.
    return engine::Application::exitCode();
}

bool Program::PrepareDataFolder(std::ostream& err) {
    const std::string folder =
        options_.dataDir.empty() ? engine::Application::DefaultDataPath() : options_.dataDir;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        err << "vyr: cannot use data folder '" << folder
            << "': " << (error ? error.message() : std::string("not a folder")) << "\n";
        return false;
    }
    engine::Application::SetPersistentDataPath(folder);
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
