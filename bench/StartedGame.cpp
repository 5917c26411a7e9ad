/*
 * Brings up a whole game in a temporary folder and takes it down again. Folder, clock and version
 * are set before the preferences open, and those before the game scene loads. The constructor then
 * steps frames until Started holds, so a caller gets a running game or an exception.
 */
#include "StartedGame.h"

#include "app/GameController.h"

namespace vyrbench {

StartedGame::StartedGame(GameStart start)
    : folder_(std::filesystem::temp_directory_path() / ("vyr-bench-" + std::to_string(getpid()))) {
    // The process id names the folder, so leftovers under a reused id go first; a second
    // StartedGame alive in the same process would empty the first one's folder.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    if (!start.savedPreferences.empty()) {
        std::filesystem::copy_file(start.savedPreferences, folder_ / "prefs.txt");
        PinClock();
        // The game converts a save of another version as an old one: with the program's version it reads
        // the program's save as its own.
        engine::Application::SetVersion(VYR_VERSION);
    }
    engine::Application::SetPersistentDataPath(folder_.string());
    engine::PlayerPrefs::Open(folder_.string());
    vyr::MainGameScene::Register(world_.Scenes(), 1, VYR_CONTENT_DIR, std::move(start.onBuilt));
    vyr::AppControllerScene::Register(world_.Scenes(), 2);
    world_.Scenes().LoadScene(1);
    // Tested before each step; ten frames move the clock on by 10/60, about 0.17 s.
    for (int i = 0; i < 10 && !Started(); ++i) {
        Step();
    }
    if (!Started()) {
        throw std::runtime_error("the game did not start");
    }
}

StartedGame::~StartedGame() {
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder_);
    engine::Application::SetVersion(version_);
}

vyr::GameController& StartedGame::Game() {
    return vyr::BaseGameController::gameController.full();
}

void StartedGame::PinClock() {
    platform::DeviceClock::Sources sources = platform::DeviceClock::Sources::System();
    sources.systemUtcMilliseconds = [] { return pinnedUtcMilliseconds; };
    sources.localOffsetMilliseconds = [] { return std::int64_t{0}; };
    // Reads clockSeconds_ through this, so the source is valid only while this object lives.
    sources.monotonicMilliseconds = [this] {
        return platform::SteppedDeviceClock::Milliseconds(clockSeconds_);
    };
    platform::DeviceClock::Instance().Reset(std::move(sources));
}

bool StartedGame::Started() {
    const vyr::GameController* game = vyr::BaseGameController::gameController.get();
    return game != nullptr && game->IsStarted() && game->gameState && !game->gameState->stageLoading;
}

} // namespace vyrbench
