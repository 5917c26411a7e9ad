#pragma once

#include "app/AppVersion.h"
#include "battle/StageScript.h"
#include "economy/PremiumCurrencyController.h"
#include "game/CardID.h"
#include "game/DropResult.h"
#include "game/WorldMapSetup.h"
#include "lib/BigValue.h"
#include "lib/DateTime.h"
#include "meta/PlayerController.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

class GameController;
class ISaveController;

// The conversions of save games written by versions before 1.15: each reads records straight from the
// stores, changes them and puts them back under the same keys. The caller writes the save game.
class OldSaveGameUpgrade {
public:
    // Which conversion steps a save of a version needs; they run in this order.
    struct Steps {
        bool stageSpots = false;
        bool premiumState = false;
        bool below_1_7 = false;
        bool below_1_7_2 = false;
        bool towerLoss_1_9_X = false;
        bool below_1_10_0 = false;
        bool below_1_12_0 = false;
        bool below_1_13_3 = false;
        bool below_1_15_0 = false;

        bool operator==(const Steps&) const = default;
    };
    static Steps StepsFor(const AppVersion& version);

    // Answers true for a stage record whose dynamic health is to be kept: the record, whether it is an
    // event stage's, and the stage number (the event stage's index for events).
    using FilterDynamicHealthReset =
        std::function<bool(const StageScript::StageState& state, bool isEventStage, int number)>;

    // The island a conversion found last, with its stage record.
    struct LastStage {
        WorldMapSetup::IslandSetup island;
        StageScript::StageState state;
    };

    static void UpgradeBelow_1_7(GameController& gameController);
    static std::optional<LastStage> Upgrade_1_7_HandleIslands(GameController& gameController,
                                                              PlayerController::PlayerState& playerState);
    // True when the last stage counts as completed.
    static bool Upgrade_1_7_HandlePlayerStats(const WorldMapSetup::IslandSetup& lastIsland,
                                              PlayerController::PlayerState& playerState,
                                              const StageScript::StageState& lastState);
    static void HandleStageCompletion(GameController& gameController, ISaveController& saveGame,
                                      PlayerController::PlayerState& playerState,
                                      const WorldMapSetup::IslandSetup& island);
    static void Upgrade_1_7_HandleTutorial(const ISaveController& preferences, ISaveController& saveGame,
                                           int stageNumber);

    static void UpgradeBelow_1_7_2(GameController& gameController);
    static std::optional<LastStage> TryGetLastStageStage(const GameController& gameController);
    static void Upgrade_1_7_2_HandleStageState(ISaveController& saveGame, LastStage& last);

    static void Upgrade_1_9_X(GameController& gameController);

    static void Upgrade_1_10_0(GameController& gameController);
    static BigValue GetStateLessRoulettePrice(const GameController& gameController,
                                              const PlayerController::PlayerState& playerState);
    static void UpgradePlayerState(GameController& gameController, PlayerController::PlayerState& playerState,
                                   const BigValue& price);
    static void UpgradePremiumCurrencyState(GameController& gameController, const BigValue& price);
    static std::vector<DropResult> ConvertDrops(const GameController& gameController,
                                                const std::vector<CardID>& ids, const BigValue& price);
    static BigValue GetStateLessCardValue(const GameController& gameController, const BigValue& price,
                                          CardID id);

    static void Upgrade_1_12_0(GameController& gameController);
    static void UpgradeStages(GameController& gameController);
    static void MoveStartTimeToOfferController(GameController& gameController);
    // The starter-pack start of the raw gem record; none when it holds no single such element.
    static std::optional<DateTime> LoadOfferTime(const ISaveController& saveGame);
    static void SaveOfferTime(ISaveController& saveGame, DateTime start);

    static void Upgrade_1_13_3(GameController& gameController);
    static void UpgradeStages_1_13_3(GameController& gameController);

    static void Upgrade_1_15_0(GameController& gameController);
    static void ConvertPreferenceToSavegame(const std::string& convert, ISaveController& pref,
                                            const std::string& to, ISaveController& saveGame);

    static void ResetDynamicHealth(GameController& gameController, ISaveController& saveGame,
                                   const std::string& tag, const FilterDynamicHealthReset& skipFunction);
    static DateTime GetObsoleteStartTime(const PremiumCurrencyController::PremiumCurrencyState& state);
};

} // namespace vyr
