#include "Program.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/MainThreadQueue.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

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

std::filesystem::path TempFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("vyr-program-test-" + name + "-" + std::to_string(::getpid()));
}

TEST(Program, RunsTheGivenGameSecondsThenQuitsThroughTheQuitPath) {
    engine::Application::Reset();
    const std::filesystem::path folder = TempFolder("run");
    vyr::ProgramOptions options;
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
    EXPECT_EQ(trace, (std::vector<std::string>{"quit at frame 10"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));
    EXPECT_EQ(engine::Application::persistentDataPath(), (folder / "data").string());
    const std::string text = out.str();
    EXPECT_NE(text.find("started: data folder " + (folder / "data").string() + ", seed 7"),
              std::string::npos);
    EXPECT_NE(text.find("vyr quit after 10 frames (1 s)"), std::string::npos) << text;
    EXPECT_TRUE(err.str().empty());

    engine::RandomGenerator expected(7);
    EXPECT_EQ(engine::Random::Shared().NextUInt(), expected.NextUInt());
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
    std::ofstream(folder / "file") << "not a folder";
    vyr::ProgramOptions options;
    options.dataDir = (folder / "file" / "data").string();
    options.seconds = 0.0;
    vyr::Program program(options);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(program.Run(out, err), 1);
    EXPECT_NE(err.str().find("cannot use data folder"), std::string::npos);
    EXPECT_TRUE(out.str().empty());
    std::filesystem::remove_all(folder);
}

} // namespace
