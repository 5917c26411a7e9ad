#include "Program.h"
#include "ProgramOptions.h"
#include "WindowHost.h"
#include "app/AppControllerScene.h"
#include "app/GameController.h"
#include "app/MainGameScene.h"
#include "app/StartScene.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// One line per notable moment of the run. A save whose preferences file could not be written says so
// (the preferences keep the changes and the next save tries again).
void PrintEvent(const vyr::GameController& game, const std::string& event) {
    const bool failedSave = event == "saved" && engine::PlayerPrefs::HasUnsavedChanges();
    std::cout << "vyr: " << (failedSave ? "save failed" : event) << " at game time " << game.GameTime()
              << " s";
    if (failedSave) {
        std::cout << ": the preferences file could not be written, the one saved before is kept";
    }
    if (event == "start-up done") {
        std::cout << " (launch " << game.LaunchCount() << ", runs " << game.RunsPlayed() << ", games "
                  << game.GameCount() << ")";
    }
    std::cout << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const vyr::ProgramOptions::ParseResult parsed = vyr::ProgramOptions::Parse(arguments);
    if (!parsed.ok()) {
        std::cerr << "vyr: " << parsed.error << "\n"
                  << "Try 'vyr --help'.\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << vyr::ProgramOptions::Usage();
        return 0;
    }
    vyr::Program program(parsed.options);
    std::unique_ptr<vyr::WindowHost> window;
    if (parsed.options.window) {
        std::string error;
        window = vyr::WindowHost::Open({}, error);
        if (window == nullptr) {
            std::cerr << "vyr: " << error << "; run without --window to play headless\n";
            return 1;
        }
        program.SetFrameHost(window.get());
    }
    program.SetWorldSetUp([](engine::World& world, platform::MainThreadQueue&) {
        // Build index 0 starts; "MainGame" is index 1.
        vyr::StartScene::Register(world.Scenes(), 0);
        vyr::MainGameScene::Register(world.Scenes(), 1, VYR_CONTENT_DIR, [](vyr::GameController& game) {
            game.onNotableEvent = [&game](const char* event) { PrintEvent(game, event); };
        });
        vyr::AppControllerScene::Register(world.Scenes(), 2);
    });
    return program.Run(std::cout, std::cerr);
}
