#include "ContentFolder.h"
#include "Program.h"
#include "ProgramOptions.h"
#include "QuitSignals.h"
#include "WindowHost.h"
#include "app/AppControllerScene.h"
#include "app/AutoPlayer.h"
#ifdef VYR_DEVELOPER_TOOLS
#include "app/CohortUI.h"
#endif
#include "app/GameController.h"
#include "app/MainGameScene.h"
#include "app/PlayLog.h"
#include "app/StartScene.h"
#include "app/WorldMapScene.h"
#include "battle/LevelManagerScript.h"
#include "economy/Purchaser.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/IAP_Catalog.h"
#include "lib/CustomSaveHandler.h"
#include "meta/WorldMapController.h"
#include "platform/AdMediation.h"
#include "platform/InAppStore.h"

#include <filesystem>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A quit signal is caught from the program's first instruction on: before its own static objects are
// made (a large build spends a while there), and main installs the handlers again first of all.
__attribute__((constructor(101))) void CatchQuitSignalsFirst() {
    vyr::QuitSignals::Install();
}

// One line per notable moment of the run, at the game time played (the engine's clock: the game's own
// clock stands while the tutorial runs). A save whose preferences file could not be written says so (the
// preferences keep the changes and the next save tries again).
void PrintEvent(const vyr::GameController& game, const std::string& event) {
    if (event == "start-up done") {
        // A save game that did not read is the player's business, not only the log's.
        const auto* store = dynamic_cast<const vyr::CustomSaveHandler*>(&game.SaveGame());
        if (store != nullptr && !store->LoadReport().empty()) {
            std::cout << "vyr: " << store->LoadReport() << std::endl;
        }
    }
    if (event == "purchase not saved") {
        std::cout << "vyr: purchase not saved at game time " << engine::Time::time()
                  << " s: the preferences file could not be written; the store keeps the purchase pending "
                     "and delivers it again"
                  << std::endl;
        return;
    }
    const bool failedSave = event == "saved" && engine::PlayerPrefs::HasUnsavedChanges();
    std::cout << "vyr: " << (failedSave ? "save failed" : event) << " at game time " << engine::Time::time()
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

// --buy: the product is bought once, as its pack's button would buy it, as soon as the store is ready;
// the in-process store answers with its content's default answer.
class ScriptedPurchase : public engine::MonoBehaviour {
public:
    engine::Ref<vyr::GameController> game;
    std::string product;
    bool* bought = nullptr; // once per run, whichever game scene is up

    void Update() override {
        vyr::Purchaser* purchaser = game ? game->PurchaserIAP() : nullptr;
        if (*bought || purchaser == nullptr || !purchaser->IsInitialized() || !game->IsRunning()) {
            return;
        }
        *bought = true;
        std::cout << "vyr: buying " << product << " at game time " << engine::Time::time() << " s"
                  << std::endl;
        purchaser->BuyProductID(vyr::IAP_Catalog::GetStoreID(product));
    }
};

// The automatic player and the wave lines join the game scene as it is built.
void AttachPlay(vyr::GameController& game, const vyr::ProgramOptions& options, std::string& summary,
                bool& bought) {
    game.onNotableEvent = [&game, &summary](const char* event) {
        PrintEvent(game, event);
        if (std::string(event) == "quit") {
            summary = vyr::PlayLog::Summary(game, engine::Time::time());
        }
    };
    if (game.levelManager) {
        game.levelManager->onWaveEnded.AddListener(
            [&game](bool won) { std::cout << "vyr: " << vyr::PlayLog::WaveLine(game, won) << std::endl; });
    }
    if (options.autoPlayer) {
        auto& player = engine::GameObject::Create("AutoPlayer").AddComponent<vyr::AutoPlayer>();
        player.game = game;
        player.acceptOffers = options.acceptOffers;
    }
    if (!options.buy.empty() && !bought) {
        auto& purchase = engine::GameObject::Create("ScriptedPurchase").AddComponent<ScriptedPurchase>();
        purchase.game = game;
        purchase.product = options.buy;
        purchase.bought = &bought;
    }
}

// On the world map: a line for each way out, and the automatic player.
void AttachMap(vyr::WorldMapController& map, const vyr::ProgramOptions& options) {
    map.onStageChosen.AddListener(
        [](const std::string& left, const std::string& unlocked, const std::string& chosen) {
            std::cout << "vyr: world map at game time " << engine::Time::time() << " s: left " << left << ", "
                      << (unlocked.empty() ? std::string("no island unlocked") : unlocked + " unlocked")
                      << ", chose " << chosen << std::endl;
        });
    if (options.autoPlayer) {
        auto& player = engine::GameObject::Create("AutoPlayer").AddComponent<vyr::AutoPlayer>();
        player.worldMap = map;
    }
}

} // namespace

