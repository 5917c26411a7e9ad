#include "app/AppTestSupport.h"
#include "app/AutoPlayer.h"
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/GameStateHash.h"
#include "app/MainGameScene.h"
#include "app/PlayLog.h"
#include "battle/CreepScript.h"
#include "battle/EnemyController.h"
#include "battle/EnemyPool.h"
#include "battle/LevelManagerScript.h"
#include "battle/RouletteButtonScript.h"
#include "battle/StageScript.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/GameSettings.h"
#include "lib/NameGenerator.h"
#include "platform/DeviceClock.h"
#include "support/MemoryStore.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr std::uint32_t seed = 2024;
constexpr float frame = vyrtest::frame;

// What a reload carries over: the two stores and the device's clock.
struct Carried {
    vyrtest::MemoryStore::Values preferences;
    vyrtest::MemoryStore::Values saveGame;
    std::int64_t monotonic = 0;
};

// One game on the shipped content past the tutorial, played by the automatic player (it buys, places and
// merges towers through the scene's buttons and touches), with a marksman beside the towers: every creep
// out loses a share of its life each second (bosses less), except in every fifth wave played.
class SeededPlay {
public:
    // Settled: the player plays only between waves, and the next wave waits until it has nothing left to do
    // and no tower is still merging or moving. A reload then meets the board as the play without it does,
    // however long the restart takes.
    explicit SeededPlay(const std::optional<Carried>& carried = std::nullopt, bool settled = false)
        : settled_(settled) {
        // As in a new process: no generated names taken yet.
        vyr::NameGenerator::FlushNameCache();
        if (carried) {
            device_.monotonic = carried->monotonic;
            app_.preferences->SetContents(carried->preferences);
            app_.saveGame->SetContents(carried->saveGame);
        }
        platform::DeviceClock::Instance().Reset(device_.Sources());
        engine::Application::SetVersion("0.1.0");
        auto& settings = app_.world.CreateGameObject("GameSettings", &appController_.transform())
                             .AddComponent<vyr::GameSettings>();
        settings.LoadFromContent(VYR_CONTENT_DIR);
        appController_.gameSettings = settings;
        appController_.gameObject().SetActive(true);
        appController_.Initialized = false;
        game_ = &vyr::MainGameScene::Build(VYR_CONTENT_DIR);
        appController_.Initialized = true;
        Step();
        if (!carried) {
            // A player who finished the tutorials, as the settings' skip option leaves them.
            game_->tutorialController->SkipAll();
        }
        game_->levelManager->onWaveEnded.AddListener([this](bool) { ++wavesEnded_; });
        // Pages that open on the way (boxes, offers) are answered as the program's player answers them.
        player_ = &app_.world.CreateGameObject("AutoPlayer").AddComponent<vyr::AutoPlayer>();
        player_->game = *game_;
        if (settled_) {
            Hold();
        }
    }
    ~SeededPlay() { platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System()); }

    // Plays until that many more waves ended (each hash taken in the frame after), at most a bound of frames.
    std::vector<std::uint64_t> PlayWaves(int waves, bool withPlayTime = true) {
        std::vector<std::uint64_t> hashes;
        for (int frames = 0; static_cast<int>(hashes.size()) < waves && frames < 20000; ++frames) {
            const int before = wavesEnded_;
            Shoot();
            Step();
            if (settled_) {
                Settle(wavesEnded_ != before);
            }
            if (wavesEnded_ != before) {
                hashes.push_back(vyr::GameStateHash::Of(*game_, withPlayTime));
            }
        }
        return hashes;
    }
    Carried Save() {
        game_->Save();
        return {app_.preferences->Contents(), app_.saveGame->Contents(), device_.monotonic};
    }
    const vyr::StageScript& Stage() const { return *game_->stageActive; }
    vyr::GameController& Game() { return *game_; }

