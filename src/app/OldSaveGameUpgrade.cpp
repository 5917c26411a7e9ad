/*
 * Converts the stored records of 1.x saves below 1.15, in steps chosen by version number. StepsFor
 * turns a version into flags, and each step then loads records by key, changes copies in memory
 * and stores them again. The steps pass nothing to each other directly: a later one sees an
 * earlier one's work only through the save game, so their order matters. A missing record either
 * ends its step or is replaced by a default one, depending on the step. The 1.7 and 1.10.0 steps
 * carry one player record through several helpers, while the 1.15.0 step moves values from the
 * preferences into the save game.
 */
#include "app/OldSaveGameUpgrade.h"

#include "app/GameController.h"
#include "app/ReimbursementController.h"
#include "battle/StageBalanceController.h"
#include "battle/StageController.h"
#include "cards/CardController.h"
#include "economy/OldOfferController.h"
#include "game/GameBalance.h"
#include "game/GameSettings.h"
#include "game/LootBoxData.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "lib/XmlUtility.h"
#include "meta/AchievementController.h"
#include "services/ItemCardSetup.h"
#include "services/ItemMultiplierCardSetup.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <array>
#include <exception>

namespace vyr {

namespace {

using StageState = StageScript::StageState;
using PlayerState = PlayerController::PlayerState;

// Per column (stage number - 1) modulo 5 of the 1.7 conversion.
constexpr std::array<int, 5> WavesPerInvasion = {4, 4, 5, 5, 5};
// Totals credited for a whole finished stage, by the same column as above. The invasion count is
// also the threshold at which the last stage counts as completed.
constexpr std::array<int, 5> WavesPerCompletedStage = {50, 50, 75, 75, 100};
constexpr std::array<int, 5> InvasionsPerCompletedStage = {13, 13, 15, 15, 20};

// Stage numbers repeat in groups of five: 1 gives column 0, 5 gives 4 and 6 gives 0 again. Numbers
// below 1 are raised to 1 first, as a negative remainder cast to size_t would index far outside
// the tables.
std::size_t Column(int stageNumber) {
    return static_cast<std::size_t>((std::max(stageNumber, 1) - 1) % 5);
}

// Hands out a reference, so the fallback for a missing world setup is a static empty list that
// outlives the call. Callers can loop over the result without a check of their own.
const std::vector<WorldMapSetup::IslandSetup>& Islands(const GameController& gameController) {
    static const std::vector<WorldMapSetup::IslandSetup> none;
    return gameController.worldSetup ? gameController.worldSetup->islands : none;
}

// Every stored stage record of the main line and of the events, with whether it is an event stage's and
// its number (its index among the events).
template <class F>
void ForEachStoredStage(GameController& gameController, ISaveController& saveGame, F&& each) {
    if (!gameController.stageController) {
        return;
    }
    const StageController& stages = *gameController.stageController;
    for (const engine::Ref<StageScript>& stage : stages.stages) {
        if (stage) {
            // The callback gets a copy of the record. A change reaches the store only if the
            // callback itself calls SetObject with the name it was given; stages without a stored
            // record are skipped.
            if (std::optional<StageState> state = saveGame.GetObject<StageState>(stage->StageName())) {
                each(stage->StageName(), *state, false, StageScript::GetStageNumber(stage->StageName()));
            }
        }
    }
    // The index is the position in eventStages, with empty slots counted, so an event keeps its
    // number even when a slot before it is unset.
    for (std::size_t i = 0; i < stages.eventStages.size(); ++i) {
        const engine::Ref<StageScript>& stage = stages.eventStages[i];
        if (stage) {
            if (std::optional<StageState> state = saveGame.GetObject<StageState>(stage->StageName())) {
                each(stage->StageName(), *state, true, static_cast<int>(i));
            }
        }
    }
}

} // namespace

// Each flag is judged on its own, so an old save collects many of them. Version 1.9.4, for
// example, gets towerLoss_1_9_X, below_1_10_0, below_1_12_0, below_1_13_3 and below_1_15_0, but
// none of the steps up to 1.7.2.
OldSaveGameUpgrade::Steps OldSaveGameUpgrade::StepsFor(const AppVersion& v) {
    Steps steps;
    // Our own releases are numbered from 0.1.0; the conversions are for saves of the 1.x releases, and a
    // save of ours read by a later build of ours must keep its progress.
    if (v.Major >= 2 || v.Major == 0) {
        return steps;
    }
    steps.stageSpots = v.Minor <= 4;
    steps.premiumState = v.Minor <= 5;
    steps.below_1_7 = v.Minor <= 6;
    // The patch number counts only within minor version 7: 1.7.1 needs the step, 1.7.2 does not,
    // and 1.8.0 is not caught by its low patch number.
    steps.below_1_7_2 = v.Minor <= 6 || (v.Minor == 7 && v.Patch <= 1);
    // The one flag that is not "everything below": it holds for 1.9.4 and 1.9.5 alone, so older
    // saves do not get it.
    steps.towerLoss_1_9_X = v.Minor == 9 && (v.Patch == 4 || v.Patch == 5);
    steps.below_1_10_0 = v.Minor <= 9;
    steps.below_1_12_0 = v.Minor <= 11;
    steps.below_1_13_3 = v.Minor <= 12 || (v.Minor == 13 && v.Patch <= 2);
    steps.below_1_15_0 = v.Minor <= 14;
    return steps;
}

// ---- below 1.7: progress counters from the islands reached ----

void OldSaveGameUpgrade::UpgradeBelow_1_7(GameController& gameController) {
    // The player record is loaded once, changed by the helpers in memory and stored in the last
    // line. A helper that adds a loot box or moves the current stage relies on that final write.
    ISaveController& saveGame = gameController.SaveGame();
    std::optional<PlayerState> playerState = saveGame.GetObject<PlayerState>(PlayerController::SAVE_PlayerID);
    if (!playerState) {
        DevLog::Log(nullptr, "[< v1.7] no playerdata");
        return;
    }
    std::optional<LastStage> last = Upgrade_1_7_HandleIslands(gameController, *playerState);
    if (!last) {
        DevLog::Log(nullptr, "[< v1.7] no known stage");
        return;
    }
    // HandleIslands has completed every stored island but the last one; that one is completed
    // here, and only if its invasion goal was met. HandlePlayerStats must come first, because it
    // sets currentStage, from which the next island is looked up.
    if (Upgrade_1_7_HandlePlayerStats(last->island, *playerState, last->state)) {
        DevLog::Log(nullptr, "[< v1.7] goal completed");
        HandleStageCompletion(gameController, saveGame, *playerState, last->island);
        if (gameController.worldSetup) {
            const WorldMapSetup::IslandSetup* next =
                gameController.worldSetup->GetNextIslandByStage(playerState->currentStage);
            // Without a following island the player stays on the last one, which HandlePlayerStats
            // has already made the current stage.
            if (next != nullptr) {
                playerState->currentStage = next->stageID;
            }
        }
    }
    // The reward marks are set to the converted totals, so this must follow HandlePlayerStats,
    // which computes them. Other fields of a stored achievement record are kept.
    AchievementController::AchieveState achievements =
        saveGame.GetObject<AchievementController::AchieveState>(AchievementController::SAVE_AchievedStats)
            .value_or(AchievementController::AchieveState());
    achievements.rewardedUpToBoss = playerState->bossCounter;
    achievements.rewardedUpToWave = playerState->wave;
    saveGame.SetObject(AchievementController::SAVE_AchievedStats, achievements);

    // The stage number is taken after the possible move to the next island, so a player who has
    // just been credited with the first stage is judged by the island that follows it.
    Upgrade_1_7_HandleTutorial(gameController.Preferences(), saveGame,
                               StageScript::GetStageNumber(playerState->currentStage));
    DevLog::Log(nullptr, "[< v1.7] saving");
    saveGame.SetObject(PlayerController::SAVE_PlayerID, *playerState);
}

// Walks the islands in the order of the world setup and holds back the latest stored one. Each
// time another stored island turns up, the held one must have been finished and is completed. With
// records for islands A, B and D, A and B are completed and D is returned; C is passed over.
std::optional<OldSaveGameUpgrade::LastStage>
OldSaveGameUpgrade::Upgrade_1_7_HandleIslands(GameController& gameController, PlayerState& playerState) {
    ISaveController& saveGame = gameController.SaveGame();
    // The loot box list is updated before the loop, since HandleStageCompletion looks boxes up in
    // it by name and grants only those it finds.
    gameController.GameSettings().lootboxes.UpdateList();
    std::optional<WorldMapSetup::IslandSetup> candidate;
    for (const WorldMapSetup::IslandSetup& island : Islands(gameController)) {
        if (!saveGame.HasKey(island.stageID)) {
            continue;
        }
        if (candidate) {
            HandleStageCompletion(gameController, saveGame, playerState, *candidate);
        }
        candidate = island;
    }
    if (!candidate) {
        return std::nullopt;
    }
    // HasKey showed only that something is stored under the key. If it cannot be read as a stage
    // record, there is no last stage to convert and the caller stops before saving the player.
    std::optional<StageState> state = saveGame.GetObject<StageState>(candidate->stageID);
    if (!state) {
        return std::nullopt;
    }
    return LastStage{*candidate, *state};
}

// Rebuilds the wave and boss counters from the stage number and the invasion reached. For stage 3
// at invasion 5, stages 1 and 2 give 100 waves and 26 bosses; 5 is below the goal of 15, so 4
// bosses and 4 * 5 = 20 waves are added, making 120 and 30. At invasion 15 the full 75 waves and
// 15 bosses would be added instead.
bool OldSaveGameUpgrade::Upgrade_1_7_HandlePlayerStats(const WorldMapSetup::IslandSetup& lastIsland,
                                                       PlayerState& playerState,
                                                       const StageState& lastState) {
    const int n = StageScript::GetStageNumber(lastIsland.stageID);
    int sumWaves = 0;
    int sumBosses = 0;
    // Only stages before the last one are summed here; for stage 1 the loop does not run and both
    // sums stay 0.
    for (int stage = 1; stage < n; ++stage) {
        sumWaves += WavesPerCompletedStage[Column(stage)];
        sumBosses += InvasionsPerCompletedStage[Column(stage)];
    }
    DevLog::Log(nullptr, "[< v1.7] Conversion: completed so far : {0} waves, {1} bosses", sumWaves,
                sumBosses);
    const std::size_t column = Column(n);
    const bool completed = lastState.invasion >= InvasionsPerCompletedStage[column];
    int waves = WavesPerCompletedStage[column];
    int bosses = InvasionsPerCompletedStage[column];
    if (!completed) {
        // The invasion in progress is not credited, hence the minus one. The lower bound keeps a
        // record at invasion 0 from taking a boss and its waves off the sums.
        bosses = std::max(0, lastState.invasion - 1);
        waves = bosses * WavesPerInvasion[column];
    }
    playerState.wave = sumWaves + waves;
    playerState.bossCounter = sumBosses + bosses;
    playerState.currentStage = lastIsland.stageID;
    DevLog::Log(nullptr, "[< v1.7] Conversion: s {0} i {3} : {1} waves, {2} bosses", n, waves, bosses,
                lastState.invasion);
    return completed;
}

// Grants the island's own box and the goal box if the stage record does not show them as received.
// The claim marks are stored with the stage, so a second call adds no box twice. The boxes
// themselves go into the caller's player record, which the caller has to save.
void OldSaveGameUpgrade::HandleStageCompletion(GameController& gameController, ISaveController& saveGame,
                                               PlayerState& playerState,
                                               const WorldMapSetup::IslandSetup& island) {
    StageState state = saveGame.GetObject<StageState>(island.stageID).value_or(StageState());
    const LootBoxData& catalogue = gameController.GameSettings().lootboxes;
    const std::string islandBox = island.islandID + "_Box";
    // A box the catalogue does not know is neither granted nor marked as claimed, so the player's
    // queue gets no name that cannot be resolved.
    if (state.claimedIslandChest == 0 && catalogue.FindBox(islandBox) != nullptr) {
        playerState.AddLootboxName(islandBox);
        ++state.claimedIslandChest;
        DevLog::Log(nullptr,
                    "[< v1.7] recovered " + islandBox + " : " + std::to_string(state.claimedIslandChest));
    }
    const std::string& goalBox = catalogue.stageGoalComplete.Name();
    if (!state.receivedGoalChest && catalogue.FindBox(goalBox) != nullptr) {
        playerState.AddLootboxName(goalBox);
        state.receivedGoalChest = true;
        DevLog::Log(nullptr, "[< v1.7] recovered goal chest for " + island.stageID);
    }
    StageScript::CompleteIsland(saveGame, island);
    saveGame.SetObject(island.stageID, state);
}

void OldSaveGameUpgrade::Upgrade_1_7_HandleTutorial(const ISaveController& preferences,
                                                    ISaveController& saveGame, int stageNumber) {
    TutorialState state;
    if (!TutorialController::LoadTutorialState(preferences, saveGame, state)) {
        return; // a readable record is already there
    }
    // A tutorial that interrupted another one is dropped in favour of the one it interrupted. This
    // has to happen before the check below, which must judge the stage the player returns to.
    if (state.prevTutorial != TutorialStage::NONE) {
        DevLog::Log(nullptr, "[< v1.7] pop out: {0} back to {1}", static_cast<int>(state.currentTutorial),
                    static_cast<int>(state.prevTutorial));
        state.currentTutorial = state.prevTutorial;
        state.prevTutorial = TutorialStage::NONE;
    }
    // Past the first stage the tutorial is moved forward to at least PLAYING7. Progress beyond
    // that point is left alone, so the step never sets a player back.
    if (stageNumber > 1 && state.currentTutorial <= TutorialStage::PLAYING7) {
        DevLog::Log(nullptr, "[< v1.7] tutorial skipping from: {0} to {1}",
                    static_cast<int>(state.currentTutorial), static_cast<int>(TutorialStage::PLAYING7));
        state.currentTutorial = TutorialStage::PLAYING7;
    }
    // Stored even when neither adjustment applied, so that the state just loaded ends up in the
    // save game under its own key.
    saveGame.SetObject(TutorialController::SAVE_TutorialState, state);
}

// ---- below 1.7.2: waves counted past the invasion ----

void OldSaveGameUpgrade::UpgradeBelow_1_7_2(GameController& gameController) {
    if (std::optional<LastStage> last = TryGetLastStageStage(gameController)) {
        Upgrade_1_7_2_HandleStageState(gameController.SaveGame(), *last);
    }
}

// Finds the last island in world order whose stage record can be read. Unlike the 1.7 walk it
// completes nothing, and an unreadable record does not end the search: the last readable one
// before it stands.
std::optional<OldSaveGameUpgrade::LastStage>
OldSaveGameUpgrade::TryGetLastStageStage(const GameController& gameController) {
    const ISaveController& saveGame = gameController.SaveGame();
    std::optional<LastStage> last;
    for (const WorldMapSetup::IslandSetup& island : Islands(gameController)) {
        if (saveGame.HasKey(island.stageID)) {
            if (std::optional<StageState> state = saveGame.GetObject<StageState>(island.stageID)) {
                last = LastStage{island, *state};
            }
        }
    }
    return last;
}

// Caps the wave within an invasion at 3 and takes the same amount off the running total, so that
// the two stay in step. A record with wave 5 and waveTotal 25 has an overshoot of 2 and becomes
// wave 3 and waveTotal 23.
void OldSaveGameUpgrade::Upgrade_1_7_2_HandleStageState(ISaveController& saveGame, LastStage& last) {
    StageState& state = last.state;
    const int overshoot = state.wave - 3;
    if (overshoot > 0) {
        DevLog::Log(nullptr, "[< v1.7.2] Overshoot detected ({0}). Old wave: {1}, old waveTotal: {2}",
                    overshoot, state.wave, state.waveTotal);
        state.wave -= overshoot;
        state.waveTotal -= overshoot;
        // The repeat mark belongs to the wave position that was just changed, so it is cleared
        // together with it.
        state.repeatCurrentWave = false;
        DevLog::Log(nullptr, "[< v1.7.2] Overshoot corrected. New wave: {0}, new waveTotal: {1}", state.wave,
                    state.waveTotal);
    }
    saveGame.SetObject(last.island.stageID, state);
}

// ---- 1.9.4 and 1.9.5: towers lost ----

void OldSaveGameUpgrade::Upgrade_1_9_X(GameController& gameController) {
    DevLog::Log(nullptr, "[Upgrade 1.9.X] Upgrading 1.9.X save game. Tower loss will be reimbursed.");
    ISaveController& saveGame = gameController.SaveGame();
    ReimbursmentState state =
        saveGame.GetObject<ReimbursmentState>(ReimbursementController::SAVE_ReimbursementState)
            .value_or(ReimbursmentState());
    // Only leaves a request in the reimbursement record; no tower is given back here. The other
    // fields of an existing record survive, as it is loaded first and written back whole.
    state.reimburseTowerLoss = true;
    saveGame.SetObject(ReimbursementController::SAVE_ReimbursementState, state);
}

// ---- below 1.10.0: drops carry their values ----

void OldSaveGameUpgrade::Upgrade_1_10_0(GameController& gameController) {
    DevLog::Log(nullptr, "[Upgrade 1.10.0] Upgrading <1.10.0 save game.");
    ISaveController& saveGame = gameController.SaveGame();
    std::optional<PlayerState> playerState = saveGame.GetObject<PlayerState>(PlayerController::SAVE_PlayerID);
    if (!playerState) {
        DevLog::LogError(nullptr, "[Upgrade 1.10.0] Player State is null, shouldn't happen.");
        return;
    }
    // One price is worked out for both conversions, so a money card is worth the same in an opened
    // loot box and in a daily deal.
    const BigValue price = GetStateLessRoulettePrice(gameController, *playerState);
    UpgradePlayerState(gameController, *playerState, price);
    UpgradePremiumCurrencyState(gameController, price);
}

// Works out the roulette price from the balance and the stored stage record, without a running
// stage. The price is base * exponent^(invasion + 1): with base 10, exponent 2 and a stored
// invasion of 2 it is 10 * 2^3 = 80. An unknown stage or one without balance data gives a default
// BigValue.
BigValue OldSaveGameUpgrade::GetStateLessRoulettePrice(const GameController& gameController,
                                                       const PlayerState& playerState) {
    const StageScript* stage = gameController.stageController
                                   ? gameController.stageController->GetStage(playerState.currentStage)
                                   : nullptr;
    if (stage == nullptr || !stage->balanceController) {
        return BigValue();
    }
    const StageBalance& balance = stage->balanceController->GetStageBalance(gameController.Cohort());
    const std::optional<StageState> state =
        gameController.SaveGame().GetObject<StageState>(playerState.currentStage);
    // Stored invasions count from 0, so the first invasion and a stage without a record both use
    // level 1.
    const int level = state ? state->invasion + 1 : 1;
    BigValue price = BigValue::Pow(BigValue(static_cast<double>(balance.exponentCostRoulette)), level);
    price.MultiplyValue(BigValue(static_cast<double>(balance.costRouletteBase)));
    if (price.CoreExponent() == 0) {
        price.Floor();
    }
    return price;
}

// Splits the old flat list of drawn cards into the three lists of the new result. The old list
// holds the regular cards, then the premium ones, then the RV ones: with counts of 3, 2 and 1, the
// slices are positions 0 to 2, 3 to 4, and 5. The record is stored only when the whole conversion
// succeeds.
void OldSaveGameUpgrade::UpgradePlayerState(GameController& gameController, PlayerState& playerState,
                                            const BigValue& price) {
    if (!playerState.opening) {
        DevLog::Log(nullptr, "[Upgrade 1.10.0] No need to upgrade PlayerState.");
        return;
    }
    gameController.GameSettings().lootboxes.UpdateList();
    const BaseLootboxDefinition* box = playerState.GrabLootbox(gameController.GameSettings());
    if (box == nullptr) {
        DevLog::LogError(
            nullptr,
            "[Upgrade 1.10.0] Legacy lootbox state found, but no lootbox is queued, shouldn't happen.");
        return;
    }
    const std::vector<CardID>& ids = *playerState.opening;
    const int base = box->BaseCount();
    const int premium = box->PremiumCount();
    const int rv = box->RVCount();
    const int both = box->PremiumAndBaseCount();
    // The old list carries no borders of its own, so the box's counts must add up to its exact
    // length. Without this check, slice could build iterators past the end of the vector.
    if (base + premium != both || rv + both != static_cast<int>(ids.size())) {
        DevLog::LogWarning(nullptr, "[Upgrade 1.10.0] Lootbox size mismatch! Regenerating lootbox {0}",
                           box->Name());
        return;
    }
    DevLog::Log(nullptr, "[Upgrade 1.10.0] Converting legacy lootbox state to new state.");
    const auto slice = [&ids](int from, int count) {
        return std::vector<CardID>(ids.begin() + from, ids.begin() + from + count);
    };
    LootBoxResult result;
    result.resultRegular = ConvertDrops(gameController, slice(0, base), price);
    result.resultPremium = ConvertDrops(gameController, slice(base, premium), price);
    result.resultRV = ConvertDrops(gameController, slice(both, rv), price);
    // ids refers to the vector inside opening, so the list may be cleared only after all three
    // slices have been converted.
    playerState.opening.reset();
    playerState.openingResult = std::move(result);
    gameController.SaveGame().SetObject(PlayerController::SAVE_PlayerID, playerState);
}

void OldSaveGameUpgrade::UpgradePremiumCurrencyState(GameController& gameController, const BigValue& price) {
    using State = PremiumCurrencyController::PremiumCurrencyState;
    ISaveController& saveGame = gameController.SaveGame();
    std::optional<State> state = saveGame.GetObject<State>(PremiumCurrencyController::SAVE_PremiumCurrency);
    if (!state) {
        DevLog::LogError(nullptr, "[Upgrade 1.10.0] Premium Currency State is null, shouldn't happen.");
        return;
    }
    DevLog::Log(nullptr, "[Upgrade 1.10.0] Converting legacy daily deal state to new state.");
    // The deals are visited by reference, so the new drop results land in the state that is stored
    // below. Deals without a card are left as they are.
    for (PremiumCurrencyController::DailyDealInfo& deal : state->dailyDealInfo) {
        if (deal.card) {
            deal.card->dropResult = DropResult(
                deal.card->cardID, GetStateLessCardValue(gameController, price, deal.card->cardID));
        }
    }
    saveGame.SetObject(PremiumCurrencyController::SAVE_PremiumCurrency, *state);
}

// Keeps order and length: each card ID yields one drop, even if its card is unknown and its value
// is only the default.
std::vector<DropResult> OldSaveGameUpgrade::ConvertDrops(const GameController& gameController,
                                                         const std::vector<CardID>& ids,
                                                         const BigValue& price) {
    std::vector<DropResult> drops;
    drops.reserve(ids.size());
    for (CardID id : ids) {
        drops.emplace_back(id, GetStateLessCardValue(gameController, price, id));
    }
    return drops;
}

// Values a card for a drop stored before drops had values. Money cards are worth the roulette
// price, times their multiplier if they have one: at a price of 80, a multiplier of 3 gives 240.
// Other item cards report their own value.
BigValue OldSaveGameUpgrade::GetStateLessCardValue(const GameController& gameController,
                                                   const BigValue& price, CardID id) {
    if (!gameController.cardController) {
        return BigValue();
    }
    const auto& cards = gameController.cardController->availableCards;
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [id](const auto& card) { return card && card->cardID == id; });
    // A card that is not in the list and a card that is not an item card both end as a null
    // pointer here, and so get the default value.
    const auto* item = found != cards.end() ? dynamic_cast<const ItemCardSetup*>(found->get()) : nullptr;
    if (item == nullptr) {
        return BigValue();
    }
    if (item->itemType == ItemType::Money) {
        BigValue value = price;
        if (const auto* multiplier = dynamic_cast<const ItemMultiplierCardSetup*>(item)) {
            value.MultiplyValue(BigValue(static_cast<double>(multiplier->multiplier)));
        }
        return value;
    }
    return item->GetCardValue(gameController);
}

