/*
 * Builds readable text lines about a running game: one for a finished wave and one for the whole
 * session. The methods only read the game's controllers and return strings, so the caller decides
 * where the text goes. Parts of the game that are not there are tolerated, with a fallback text, a
 * zero or a shorter line.
 */
#include "app/PlayLog.h"

#include "battle/LevelManagerScript.h"
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/TowerType.h"
#include "lib/EnumNames.h"
#include "meta/PlayerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"

#include <sstream>

namespace vyr {

int PlayLog::TowersOnBoard(const IGameController& game) {
    const StageScript* stage = game.stageActive.get();
    if (stage == nullptr || !stage->spots) {
        return 0;
    }
    int towers = 0;
    for (const engine::Ref<TowerLocationScript>& spot : stage->spots->unlockedSpotsTowers) {
        // The whole "and" expression is the condition of the choice, so an empty slot or a spot
        // without a tower adds 0.
        towers += spot && spot->CurrentTower ? 1 : 0;
    }
    return towers;
}

std::string PlayLog::WaveLine(const IGameController& game, bool won) {
    std::ostringstream line;
    const StageScript* stage = game.stageActive.get();
    const LevelManagerScript* levelManager = game.levelManager.get();
    if (stage == nullptr || levelManager == nullptr) {
        return "wave ended without a stage";
    }
    const bool boss = stage->IsBossWave();
    const vyr::Wave kind = levelManager->GetWaveResistance(*stage);
    // The count is looked up with the zero-based invasion, while the text below adds 1: stored
    // invasion 0 and wave 3 read "invasion 1, wave 4".
    const int creeps = game.GameSettings().GetEnemyWaveCount(stage->Invasion());
    // A wave is reported as skipped only when it was won; a lost one reads "lost" even if the skip
    // mark is set.
    line << "wave " << stage->WaveAllOneBased() << ": " << stage->StageName() << ", invasion "
         << stage->Invasion() + 1 << ", wave " << stage->Wave() + 1 << ", "
         << (boss ? std::string("boss") : std::string(EnumToName(kind.resistance).value_or("?"))) << ", "
         << (boss ? "1 boss of " : "") << creeps << " creeps, enemy health "
         << levelManager->EnemyHealth().ToString() << ", money " << stage->Money().ToString() << ", towers "
         << TowersOnBoard(game) << ", "
         << (won && levelManager->skippedCurrentWave ? "skipped: the boss was called"
             : won                                   ? "won"
                                                     : "lost");
    if (stage->RepeatCurrentWave()) {
        line << " (repeating the wave before the boss)";
    }
    return line.str();
}

// Each part is added only if its controller exists, so the play time is the one piece that is
// certain to appear.
std::string PlayLog::Summary(const IGameController& game, double secondsPlayed) {
    std::ostringstream text;
    const PlayerController* player = game.playerController.get();
    const StageScript* stage = game.stageActive.get();
    const StageController* stages = game.stageController.get();
    text << "played " << secondsPlayed << " s of game time";
    if (player != nullptr) {
        text << ", reached " << player->CurrentStage() << " wave " << player->Wave() + 1;
    }
    if (stages != nullptr) {
        text << " (" << stages->StagesVisited << " stages visited)";
    }
    if (stage != nullptr) {
        text << ", money " << stage->Money().ToString();
    }
    return text.str();
}

} // namespace vyr
