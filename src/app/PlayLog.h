#pragma once

#include <string>

namespace vyr {

class IGameController;

// The lines a run prints about the game being played: one per wave that ends, and a summary at the end.
class PlayLog {
public:
    // The active stage's wave that just ended, read before the stage counts it: stage, invasion and wave
    // (one-based), the enemy kind (or boss), creeps, their health, money, towers standing on board spots,
    // won or lost.
    static std::string WaveLine(const IGameController& game, bool won);
    // Game seconds played (the engine's clock, which runs on during the tutorial), the player's stage and
    // wave, the stages visited and the stage money.
    static std::string Summary(const IGameController& game, double secondsPlayed);
    // Unlocked board and premium spots holding a tower.
    static int TowersOnBoard(const IGameController& game);
};

} // namespace vyr
