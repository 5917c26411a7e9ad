#include "StartedGame.h"
#include "app/AutoPlayer.h"
#include "app/GameController.h"
#include "app/PlayLog.h"
#include "battle/EnemyController.h"
#include "battle/LevelManagerScript.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/AdMediation.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vyrbench::frame;
using vyrbench::StartedGame;

// A save of the program's seeded run (`vyr --seed 1 --seconds 1240`): Stage_2 in its third invasion, eight
// towers on the board, waves of ten creeps. The lines a minute of play from it prints are kept beside it;
// a change that keeps the game as it was keeps them byte for byte.
const std::filesystem::path fixtures = VYR_BENCH_FIXTURES;
const std::filesystem::path savedGame = fixtures / "Stage2Invasion3.prefs.txt";
const std::filesystem::path recordedLines = fixtures / "Stage2Invasion3.lines.txt";

// Game seconds played per iteration.
constexpr double playedSeconds = 60.0;

// What one minute of play printed, and the load it carried.
struct LaterStagePlay {
    std::vector<std::string> lines;
    double wallSeconds = 0.0;
    int mostCreeps = 0;
    int towersOnBoard = 0;
    int moves = 0;
};

// The lines the program prints for the moment (without its "vyr: "), at the game time played.
std::string EventLine(const vyr::GameController& game, const std::string& event) {
    std::ostringstream line;
    const bool failedSave = event == "saved" && engine::PlayerPrefs::HasUnsavedChanges();
    line << (failedSave ? "save failed" : event) << " at game time " << engine::Time::time() << " s";
    if (event == "start-up done") {
        line << " (launch " << game.LaunchCount() << ", runs " << game.RunsPlayed() << ", games "
             << game.GameCount() << ")";
    }
    return line.str();
}

// The game of the save, with the automatic player and the lines attached as the program attaches them,
// played for a minute of game time; only the frames of that minute are timed.
LaterStagePlay PlayLaterStage(benchmark::State& state) {
    LaterStagePlay play;
    engine::Random::InitState(1);
    platform::AdMediation::SetVideosAvailable(false);
    platform::AdMediation::SetScript(platform::AdMediation::Script::RewardBeforeClose());
    vyr::AutoPlayer* player = nullptr;
    vyrbench::GameStart start;
    start.savedPreferences = savedGame;
    start.onBuilt = [&play, &player](vyr::GameController& game) {
        game.onNotableEvent = [&play, &game](const char* event) {
            play.lines.push_back(EventLine(game, event));
        };
        if (game.levelManager) {
            game.levelManager->onWaveEnded.AddListener(
                [&play, &game](bool won) { play.lines.push_back(vyr::PlayLog::WaveLine(game, won)); });
        }
        player = &engine::GameObject::Create("AutoPlayer").AddComponent<vyr::AutoPlayer>();
        player->game = game;
    };
    StartedGame game(std::move(start));
    vyr::GameController& controller = game.Game();
    const vyr::EnemyController* enemies =
        controller.levelManager ? controller.levelManager->enemies.get() : nullptr;
    const auto frames = static_cast<long long>(playedSeconds / frame);
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    for (long long i = 0; i < frames; ++i) {
        game.Step();
        play.mostCreeps = std::max(play.mostCreeps, enemies != nullptr ? enemies->ActiveCount() : 0);
    }
    play.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.PauseTiming();
    play.lines.push_back(vyr::PlayLog::Summary(controller, engine::Time::time()));
    play.towersOnBoard = vyr::PlayLog::TowersOnBoard(controller);
    play.moves = player != nullptr ? player->MovesMade() : 0;
    return play;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// FNV-1a over the lines and their ends: a figure that shows in the benchmark's table.
std::uint32_t LinesHash(const std::vector<std::string>& lines) {
    std::uint32_t hash = 2166136261u;
    for (const std::string& line : lines) {
        for (const char c : line + "\n") {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
    }
    return hash;
}

// VYR_LATER_STAGE_LINES names a file to write the lines to ("-": standard error), for instance the
// recorded file itself once a change of the game is meant to change them.
void WriteLinesIfAsked(const std::vector<std::string>& lines) {
    const char* target = std::getenv("VYR_LATER_STAGE_LINES");
    if (target == nullptr || *target == '\0') {
        return;
    }
    std::ofstream file;
    if (std::string(target) != "-") {
        file.open(target, std::ios::trunc);
    }
    std::ostream& out = file.is_open() ? static_cast<std::ostream&>(file) : std::cerr;
    for (const std::string& line : lines) {
        out << line << '\n';
    }
}

// The automatic player on a later stage, loaded from a pinned save and played for a minute of game time
// as the program plays it (frames as fast as they go, saves every 10 s on the real stores). Each iteration
// starts again from the save; every one must print the recorded lines, or the benchmark fails.
void BM_LaterStageAutoPlay(benchmark::State& state) {
    const std::vector<std::string> recorded = ReadLines(recordedLines);
    LaterStagePlay first;
    double wallSeconds = 0.0;
    long long iterations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LaterStagePlay play = PlayLaterStage(state);
        state.ResumeTiming();
        wallSeconds += play.wallSeconds;
        ++iterations;
        if (iterations == 1) {
            first = play;
            WriteLinesIfAsked(play.lines);
        }
        if (play.lines != recorded) {
            const auto mine =
                std::mismatch(play.lines.begin(), play.lines.end(), recorded.begin(), recorded.end()).first;
            const std::string at = mine != play.lines.end() ? *mine : std::string("(no more lines)");
            state.SkipWithError(("the lines differ from " + recordedLines.string() + " at line " +
                                 std::to_string(std::distance(play.lines.begin(), mine) + 1) + ": " + at)
                                    .c_str());
            break;
        }
    }
    state.counters["game_s_per_wall_s"] = static_cast<double>(iterations) * playedSeconds / wallSeconds;
    state.counters["frame_us"] =
        wallSeconds / static_cast<double>(iterations) / (playedSeconds / frame) * 1e6;
    state.counters["most_creeps"] = first.mostCreeps;
    state.counters["towers_on_board"] = first.towersOnBoard;
    state.counters["moves"] = first.moves;
    state.counters["lines"] = static_cast<double>(first.lines.size());
    state.counters["lines_hash"] = static_cast<double>(LinesHash(first.lines));
}
BENCHMARK(BM_LaterStageAutoPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
