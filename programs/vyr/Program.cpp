#include "Program.h"

#include "QuitSignals.h"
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
#include <filesystem>
#include <random>
#include <system_error>
#include <thread>

namespace vyr {

int Program::Run(std::ostream& out, std::ostream& err) {
    QuitSignals::Install(); // main does it first of all; a test's run needs it too
    if (!PrepareDataFolder(err)) {
        QuitSignals::Clear();
        return 1;
    }
    engine::Application::SetVersion(VYR_VERSION);
    const std::uint32_t seed = ChooseSeed();
    engine::Random::InitState(seed);
    const int result = RunWorld(seed, out);
    // The stores write into the preferences until their objects are gone with the world.
    const bool saved = engine::PlayerPrefs::Save();
    lock_.reset();
    QuitSignals::Clear();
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
    while ((frames < 0 || stepped < frames) && !engine::Application::isQuitRequested() &&
           QuitSignals::Received() == 0) {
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
    if (const int signal = QuitSignals::Received(); signal != 0) {
        out << "vyr: " << QuitSignals::Name(signal) << " received after " << stepped
            << " frames: the run ends through the quit path, saving what there is to save" << std::endl;
    }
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
