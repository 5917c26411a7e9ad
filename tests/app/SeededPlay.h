#pragma once

#include "app/AppTestSupport.h"
#include "app/AutoPlayer.h"
#include "app/GameFixture.h"
#include "app/GameStateHash.h"
#include "app/MainGameScene.h"
#include "battle/CreepScript.h"
#include "battle/EnemyController.h"
#include "battle/EnemyPool.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "game/GameSettings.h"
#include "lib/NameGenerator.h"
#include "meta/PlayerController.h"
#include "platform/DeviceClock.h"
#include "support/MemoryStore.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vyrtest {

// What a reload carries over: the two stores and the device's clock.
struct Carried {
    MemoryStore::Values preferences;
    MemoryStore::Values saveGame;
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
    // A stage name other than the first stage's starts the new player there (an event stage as their event).
    // A new player who keeps the tutorial is led through it as the program's player is.
    explicit SeededPlay(const std::optional<Carried>& carried = std::nullopt, bool settled = false,
                        const std::string& stage = {}, bool skipTutorial = true);
    ~SeededPlay();

    // Plays until that many more waves ended (each hash taken in the frame after), at most a bound of frames.
    std::vector<std::uint64_t> PlayWaves(int waves, bool withPlayTime = true);
    // Plays that many frames.
    void PlayFrames(int frames);
    int WavesEnded() const { return wavesEnded_; }
    Carried Save();
    const vyr::StageScript& Stage() const;
    vyr::GameController& Game() { return *game_; }

private:
    void Hold();
    bool TowersAtRest() const;
    void Settle(bool waveEnded);
    void Step();
    void Shoot();

    AppWorld app_;
    FakeDevice device_;
    vyr::AppController& appController_ = app_.MakeAppController();
    vyr::GameController* game_ = nullptr;
    vyr::AutoPlayer* player_ = nullptr;
    int wavesEnded_ = 0;
    bool settled_ = false;
    bool holding_ = false;
    int settledFrames_ = 0;
    float heldDelay_ = 0.0f;
};

} // namespace vyrtest