// ---- below 1.12.0: dynamic health reset, the starter pack moves to the offer ladder ----

void OldSaveGameUpgrade::Upgrade_1_12_0(GameController& gameController) {
    DevLog::Log(nullptr, "[Upgrade 1.12.0] Upgrading <1.12.0 save game.");
    UpgradeStages(gameController);
    MoveStartTimeToOfferController(gameController);
}

void OldSaveGameUpgrade::UpgradeStages(GameController& gameController) {
    // The null filter becomes an empty function, which ResetDynamicHealth takes to mean that no
    // stage is exempt.
    ResetDynamicHealth(gameController, gameController.SaveGame(), "1.12.0", nullptr);
}

// Carries the starter pack's start time from the gem record to the offer record. Errors on either
// side are logged and not passed on, so a damaged record costs this start time but does not stop
// the rest of the upgrade.
void OldSaveGameUpgrade::MoveStartTimeToOfferController(GameController& gameController) {
    ISaveController& saveGame = gameController.SaveGame();
    std::optional<DateTime> start;
    try {
        start = LoadOfferTime(saveGame);
    } catch (const std::exception& e) {
        DevLog::LogError(nullptr, "[Save Upgrade] issue with loading StarterPack\n{0}", e.what());
    }
    // A time no later than the default DateTime means that the pack was never started, so no offer
    // is created for it.
    if (!start || start->Ticks() <= DateTime().Ticks()) {
        return;
    }
    try {
        SaveOfferTime(saveGame, *start);
    } catch (const std::exception& e) {
        DevLog::LogError(nullptr, "[Save Upgrade] issue with saving StarterPack\n{0}", e.what());
    }
}

