/*
 * Plays the main game scene frame by frame on a controlled clock and hashes its state after waves,
 * so that runs can be compared. An instance starts fresh or from what another one's Save returned.
 * In settled mode the next wave is held back until the automatic player and the towers have
 * nothing left to do, and the player is switched off once enemies spawn.
 */
#include "app/SeededPlay.h"

#include "app/GameController.h"

namespace vyrtest {

SeededPlay::SeededPlay(const std::optional<Carried>& carried, bool settled, const std::string& stage,
                       bool skipTutorial)
    : settled_(settled) {
    // As in a new process: no generated names taken yet.
    vyr::NameGenerator::FlushNameCache();
    // Carried data wins over a stage name; the stage is used for a fresh start alone.
    if (carried) {
        device_.monotonic = carried->monotonic;
        app_.preferences->SetContents(carried->preferences);
        app_.saveGame->SetContents(carried->saveGame);
    } else if (!stage.empty()) {
        vyr::PlayerController::PlayerState player;
        // The name's prefix decides the slot: "EventStage..." is saved as the event stage, other
        // names as the current stage.
        if (stage.starts_with("EventStage")) {
            player.eventStage = stage;
        } else {
            player.currentStage = stage;
        }
        app_.saveGame->SetObject(vyr::PlayerController::SAVE_PlayerID, player);
    }
    // Comes after the carried time is restored and before the scene is built, so the game reads
    // the continued time from the start.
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
    // A carried save brings its own tutorial progress, so it is left as it is.
    if (!carried && skipTutorial) {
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

// The device clock is shared by the process and reads from this object's device, so it goes back
// to the system's sources before that device is gone.
SeededPlay::~SeededPlay() {
    platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
}

std::vector<std::uint64_t> SeededPlay::PlayWaves(int waves, bool withPlayTime) {
    std::vector<std::uint64_t> hashes;
    // The frame limit ends a game that stalls; the result then holds fewer hashes than asked for.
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

void SeededPlay::PlayFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Shoot();
        Step();
    }
}

Carried SeededPlay::Save() {
    // Saved first, so the contents copied below include the latest progress.
    game_->Save();
    return {app_.preferences->Contents(), app_.saveGame->Contents(), device_.monotonic};
}

const vyr::StageScript& SeededPlay::Stage() const {
    return *game_->stageActive;
}

void SeededPlay::Hold() {
    heldDelay_ = game_->levelManager->delayWave;
    // An infinite delay keeps the next wave from starting. The real one is kept in heldDelay_
    // first, so a hold must be released before another begins.
    game_->levelManager->delayWave = std::numeric_limits<float>::infinity();
    player_->SetEnabled(true);
    holding_ = true;
    settledFrames_ = 0;
}

bool SeededPlay::TowersAtRest() const {
    const auto towers = game_->levelManager->towers->ActiveTowers();
    return std::none_of(towers.begin(), towers.end(), [](const engine::Ref<vyr::TowerBase>& tower) {
        return tower && (tower->isMerging || tower->isMergingInto || tower->movingToNewPosition ||
                         tower->rouletteUpgrading || tower->dragged);
    });
}

// Cycles through hold, release and play: a finished wave starts a hold, thirty idle frames in a
// row release it, and spawning turns the player off. A single busy frame sets the count back to
// zero.
void SeededPlay::Settle(bool waveEnded) {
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

void SeededPlay::Step() {
    // The clock moves before the world, so the frame already sees its new time.
    device_.Advance(frame);
    app_.world.Step(frame);
}

void SeededPlay::Shoot() {
    const vyr::EnemyController* enemies = game_->levelManager->enemies.get();
    // After 4, 9, 14 and so on finished waves nothing is shot, leaving every fifth wave to the
    // towers.
    if (enemies == nullptr || wavesEnded_ % 5 == 4) {
        return;
    }
    for (const vyr::EnemyPool* pool : {enemies->grunts.get(), enemies->flying.get(), enemies->bosses.get()}) {
        // A copy: a kill returns the creep to its pool.
        const auto active = pool->ActiveEnemies();
        const std::vector<engine::Ref<vyr::CreepScript>> creeps(active.begin(), active.end());
        for (const engine::Ref<vyr::CreepScript>& creep : creeps) {
            if (creep && !creep->IsDead()) {
                // A share of full life per second, scaled by the frame: at 0.6 a creep takes about
                // 1.7 seconds, at 0.12 a boss about 8.3, if the damage lands in full.
                const double share = creep->IsBoss() ? 0.12 : 0.6;
                creep->Damage(creep->state.lifeMaximum * vyr::BigValue(share * frame), vyr::TowerType::STC);
            }
        }
    }
}

} // namespace vyrtest
