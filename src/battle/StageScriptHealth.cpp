/*
 * Works out how much health enemies and bosses get from a stored minimum that follows the player's
 * strength. The minimum is kept from the save, carried over from the previous stage, or built from
 * balance data in two steps, the second of which measures the towers on the board. During an
 * invasion the health of a wave climbs from that minimum. A finished invasion raises the minimum
 * itself, and lost waves slow the next climb or cut the minimum. The settings in dynamicHealth
 * must be loaded before the values in state.dynamicHealth are created, since the carry-over and
 * the tower step both read them.
 */
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "engine/Random.h"
#include "game/AppContext.h"
#include "game/CohortType.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/WorldMapSetup.h"
#include "lib/DevLog.h"
#include "meta/PlayerController.h"
#include "services/Analytics.h"
#include "services/RemoteController.h"
#include "towers/CardState.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"

#include <algorithm>
#include <array>

namespace vyr {

namespace {

// Values read field by field (a save, a remote block) are brought into normal form first, so that
// they compare and print right.
BigValue Normalised(BigValue value) {
    value.MakeSafe();
    return value;
}

} // namespace

float StageScript::StageState::DynamicHealthState::winRatio() const {
    // Without losses the ratio is 1, even if nothing has been won yet; this also avoids dividing
    // by zero.
    if (totalLosses == 0) {
        return 1.0f;
    }
    // 3 wins and 4 losses give 0.75; 6 wins and 4 losses are capped at 1.
    return std::min(static_cast<float>(totalWins) / static_cast<float>(totalLosses), 1.0f);
}

BigValue StageScript::MinimumHealthCombined() const {
    const PlayerController* player = Player();
    // A missing player counts as stage 0 and so gets the ground minimum alone. From the player's
    // stage 11 on, the anti-air minimum is added.
    const int playerStage = player != nullptr ? GetStageNumber(player->CurrentStage()) : 0;
    return playerStage <= 10 ? MinimumHealth() : MinimumHealth() + MinimumHealthAntiAir();
}

float StageScript::DynamicPercentage() const {
    // percentageRef is the position within the percentage range. CompleteRound lowers it for lost
    // waves, which flattens the growth of the next invasion.
    return dynamicHealth.percentage.Lerp(state.dynamicHealth.percentageRef);
}

// ---- settings ----

const GameSettings* StageScript::BalancedSettingsIfAny() {
    const vyr::GameSettings* settings = SettingsIfAny();
    return settings != nullptr && settings->gameBalanceUsed != nullptr ? settings : nullptr;
}

void StageScript::UpdateDynamicHealth() {
    RemoteController* remote = RemoteIfAny();
    if (remote == nullptr) {
        return;
    }
    // The settings are handed over by address, so the remote can change them in place. The cohort
    // is read afterwards, once that call is done.
    remote->HandleDynamicHealth(&dynamicHealth);
    Analytics::LogDHCohort(remote->DH_Cohort());
}

void StageScript::InitializeDynamicHealthSettings() {
    DevLog::Log(this, "[Dynamic Health] Initializing dynamic health settings from game balance.");
    const vyr::GameSettings* settings = SettingsIfAny();
    if (const GameBalance* balance = settings != nullptr ? settings->gameBalanceUsed : nullptr) {
        // Replaces the whole settings block, so a call after UpdateDynamicHealth would discard
        // whatever the remote wrote. Without a balance the present values stay.
        dynamicHealth = balance->dynamicHealth;
    }
}

// ---- the minimum health of the stage ----

void StageScript::InitializeDynamicHealthState() {
    StageState::DynamicHealthState& health = state.dynamicHealth;
    health.minimumHealth = Normalised(health.minimumHealth);
    health.minimumHealthAntiAir = Normalised(health.minimumHealthAntiAir);
    // A minimum of zero means that no state has been created yet. The value is normalised first,
    // because a raw one might not compare equal to zero.
    if (!(health.minimumHealth == BigValue())) {
        DevLog::Log(this, "[Dynamic Health] Dynamic health state loaded from save game.");
        return;
    }
    CreateDynamicHealthState();
}

void StageScript::CreateDynamicHealthState() {
    const WorldMapSetup* world = World();
    const WorldMapSetup::IslandSetup* previous =
        world ? world->GetPreviousIslandByStage(StageName()) : nullptr;
    if (previous != nullptr) {
        if (std::optional<StageState> before = LoadState<StageState>(SaveGame(), previous->stageID)) {
            before->dynamicHealth.minimumHealth = Normalised(before->dynamicHealth.minimumHealth);
            // A previous stage whose minimum is still zero has nothing to carry over, so control
            // falls through to the balance data.
            if (!(before->dynamicHealth.minimumHealth == BigValue())) {
                CreateDynamicHealthStateFromPreviousStage(*before);
                return;
            }
        }
    }
    CreateDynamicHealthStateFromLevelDataStep1();
}

void StageScript::CreateDynamicHealthStateFromPreviousStage(const StageState& previousStage) {
    DevLog::Log(this, "[Dynamic Health] Creating dynamic health state from previous stage.");
    const StageState::DynamicHealthState& before = previousStage.dynamicHealth;
    // The worse the win ratio, the larger the cut. With an adjustment range of 0 to 0.4, a ratio
    // of 0.75 gives Lerp(0.25) = 0.1 and a factor of 0.9; a ratio of 1 uses the start of the
    // range.
    const float factor = 1.0f - dynamicHealth.adjustment.Lerp(1.0f - before.winRatio());
    const BigValue share(static_cast<double>(factor));
    SetMinimumHealth(Normalised(before.minimumHealth) * share);
    const RemoteController* remote = RemoteIfAny();
    // At stage 11 the anti-air minimum starts from the remote value instead of the carried one.
    // Event stages, and play without a remote, keep the scaled value of the previous stage.
    if (!IsEventStage() && StageNumber() == 11 && remote != nullptr) {
        SetMinimumHealthAntiAir(remote->StartingAirHealth());
    } else {
        SetMinimumHealthAntiAir(Normalised(before.minimumHealthAntiAir) * share);
    }
}

void StageScript::CreateDynamicHealthStateFromLevelDataStep1() {
    DevLog::Log(this, "[Dynamic Health] Initializing dynamic health state from balance data (Step 1/2).");
    const int invasion = Invasion();
    const BigValue base = currentBalance ? currentBalance->GetInvasionMinimumHealth(invasion) : BigValue();
    const float steepness =
        (currentBalance ? currentBalance->curveDifficultySteepness : 0.0f) * static_cast<float>(invasion);
    // The difficulty reads the game settings; without them it counts as none.
    const bool hasSettings = gameController && SettingsIfAny() != nullptr;
    const BigValue difficulty(static_cast<double>(hasSettings ? gameController->difficultyCurrent() : 0.0f));
    // With base 100, a curve steepness of 0.1, invasion 3 and difficulty 2 this gives 100 + 100 *
    // 0.3 * 2 = 160. In invasion 0 the base stays unchanged.
    SetMinimumHealth(base + base * BigValue(static_cast<double>(steepness)) * difficulty);
    state.dynamicHealth.percentageRef = 1.0f;
    // Leaves the way open for step 2, which replaces this estimate and also fills in the anti-air
    // minimum.
    state.dynamicHealth.calculatedFromTowerSetup = false;
}

void StageScript::CreateDynamicHealthStateFromLevelDataStep2() {
    // The result depends on random draws and on the current board, so it is taken once and kept; a
    // second run would give different health.
    if (state.dynamicHealth.calculatedFromTowerSetup) {
        return;
    }
    DevLog::Log(this, "[Dynamic Health] Calculating dynamic health state tower DPS (Step 2/2).");
    const LevelManagerScript* levelManager = LevelManager();
    const TowerController* towers = levelManager != nullptr ? levelManager->towers.get() : nullptr;
    BigValue ground =
        towers ? towers->GetActiveTowersDPS(static_cast<int>(TowerDamageType::Ground)) : BigValue();
    BigValue air = towers ? towers->GetActiveTowersDPS(static_cast<int>(TowerDamageType::Air)) : BigValue();
    // AIR is left out because the anti-air power is completed separately below.
    static constexpr std::array<TowerType, 4> ReferenceKinds = {TowerType::STC, TowerType::DOT,
                                                                TowerType::SLOW, TowerType::SPLASH};
    // Each empty spot counts as a randomly drawn reference tower, so a sparsely filled board does
    // not lead to very weak enemies.
    for (int empty = EmptyBoardSpots(); empty > 0; --empty) {
        const int pick = engine::Random::Range(0, static_cast<int>(ReferenceKinds.size()));
        ground = ground + GetReferenceTowerPower(ReferenceKinds[static_cast<std::size_t>(pick)]);
    }
    if (air == BigValue()) {
        air = GetReferenceTowerPower(TowerType::AIR);
    }
    DevLog::Log(this, "[Dynamic Health] Tower DPS (Regular): {0}, Tower DPS (Anti-Air): {1} ", ground, air);
    const BigValue seconds(static_cast<double>(dynamicHealth.hitsRequired));
    // Power per second times hitsRequired: 200 DPS and a setting of 5 give a minimum of 1000.
    SetMinimumHealth(ground * seconds);
    SetMinimumHealthAntiAir(air * seconds);
    state.dynamicHealth.calculatedFromTowerSetup = true;
    DevLog::Log(this, "[Dynamic Health] Min health (Regular): {0}, Min health (Anti-Air): {1}",
                MinimumHealth(), MinimumHealthAntiAir());
}

int StageScript::EmptyBoardSpots() const {
    if (!spots) {
        return 0;
    }
    int empty = 0;
    for (const engine::Ref<TowerLocationScript>& spot : spots->unlockedSpotsTowers) {
        // A missing location, a spot without a tower and a spot whose tower is inactive all count
        // as empty.
        const bool taken = spot && spot->CurrentTower && spot->CurrentTower->gameObject().activeInHierarchy();
        empty += taken ? 0 : 1;
    }
    return empty;
}

BigValue StageScript::GetReferenceTowerPower(TowerType type) const {
    CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    const LevelManagerScript* levelManager = LevelManager();
    const TowerController* towers = levelManager != nullptr ? levelManager->towers.get() : nullptr;
    if (cards == nullptr || towers == nullptr) {
        return BigValue();
    }
    CardController::TowerCardStatePtr card = cards->GetActiveSlot(type);
    if (!card) {
        // An unequipped ground kind adds nothing to the sum. For AIR a placeholder card steps in,
        // since the anti-air minimum would otherwise be zero when no such tower stands on the
        // board.
        if (type != TowerType::AIR) {
            return BigValue();
        }
        card = cards->GetPlaceholderTowerCardSetup(CardID::C_TowerAntiAir);
    } else if (card->GetRarity() == CardRarity::Legendary) {
        card = LowerCardOfKind(*cards, card->CardIDeither());
    }
    return card ? towers->GetTowerDPS(card.get(), RouletteLevel()) : BigValue();
}

// A legendary card is measured by the best lower card of its kind the player owns.
std::shared_ptr<TowerCardState> StageScript::LowerCardOfKind(CardController& cards, CardID legendary) {
    // The steps are tried from the smallest up and the first available card wins: an id of 412345
    // would try 312345, then 212345, then 112345.
    for (const int step : {100000, 200000, 300000}) {
        if (auto lower =
                cards.GetAvailableTowerCardSetup(static_cast<CardID>(static_cast<int>(legendary) - step))) {
            return lower;
        }
    }
    // The last resort is the STC card, whatever the kind of the legendary one. The result may be
    // empty, which the caller checks.
    return cards.GetAvailableTowerCardSetup(CardID::C_TowerSTC);
}

// ---- health of a wave ----

BigValue StageScript::GetEnemyHealth(TowerType resistance, bool isBoss) const {
    // A boss gets the combined minimum whatever its resistance is.
    const BigValue minimum =
        resistance == TowerType::AIR && !isBoss ? MinimumHealthAntiAir() : MinimumHealthCombined();
    // Fewer than three waves per invasion leave no ramp to climb: the full share at once.
    const int rampWaves = InvasionWaveCount() - 2;
    // Ten waves give a ramp of 8: wave 4 stands at 0.5, and waves 8 and 9 are both at the full 1.
    const float progress =
        rampWaves > 0 ? std::min(static_cast<float>(state.wave) / static_cast<float>(rampWaves), 1.0f) : 1.0f;
    DevLog::Log(this, "[Level Manager] roundProgress is: {0} = {1} / {2}", progress, state.wave, rampWaves);
    const float share = dynamicHealth.useInvasionCurve
                            ? DynamicPercentage() * InvasionCurve().Evaluate(progress)
                            : DynamicPercentage() * std::clamp(progress, 0.0f, 1.0f);
    // The added 1 makes the minimum the floor of the climb. A percentage of 0.6 at a linear
    // progress of 0.5 gives 1.3 times the minimum.
    return Normalised(minimum * BigValue(static_cast<double>(share + 1.0f)));
}

BigValue StageScript::GetEnemyHealth() const {
    if (IsBossWave()) {
        return GetBossHealth();
    }
    return GetEnemyHealth(WaveKind().resistance, false);
}

BigValue StageScript::GetBossHealth() const {
    const vyr::GameSettings* settings = BalancedSettingsIfAny();
    const int count = settings != nullptr ? settings->GetEnemyWaveCount(Invasion()) : 1;
    return GetBossHealth(GetEnemyHealth(TowerType::NONE, true), count);
}

BigValue StageScript::GetBossHealth(const BigValue& enemyHealth, int enemyCount) const {
    const vyr::GameSettings* settings = BalancedSettingsIfAny();
    // In this mode the enemy health and count passed in are ignored. A base of 1000 with a growth
    // of 2 gives 8000 in invasion 3, and the plain base in invasion 0.
    if (settings != nullptr && settings->useNewBossHealth() && currentBalance) {
        BigValue health(static_cast<double>(currentBalance->healthBossBase));
        const BigValue growth(static_cast<double>(currentBalance->exponentHealthBoss));
        for (int invasion = 0; invasion < Invasion(); ++invasion) {
            health = health * growth;
        }
        return health;
    }
    const float multiplier = currentBalance ? currentBalance->multiplierDynamicHealthBoss : 1.0f;
    // The boss stands in for a whole wave: 100 health, a multiplier of 1.5 and 20 enemies give
    // 3000.
    return enemyHealth * BigValue(static_cast<double>(multiplier * static_cast<float>(enemyCount)));
}

const engine::AnimationCurve& StageScript::InvasionCurve() {
    // Static because the function returns a reference, which must outlive the call.
    static const engine::AnimationCurve flat = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    const vyr::GameSettings* settings = BalancedSettingsIfAny();
    return settings != nullptr ? settings->curveDifficultyInvasion() : flat;
}

// ---- won and lost invasions ----

void StageScript::CompleteRound() {
    StageState::DynamicHealthState& health = state.dynamicHealth;
    // The same share that GetEnemyHealth reaches at full progress, so the next invasion starts
    // about where this one ended. It must be computed before percentageRef changes below.
    const float growth = dynamicHealth.useInvasionCurve
                             ? InvasionCurve().Evaluate(1.0f) * DynamicPercentage() + 1.0f
                             : DynamicPercentage() + 1.0f;
    const BigValue before = health.minimumHealth;
    const BigValue factor(static_cast<double>(growth));
    health.minimumHealth = health.minimumHealth * factor;
    health.minimumHealthAntiAir = health.minimumHealthAntiAir * factor;
    // At least 1, so that a setting of zero cannot cause a division by zero.
    const int lossMax = std::max(1, dynamicHealth.lossMax);
    // Two lost waves with a lossMax of 5 leave 0.6; five or more leave 0. The loss counter may be
    // cleared only after this.
    health.percentageRef =
        std::max(0.0f, 1.0f - static_cast<float>(health.waveLosses) / static_cast<float>(lossMax));
    health.changedStage = false;
    health.waveLosses = 0;
    DevLog::Log(this, "[Dynamic Health] Invasion complete: min health {0} -> {1}, next growth {2}", before,
                health.minimumHealth, DynamicPercentage() + 1.0f);
}

void StageScript::AddWaveLoss() {
    // The counter feeds both AdjustDynamicHealth, during the invasion, and CompleteRound, at its
    // end.
    ++state.dynamicHealth.waveLosses;
    state.HandleWaveMinutes();
}

void StageScript::AdjustDynamicHealth() {
    // The counter is not cleared here, so once the threshold is reached each further call cuts
    // again, until CompleteRound resets it.
    if (state.dynamicHealth.waveLosses < dynamicHealth.lossAdjustment) {
        return;
    }
    static constexpr std::array<CohortType, 1> Tournament = {CohortType::StageTournament};
    PlayerController* player = Player();
    // A player is found only through gameController, so the pointer test also covers the
    // controller.
    if (player != nullptr && gameController->IsCohort(Tournament)) {
        Analytics::LogLossPercentageAmount(player->AddLossPercentageCount(IsEventStage()));
    }
    // A value of 0.1 keeps 0.9 of the ground minimum, and two cuts in a row keep 0.81.
    const BigValue keep(static_cast<double>(1.0f - dynamicHealth.lossAdjustmentPercentage.chance));
    SetMinimumHealth(MinimumHealth() * keep);
}

} // namespace vyr