// Searches the raw XML by element name instead of loading a typed record. The two ways of finding
// nothing differ: a record that gives no document throws, for the caller to log, while one without
// exactly one such element quietly returns none.
std::optional<DateTime> OldSaveGameUpgrade::LoadOfferTime(const ISaveController& saveGame) {
    const std::string text = saveGame.GetString(PremiumCurrencyController::SAVE_PremiumCurrency, "");
    const std::unique_ptr<pugi::xml_document> document = XmlUtility::XMLFromBase64(text, false, nullptr);
    if (!document) {
        throw RecordReadError("no gem record to read the starter pack from");
    }
    const pugi::xpath_node_set found = XmlUtility::FindNodes(*document, "//starterPackOfferStarted");
    if (found.size() != 1) {
        return std::nullopt;
    }
    return DateTime::ParseIso(found.first().node().text().as_string());
}

void OldSaveGameUpgrade::SaveOfferTime(ISaveController& saveGame, DateTime start) {
    OldOfferController::OfferState state =
        saveGame.GetObject<OldOfferController::OfferState>(OldOfferController::SAVE_OfferState)
            .value_or(OldOfferController::OfferState());
    // An offer already running in the offer record takes precedence; the old start time is then
    // dropped and the record stays unwritten.
    if (state.currentOffer != IAP_OfferID::None) {
        return;
    }
    state.eventOffer = IAP_OfferID::StarterPack;
    state.offerStarted = start;
    state.startedOffer = true;
    saveGame.SetObject(OldOfferController::SAVE_OfferState, state);
}

