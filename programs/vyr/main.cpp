#include "Program.h"
#include "ProgramOptions.h"
#include "app/AppControllerScene.h"
#include "app/StartScene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

#include <iostream>
#include <string>
#include <vector>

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
    program.SetWorldSetUp([](engine::World& world, platform::MainThreadQueue&) {
        // Build index 0 starts; "MainGame" is index 1.
        vyr::StartScene::Register(world.Scenes(), 0);
        vyr::AppControllerScene::Register(world.Scenes(), 2);
    });
    return program.Run(std::cout, std::cerr);
}