int main(int argc, char** argv) {
    // First of all: a quit signal during start-up ends the run through the quit path too.
    vyr::QuitSignals::Install();
#ifdef __GLIBC__
    // Each save takes and frees the compressor's quarter of a megabyte at the top of the heap. Without a
    // pad there the allocator hands those pages back to the kernel every time and the next save faults
    // them in again: a twentieth of the headless run's CPU went there.
    mallopt(M_TOP_PAD, 4 << 20);
#endif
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
    if (parsed.options.version) {
        std::cout << vyr::ProgramOptions::VersionText();
        return 0;
    }
    if (!parsed.options.buy.empty() &&
        vyr::IAP_Catalog::GetStoreID(parsed.options.buy) == vyr::IAP_ProductID::INVALID) {
        std::cerr << "vyr: --buy expects a product id of the catalogue, such as pack_2, got '"
                  << parsed.options.buy << "'\nTry 'vyr --help'.\n";
        return 2;
    }
    std::string contentError;
    const std::optional<std::filesystem::path> content =
        vyr::ContentFolder::Find(vyr::ContentFolder::RunningExecutable(), VYR_CONTENT_DIR, contentError);
    if (!content) {
        std::cerr << "vyr: " << contentError << "\n";
        return 1;
    }
    engine::Application::SetContentPath(content->string());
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
    std::string summary;
    bool bought = false;
    program.SetWorldSetUp([&parsed, &summary, &bought, &content](engine::World& world,
                                                                 platform::MainThreadQueue&) {
        // What happens to the store's pending purchases is the player's business too.
        platform::InAppStore::Instance().SetNoticeHandler(
            [](const std::string& notice) { std::cout << "vyr: store: " << notice << std::endl; });
        // Videos load only when the player takes offers; each one then pays at once.
        platform::AdMediation::SetVideosAvailable(parsed.options.acceptOffers);
        platform::AdMediation::SetScript(platform::AdMediation::Script::RewardBeforeClose());
        // Build index 0 starts; "MainGame" is index 1, "WorldMap" index 3.
#ifdef VYR_DEVELOPER_TOOLS
        // A person at the window picks the cohort first; the automatic player goes straight to the game.
        if (parsed.options.window && !parsed.options.autoPlayer) {
            vyr::StartScene::Register(world.Scenes(), 0, *content, vyr::CohortUI::SceneName);
            vyr::CohortUI::Register(world.Scenes(), 4, "MainGame");
        } else {
            vyr::StartScene::Register(world.Scenes(), 0, *content);
        }
#else
        vyr::StartScene::Register(world.Scenes(), 0, *content);
#endif
        vyr::MainGameScene::Register(world.Scenes(), 1, *content,
                                     [&parsed, &summary, &bought](vyr::GameController& game) {
                                         AttachPlay(game, parsed.options, summary, bought);
                                     });
        vyr::AppControllerScene::Register(world.Scenes(), 2, *content);
        vyr::WorldMapScene::Register(world.Scenes(), 3, *content, [&parsed](vyr::WorldMapController& map) {
            AttachMap(map, parsed.options);
        });
    });
    const int result = program.Run(std::cout, std::cerr);
    if (!summary.empty()) {
        // The preferences file is written after the game quit; only now is it known whether it was.
        const std::filesystem::path file =
            std::filesystem::path(engine::Application::persistentDataPath()) / "prefs.txt";
        std::cout << "vyr summary: " << summary
                  << (engine::PlayerPrefs::HasUnsavedChanges() ? ", the save was NOT written to "
                                                               : ", save written to ")
                  << file.string() << std::endl;
    }
    return result;
}