// ---- below 1.13.3: the anti-air part of the dynamic health ----

void OldSaveGameUpgrade::Upgrade_1_13_3(GameController& gameController) {
    DevLog::Log(nullptr, "[Upgrade 1.13.3] Upgrading <1.13.3 save game.");
    // Written with the other steps' records and the version in the caller's one write.
    UpgradeStages_1_13_3(gameController);
}

void OldSaveGameUpgrade::UpgradeStages_1_13_3(GameController& gameController) {
    const GameSettings& settings = gameController.GameSettings();
    // The start health comes from the balance settings; without them there is no value to write,
    // and the records stay untouched.
    if (!settings.gameBalanceControl) {
        return;
    }
    const BigValue& startHealth = settings.gameBalanceControl->dynamicHealth.startHealth;
    ISaveController& saveGame = gameController.SaveGame();
    ForEachStoredStage(
        gameController, saveGame, [&](const std::string& name, StageState& state, bool isEventStage, int) {
            // Main-line stages are changed only if their anti-air minimum is still the default
            // value, so one that has already been raised is kept. Event stages get the start value
            // regardless. The rest of the dynamic health stays as stored in both cases.
            if (!isEventStage && !(state.dynamicHealth.minimumHealthAntiAir == BigValue())) {
                return;
            }
            DevLog::Log(nullptr,
                        isEventStage ? "[Upgrade 1.13.3] Resetting dynamic health for event stage {0}."
                                     : "[Upgrade 1.13.3] Fixing dynamic air tower health for stage {0}.",
                        name);
            state.dynamicHealth.minimumHealthAntiAir = startHealth;
            saveGame.SetObject(name, state);
        });
}

