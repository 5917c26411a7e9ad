#pragma once

#include "DataFolderLock.h"
#include "ProgramOptions.h"

#include <functional>
#include <optional>
#include <ostream>

namespace engine {
class World;
}
namespace platform {
class MainThreadQueue;
}

namespace vyr {

// One run of the game: sets up the application facts, the world and the main-thread queue, steps frames
// and quits through the application's quit path (OnApplicationQuit reaches every script).
class Program {
public:
    explicit Program(ProgramOptions options) : options_(std::move(options)) {}

    // Runs once the world and its main-thread queue exist, before the first frame: registers the game's
    // scenes (the scene with build index 0 is loaded first) and hands the queue to the services.
    using SetUp = std::function<void(engine::World&, platform::MainThreadQueue&)>;
    void SetWorldSetUp(SetUp setUp) { setUp_ = std::move(setUp); }

    // Something the frames are shown on (a window): asked before each frame for its input and whether it is
    // still open, and told after each frame to draw it. With a host the run goes in real time.
    class FrameHost {
    public:
        virtual ~FrameHost() = default;
        // False once the player closed it: the run quits.
        virtual bool BeforeFrame(engine::World& world) = 0;
        virtual void AfterFrame(engine::World& world) = 0;
    };
    void SetFrameHost(FrameHost* host) { host_ = host; }

    // Writes one line when the run starts and one when it quits; the exit code: the game's own
    // (Application::Quit), else 1 when the data folder cannot be used or the last save at quit failed.
    int Run(std::ostream& out, std::ostream& err);

private:
    bool PrepareDataFolder(std::ostream& err);
    int RunWorld(std::uint32_t seed, std::ostream& out);
    void WriteStartLine(std::uint32_t seed, std::ostream& out) const;
    std::uint32_t ChooseSeed() const;
    long long FramesToRun() const;
    // Frames that cover the seconds; -1 for none.
    long long FramesFor(const std::optional<double>& seconds) const;

    ProgramOptions options_;
    SetUp setUp_;
    FrameHost* host_ = nullptr;
    std::optional<DataFolderLock> lock_;
};

} // namespace vyr