private:
    void Hold() {
        heldDelay_ = game_->levelManager->delayWave;
        game_->levelManager->delayWave = std::numeric_limits<float>::infinity();
        player_->SetEnabled(true);
        holding_ = true;
        settledFrames_ = 0;
    }
    bool TowersAtRest() const {
        const auto towers = game_->levelManager->towers->ActiveTowers();
        return std::none_of(towers.begin(), towers.end(), [](const engine::Ref<vyr::TowerBase>& tower) {
            return tower && (tower->isMerging || tower->isMergingInto || tower->movingToNewPosition ||
                             tower->rouletteUpgrading || tower->dragged);
        });
    }
    void Settle(bool waveEnded) {
        using State = vyr::LevelManagerScript::LevelState;
        if (waveEnded) {
            Hold();
            return;
        }
        if (!holding_) {
            if (game_->levelManager->CurrentState() == State::Spawning) {
                player_->SetEnabled(false);
            }
            return;
        }
        const bool idle = !game_->interactionBlocker.Blocked() && !player_->Touching() &&
                          player_->Decide().kind == vyr::AutoPlayer::Move::Kind::None && TowersAtRest();
        // A few quiet frames in a row: a merge's follow-up (the automatic pairing) gets its turn.
        settledFrames_ = idle ? settledFrames_ + 1 : 0;
        if (settledFrames_ >= 30) {
            game_->levelManager->delayWave = heldDelay_;
            holding_ = false;
        }
    }
    void Step() {
        device_.Advance(frame);
        app_.world.Step(frame);
    }
    void Shoot() {
        const vyr::EnemyController* enemies = game_->levelManager->enemies.get();
        if (enemies == nullptr || wavesEnded_ % 5 == 4) {
            return;
        }
        for (const vyr::EnemyPool* pool :
             {enemies->grunts.get(), enemies->flying.get(), enemies->bosses.get()}) {
            // A copy: a kill returns the creep to its pool.
            const auto active = pool->ActiveEnemies();
            const std::vector<engine::Ref<vyr::CreepScript>> creeps(active.begin(), active.end());
            for (const engine::Ref<vyr::CreepScript>& creep : creeps) {
                if (creep && !creep->IsDead()) {
                    const double share = creep->IsBoss() ? 0.12 : 0.6;
                    creep->Damage(creep->state.lifeMaximum * vyr::BigValue(share * frame),
                                  vyr::TowerType::STC);
                }
            }
        }
    }

    vyrtest::AppWorld app_;
    vyrtest::FakeDevice device_;
    vyr::AppController& appController_ = app_.MakeAppController();
    vyr::GameController* game_ = nullptr;
    vyr::AutoPlayer* player_ = nullptr;
    int wavesEnded_ = 0;
    bool settled_ = false;
    bool holding_ = false;
    int settledFrames_ = 0;
    float heldDelay_ = 0.0f;
};

// Enough waves for three invasions of three waves with the lost ones among them.
constexpr int wavesToPlay = 14;

TEST(GameStateHash, TheSameSeededStagePlaysTheSameWaveByWave) {
    std::vector<std::uint64_t> first;
    int invasions = 0;
    int towers = 0;
    {
        engine::Random::InitState(seed);
        SeededPlay play;
        first = play.PlayWaves(wavesToPlay);
        invasions = play.Stage().Invasion();
        towers = vyr::PlayLog::TowersOnBoard(play.Game());
    }
    ASSERT_EQ(first.size(), static_cast<std::size_t>(wavesToPlay));
    EXPECT_GE(invasions, 2) << "the play should get through several invasions";
    EXPECT_GE(towers, 3) << "the player should have bought and placed towers";
    engine::Random::InitState(seed);
    SeededPlay again;
    const std::vector<std::uint64_t> second = again.PlayWaves(wavesToPlay);
    EXPECT_EQ(first, second);
}

// Both plays settle between waves (a restart takes its own time, which a player who acts during the
// waves would spend differently). The shared generator runs on across the reload as it would in one
// process; draws made as objects are created (the reloaded game's fresh creep pools) stay off it.
TEST(GameStateHash, ASaveAndReloadBetweenWavesReachesTheSameState) {
    constexpr int before = 5;
    constexpr int compared = 12;
    std::vector<std::uint64_t> straight;
    int towers = 0;
    {
        engine::Random::InitState(seed);
        SeededPlay play(std::nullopt, true);
        straight = play.PlayWaves(compared, false);
        towers = vyr::PlayLog::TowersOnBoard(play.Game());
    }
    ASSERT_EQ(straight.size(), static_cast<std::size_t>(compared));
    EXPECT_GE(towers, 3) << "the player should have bought and placed towers";
    engine::Random::InitState(seed);
    std::optional<Carried> carried;
    std::vector<std::uint64_t> resumed;
    {
        SeededPlay first(std::nullopt, true);
        resumed = first.PlayWaves(before, false);
        carried = first.Save();
    }
    // The restart starts the next wave a little sooner or later: the time played is left out.
    SeededPlay second(carried, true);
    EXPECT_EQ(second.Stage().state.invasion, 1) << "the reload continues the invasion it saved";
    const std::vector<std::uint64_t> rest = second.PlayWaves(compared - before, false);
    resumed.insert(resumed.end(), rest.begin(), rest.end());
    EXPECT_EQ(resumed, straight);
}

TEST(GameStateHash, ChangesWithThePlayAndIgnoresTheClockAndOnRequestThePlayTime) {
    engine::Random::InitState(seed);
    SeededPlay play;
    const std::uint64_t start = vyr::GameStateHash::Of(play.Game());
    EXPECT_EQ(vyr::GameStateHash::Of(play.Game()), start);
    play.Game().SaveGame().SetString("lastTimeOnline", "123");
    EXPECT_EQ(vyr::GameStateHash::Of(play.Game()), start);
    const std::uint64_t withoutTime = vyr::GameStateHash::Of(play.Game(), false);
    play.Game().stageActive->state.timeSpentStage += 5.0;
    EXPECT_NE(vyr::GameStateHash::Of(play.Game()), start);
    EXPECT_EQ(vyr::GameStateHash::Of(play.Game(), false), withoutTime);
    play.Game().stageActive->state.money = vyr::BigValue(12345.0);
    EXPECT_NE(vyr::GameStateHash::Of(play.Game(), false), withoutTime);
}

} // namespace