// ---- below 1.15.0: version keys move into the save game ----

void OldSaveGameUpgrade::Upgrade_1_15_0(GameController& gameController) {
    DevLog::Log(nullptr, "[Upgrade 1.15.0] Upgrading <1.15.0 save game.");
    DevLog::Log(nullptr, "[Upgrade 1.15.0] converting important preferences to savegame.");
    ISaveController& preferences = gameController.Preferences();
    ISaveController& saveGame = gameController.SaveGame();
    // The first version keeps its key and only changes stores, whereas the latest version also
    // gets a new key in the save game.
    ConvertPreferenceToSavegame(BaseGameController::SAVE_FirstVersion, preferences,
                                BaseGameController::SAVE_FirstVersion, saveGame);
    ConvertPreferenceToSavegame(GameController::PREF_LatestAppVersion, preferences,
                                BaseGameController::SAVE_LastVersion, saveGame);
}

// Moves one string between stores and overwrites what the target key held. If the source key is
// absent, the target is left alone, so running the step again after a move does not blank the
// value.
void OldSaveGameUpgrade::ConvertPreferenceToSavegame(const std::string& convert, ISaveController& pref,
                                                     const std::string& to, ISaveController& saveGame) {
    if (!pref.HasKey(convert)) {
        return;
    }
    const std::string text = pref.GetString(convert, "");
    pref.DeleteKey(convert);
    saveGame.SetString(to, text);
}

// ---- shared ----

void OldSaveGameUpgrade::ResetDynamicHealth(GameController& gameController, ISaveController& saveGame,
                                            const std::string& tag,
                                            const FilterDynamicHealthReset& skipFunction) {
    // Replaces the whole dynamic health of every stored stage the filter does not exempt; the
    // other stage fields are kept. Exempt records are not written at all.
    ForEachStoredStage(gameController, saveGame,
                       [&](const std::string& name, StageState& state, bool isEventStage, int number) {
                           if (skipFunction && skipFunction(state, isEventStage, number)) {
                               return;
                           }
                           DevLog::Log(nullptr,
                                       isEventStage
                                           ? "[Upgrade {1}] Resetting dynamic health for event stage {0}."
                                           : "[Upgrade {1}] Resetting dynamic health for stage {0}.",
                                       name, tag);
                           state.dynamicHealth = StageState::DynamicHealthState();
                           saveGame.SetObject(name, state);
                       });
}

DateTime
OldSaveGameUpgrade::GetObsoleteStartTime(const PremiumCurrencyController::PremiumCurrencyState& state) {
    // A start time counts only if the pack was shown; otherwise the default DateTime stands for
    // "never started", as in MoveStartTimeToOfferController.
    return state.shownStarterPack ? state.starterPackOfferStarted : DateTime();
}

} // namespace vyr
