/*
 * Moves a stage through its waves, invasions and final goal. A cleared wave advances the counters;
 * a cleared boss also starts a timed sequence that grants the chest, delays the next wave and
 * unlocks a tower location. A lost wave steps the counters back, and a lost boss makes the wave
 * before it repeat. Reaching the end wave marks the island as completed in the save and opens the
 * next one. The goal display is computed from the counters, so it must be refreshed after they
 * move. clearedInvasion and isCompletingRound tie the boss sequence together across its waits.
 */
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "engine/Animator.h"
#include "game/AppContext.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInGameMenu.h"
#include "game/IInfoScript.h"
#include "game/ITopUI.h"
#include "lib/DevLog.h"
#include "meta/AchievementController.h"
#include "meta/BaseIsland.h"
#include "meta/BonusUIController.h"
#include "meta/PlayerController.h"
#include "services/Analytics.h"
#include "towers/StashUIController.h"
#include "towers/TowerSpotController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <climits>

namespace vyr {

namespace {

// The remainder of truncated division, as the boss rule counts negative waves.
int TruncatedRemainder(int value, int divisor) {
    // A zero divisor gives 0 instead of a crash. The sign follows the value: -7 with a divisor of
    // 5 gives -2.
    return divisor == 0 ? 0 : value % divisor;
}

} // namespace

// ---- neighbours ----

LevelManagerScript* StageScript::LevelManager() const {
    // This and the lookups below return null when the controller or the part is missing, so
    // callers must test the result.
    return gameController ? gameController->levelManager.get() : nullptr;
}

PlayerController* StageScript::Player() const {
    return gameController ? gameController->playerController.get() : nullptr;
}

AchievementController* StageScript::Achievements() const {
    return gameController ? gameController->achievements.get() : nullptr;
}

const WorldMapSetup* StageScript::World() const {
    return gameController ? gameController->worldSetup.get() : nullptr;
}

RemoteController* StageScript::RemoteIfAny() const {
    return gameController ? gameController->RemoteSettings() : nullptr;
}

const ArtSettingsData& StageScript::Art() const {
    // Static, so the returned reference stays valid when there is no controller or no art
    // settings.
    static const ArtSettingsData defaults;
    return gameController && gameController->artSettings ? *gameController->artSettings : defaults;
}

// ---- counters ----

int StageScript::InvasionStartWaveZeroBased() const {
    const int playerWave = PlayerWave();
    if (!IsInEndlessWave()) {
        // Player wave 23 at wave 3 of the invasion means that it began at 20.
        return playerWave - state.wave;
    }
    // In endless play the player's wave stands still, so whole invasions are added instead. With
    // player wave 49 and ten waves each, the first endless invasion starts at 50 and the second at
    // 60.
    return playerWave + InvasionWaveCount() * (EndlessInvasions() - 1) + 1;
}

bool StageScript::IsLastRound() const {
    return PlayerWave() == StageEndWave();
}

void StageScript::SetRepeatCurrentWave(bool repeat) {
    if (state.repeatCurrentWave != repeat) {
        state.repeatCurrentWave = repeat;
    }
}

bool StageScript::ShouldProgressShowWave(int displayWave) const {
    // The last stage goes on endlessly, so there waves beyond the end are shown too.
    return displayWave <= StageEndWaveOneBased() || IsLastStage;
}

int StageScript::PlayerWave() const {
    const PlayerController* player = Player();
    return player != nullptr ? player->Wave() : 0;
}

void StageScript::MovePlayerWave(int step) {
    // Endless invasions and event stages keep their own counters and leave the player's wave where
    // it is.
    if (EndlessInvasions() != 0 || IsEventStage()) {
        return;
    }
    if (PlayerController* player = Player()) {
        player->SetWave(player->Wave() + step);
    }
}

// ---- boss waves ----

bool StageScript::IsBossWave(int waveZeroBased) const {
    // The wave counts from the stage start. The stage's last wave is a boss even when its invasion
    // is shorter than usual.
    if (waveZeroBased == StageEndWave() - StageStartWave()) {
        return true;
    }
    const int count = InvasionWaveCount();
    // With ten waves per invasion, waves 9, 19 and 29 are bosses. Wave -1 is not: its remainder is
    // -1, and adding 1 gives 0.
    return TruncatedRemainder(waveZeroBased, count) + 1 == count;
}

int StageScript::GetNextBossWave(int waveZeroBased) const {
    // Takes a wave counted over all stages and converts it for IsBossWave. The starting wave
    // itself may be the answer, and one invasion's length is enough to meet a boss.
    for (int wave = waveZeroBased; wave < waveZeroBased + InvasionWaveCount(); ++wave) {
        if (IsBossWave(wave - StageStartWave())) {
            return wave;
        }
    }
    // Stands for no boss ahead; with a minimum over several waves it drops out by itself.
    return INT_MAX;
}

// ---- cleared and lost waves ----

void StageScript::ClearWave() {
    // While a wave repeats after a lost boss, clearing it moves no counter and gives no reward.
    if (state.repeatCurrentWave) {
        if (TutorialController* tutorial =
                gameController ? gameController->tutorialController.get() : nullptr) {
            tutorial->CheckBossRetry();
        }
        return;
    }
    state.HandleWaveMinutes();
    // Decided before any counter moves, because afterwards the same question would be about the
    // next wave.
    const bool boss = IsBossWave(WaveAllZeroBased() - StageStartWave());
    LogWaveStatus(WaveProgression::Completed);
    if (boss) {
        ClearBossWave();
    } else {
        ++state.wave;
    }
    // Runs after ClearBossWave on purpose: if that has just begun endless play, the player's wave
    // stays at the end wave.
    MovePlayerWave(1);
    ++state.waveTotal;
    // Rewards and goal display read the new counters, so they come after all of them have moved.
    HandleWaveRewards();
    UpdateRewardWaves();
    if (BonusUIController* bar = gameController ? gameController->BonusDisplay() : nullptr) {
        bar->UpdateBoostIndicators();
    }
}

void StageScript::ClearBossWave() {
    if (IsFirstStage() && state.waveTotal == 3) {
        Analytics::LogFtueBossDefeated(true);
    }
    // ProgressToNextInvasion does nothing unless this is set, so it must come before that call and
    // before the chest coroutines.
    clearedInvasion = true;
    isCompletingRound = true;
    // Event stages have no chest sequence: they go straight to the next invasion and leave the
    // player's boss count alone.
    if (IsEventStage()) {
        isCompletingRound = false;
        ProgressToNextInvasion(true);
        state.ResetRoundTime();
        state.wave = 0;
        ++(IsLastStage ? state.endlessInvasions : state.invasion);
        return;
    }
    PlayerController* player = Player();
    if (player != nullptr) {
        player->SetBossesDefeated(player->BossesDefeated() + 1);
    }
    // Still the wave of the boss just beaten, since ClearWave moves it only after this method
    // returns.
    const int playerWave = PlayerWave();
    const int endWave = StageEndWave();
    // Below the end wave, or once the goal has been reached, this is an ordinary boss. The first
    // win at the end wave completes the stage instead.
    if (playerWave < endWave || state.reachedGoal) {
        StartCoroutine(_GrantBossChest());
    } else {
        Analytics::LogStageComplete(StageNumber());
        StartCoroutine(_GrantStageCompleteChest());
    }
    state.ResetRoundTime();
    state.wave = 0;
    // Only the end wave of the last stage leads into endless counting. As the player's wave then
    // stands still, later endless bosses take the same branch.
    if (playerWave < endWave || !IsLastStage) {
        ++state.invasion;
    } else {
        ++state.endlessInvasions;
    }
}

void StageScript::RestartInvasion() {
    LogWaveStatus(WaveProgression::Lost);
    // The first wave of an invasion has nothing before it to fall back to, and a repeating wave
    // has already stepped back.
    if (state.repeatCurrentWave || state.wave == 0) {
        return;
    }
    // Must be tested before the counters step back, because it asks about the wave that was just
    // lost.
    if (IsBossWave()) {
        DevLog::Log(this,
                    "[StageScript] Boss wave {0} failed, repeating previous wave until player clicks button.",
                    PlayerWave() + 1);
        SetRepeatCurrentWave(true);
        RefreshFightBossButton();
    }
    // Undoes what ClearWave counted for the previous wave. All three counters move together, so
    // they stay in step.
    --state.waveTotal;
    --state.wave;
    MovePlayerWave(-1);
    UpdateRewardWaves();
}

void StageScript::LogWaveStatus(WaveProgression status) const {
    Analytics::LogWaveStatus(status);
}

BigValue StageScript::ReportedWaveHealth(WaveProgression status) const {
    BigValue health;
    if (status == WaveProgression::Completed) {
        health = GetEnemyHealth();
    } else if (IsBossWave()) {
        health = GetBossHealth();
    } else {
        health = GetEnemyHealth(WaveKind().resistance, false);
    }
    return health;
}

vyr::Wave StageScript::WaveKind() const {
    const LevelManagerScript* levelManager = LevelManager();
    return levelManager != nullptr ? levelManager->GetWaveResistance(*this) : vyr::Wave::NONE;
}

// ---- completing an invasion ----

engine::Routine StageScript::_GrantBossChest() {
    const ArtSettingsData& art = Art();
    co_await engine::WaitForSeconds(art.delayBossChestWarmup);
    // Decides only about the animation; HandleBossRewards asks again when the reward is due.
    if (CanGetBossLootbox()) {
        if (ITopUI* top = gameController ? gameController->TopBar() : nullptr;
            top != nullptr && top->bossChestAppearAnimator) {
            top->bossChestAppearAnimator->SetTrigger(top->bossChestAppearTrigger.Parameter());
        }
    }
    co_await engine::WaitForSeconds(art.delayChestOnRoundChange);
    HandleBossRewards(true);
    co_await engine::WaitForSeconds(art.delayRoundOnRoundChange);
    isCompletingRound = false;
    ProgressToNextInvasion(true);
}

engine::Routine StageScript::_GrantStageCompleteChest() {
    const ArtSettingsData& art = Art();
    co_await engine::WaitForSeconds(art.delayChestOnRoundChange);
    // The goal is not marked yet at this point, so the boss counter is told to give no ordinary
    // boss box for the stage's final boss.
    HandleBossRewards(true);
    CompleteGoal();
    if (PlayerWave() > StageEndWave() && !state.reachedGoal && gameController && gameController->inGameMenu) {
        gameController->inGameMenu->ReachedGoal();
    }
    co_await engine::WaitForSeconds(art.delayRoundOnRoundChange);
    ProgressToNextInvasion(false);
    isCompletingRound = false;
    // Set last, because the reward and the menu call above both depend on the goal still being
    // open.
    state.reachedGoal = true;
}

void StageScript::ProgressToNextInvasion(bool shouldWait) {
    delayInfo = Art().delayWaveOnRoundChange;
    // Without a cleared boss only the delay is refreshed; otherwise repeated calls would unlock
    // further locations.
    if (!clearedInvasion) {
        return;
    }
    StartCoroutine(PushNextInvasionVisual(shouldWait));
    if (spots) {
        spots->UnlockNextLocation(false);
    }
}

engine::Routine StageScript::PushNextInvasionVisual(bool shouldWait) {
    if (shouldWait) {
        co_await engine::WaitForSeconds(0.3f);
    }
    isCompletingRound = false;
    DelayProgress();
    // While an info view is open the delay is renewed every 0.2 seconds, so the next wave does not
    // start behind it.
    while (gameController && gameController->IsInfoView()) {
        co_await engine::WaitForSeconds(0.2f);
        DelayProgress();
    }
    if (stashUI) {
        stashUI->UpdateRouletteCost(GetRoulettePrice());
    }
    // Kept set until here, so it marks the whole transition and not just the moment of the win.
    clearedInvasion = false;
    // Completes the goal for a player who is past the end wave while the goal is still unmarked.
    if (PlayerWave() > StageEndWave() && !state.reachedGoal) {
        CompleteGoal();
    }
}

void StageScript::DelayProgress() {
    // Once past the end with the goal still open, the earlier delay setting is kept, but the wave
    // is delayed all the same.
    if (PlayerWave() < StageEndWave() || state.reachedGoal) {
        delayInfo = Art().delayWaveOnRoundChange;
    }
    if (LevelManagerScript* levelManager = LevelManager()) {
        levelManager->DelayWave();
    }
}

// ---- the goal ----

void StageScript::CheckTheStageGoalOnLoad() {
    // Picks up a save made partway through the goal sequence and catches up on the steps still
    // open.
    if (PlayerWave() > StageEndWave()) {
        if (!state.reachedGoal) {
            CompleteGoal();
        } else if (!IsInEndlessWave()) {
            StartCoroutine(_MoveToWorldMap());
        }
    }
    // The goal was reached but the chest was not handed over, so it is given now. The return keeps
    // the check below from starting a further move to the map.
    if (state.reachedGoal && !state.receivedGoalChest) {
        ReceiveGoalReward(true);
        return;
    }
    // Everything was received but the next stage is still locked. Completing again adds its entry
    // if the save has none.
    if (state.reachedGoal && state.receivedGoalChest && !IsLastStage && !HasUnlockedNextStage()) {
        CompleteGoal();
        StartCoroutine(_MoveToWorldMap());
    }
}

// Returns true only when the next island was newly entered in the save. False can also mean that
// the goal was completed but the entry existed already, or that there is no next island.
bool StageScript::CompleteGoal() {
    const WorldMapSetup* world = World();
    const WorldMapSetup::IslandSetup* island = world ? world->GetIslandSetupByStage(StageName()) : nullptr;
    if (island == nullptr) {
        return false;
    }
    ISaveController& saveGame = SaveGame();
    CompleteIsland(saveGame, *island);
    bool created = false;
    if (const WorldMapSetup::IslandSetup* next = world->GetNextIslandByStage(StageName())) {
        std::optional<BaseIsland::IslandState> nextState =
            saveGame.GetObject<BaseIsland::IslandState>(next->islandID);
        // An existing entry is written back as it was, so completing a stage twice does not reset
        // progress on the next island.
        if (!nextState) {
            nextState.emplace();
            nextState->isAvailable = true;
            created = true;
        }
        saveGame.SetObject(next->islandID, *nextState);
    }
    // Saved once, after both islands are up to date.
    saveGame.Save();
    return created;
}

bool StageScript::HasUnlockedNextStage() const {
    const WorldMapSetup* world = World();
    const WorldMapSetup::IslandSetup* next = world ? world->GetNextIslandByStage(StageName()) : nullptr;
    // After the last island there is nothing to unlock, so the answer is false; callers check
    // IsLastStage first.
    if (next == nullptr) {
        return false;
    }
    const std::optional<BaseIsland::IslandState> nextState =
        SaveGame().GetObject<BaseIsland::IslandState>(next->islandID);
    return nextState && nextState->isAvailable;
}

engine::Routine StageScript::_MoveToWorldMap() {
    co_await engine::WaitForSeconds(5.0f);
    // After the five seconds it also waits for any hold to end, so the map does not open over
    // something still in progress.
    co_await engine::WaitWhile([this] { return gameController && gameController->GameOnHold(); });
    if (gameController) {
        gameController->OpenWorldMap();
    }
}

void StageScript::ReceiveGoalReward(bool moveToWorldMap) {
    if (state.receivedGoalChest) {
        return;
    }
    // Set before the reward is given, so a second call returns early and the chest comes only
    // once.
    state.receivedGoalChest = true;
    delayInfo = Art().delayWaveOnRoundChange;
    if (LevelManagerScript* levelManager = LevelManager()) {
        levelManager->DelayWave();
    }
    if (PlayerController* player = Player()) {
        const vyr::GameSettings* settings = SettingsIfAny();
        if (settings != nullptr) {
            player->AddLootboxName(settings->lootboxes.stageGoalComplete.Name());
        }
    }
    if (moveToWorldMap && !IsLastStage) {
        StartCoroutine(_MoveToWorldMap());
    }
}

// ---- the goal display ----

void StageScript::UpdateRewardWaves() {
    const int wave = WaveAllZeroBased();
    if (const AchievementController* achievements = Achievements()) {
        // The order matters: the reward and the previous reward wave are both looked up from the
        // next reward wave found here. Without achievements the old values stay.
        nextRewardWave = achievements->GetNextRewardWave(*this, wave);
        const WaveReward* reward = achievements->GetNextReward(*this, nextRewardWave);
        // Copied, so that later reads do not depend on a pointer into the achievement data.
        nextReward = reward != nullptr ? std::optional<WaveReward>(*reward) : std::nullopt;
        previousRewardWave = achievements->GetPreviousRewardWave(*this, nextRewardWave);
    }
    nextBossWave = GetNextBossWave(wave);
    previousBossWave = GetPreviousBossWave();
    // The events go out last, because their values are computed from the fields set above.
    onStageGoalTypeChanged.Invoke(GetStageGoalType());
    onStageGoalWaveChanged.Invoke(GetStageGoalWave());
    onStageProgressChanged.Invoke(GetStageProgress());
}

int StageScript::GoalBound(int wave) const {
    // Outside endless play the end wave is the furthest goal. This also turns INT_MAX, meaning
    // none ahead, into a usable wave.
    return IsInEndlessWave() ? wave : std::min(wave, StageEndWave());
}

int StageScript::GetStageGoalWave() const {
    // The waves may be INT_MAX (none ahead): one-based only below that.
    const auto oneBased = [](int wave) { return wave == INT_MAX ? wave : wave + 1; };
    const int goal = std::min(oneBased(nextRewardWave), oneBased(nextBossWave));
    return IsInEndlessWave() ? goal : std::min(goal, StageEndWaveOneBased());
}

GoalType StageScript::GetStageGoalType() const {
    // A boss that comes first or on the same wave wins, and bosses give chests. With a boss at 19,
    // a reward at 14 sets the type itself, while one at 19 or none at all shows a chest.
    if (nextRewardWave >= GoalBound(nextBossWave)) {
        return GoalType::Chest;
    }
    if (!nextReward) {
        return GoalType::None;
    }
    return nextReward->type == WaveReward::Type::MediumCurrency ? GoalType::MediumCurrency : GoalType::Chest;
}

float StageScript::GetStageProgress() const {
    // Measures from the later of the two past marks to the nearer of the two coming ones. With
    // marks at 14 and 19, wave 16 gives 2 / 5 = 0.4.
    const int from = std::max(previousRewardWave, previousBossWave);
    const int to = GoalBound(std::min(nextRewardWave, nextBossWave));
    return static_cast<float>(WaveAllZeroBased() - from) / static_cast<float>(to - from);
}

// ---- rewards ----

void StageScript::HandleAchievementUnlocks() {
    HandleStashLevelUnlocks(true);
    // False keeps endless boxes from being dropped again when unlocks are merely brought up to
    // date.
    HandleBossRewards(false);
    HandleWaveRewards();
}

void StageScript::HandleWaveRewards() {
    if (AchievementController* achievements = Achievements()) {
        achievements->HandleWaveCounter(*this, StageNumber(), WaveAllZeroBased());
    }
}

void StageScript::HandleBossRewards(bool dropEndlessBoxes) {
    const bool give = CanGetBossLootbox();
    AchievementController* achievements = Achievements();
    if (achievements == nullptr) {
        return;
    }
    // Ordinary invasions report to the boss counter, whose argument says whether a box is due.
    // Endless ones drop a box directly, and only if the caller allows it.
    if (EndlessInvasions() == 0) {
        achievements->HandleBossCounter(give);
    } else if (PlayerController* player = Player(); dropEndlessBoxes && player != nullptr) {
        achievements->DropBossBox(*player, Invasion());
    }
}

bool StageScript::CanGetBossLootbox() const {
    // False at the end wave while the goal is still open, because the stage chest takes the place
    // of the boss box there.
    return PlayerWave() < StageEndWave() || state.reachedGoal;
}

// ---- wave kinds ----

std::vector<vyr::Wave> StageScript::EnemyTypes() const {
    // A list in the current balance replaces the general one entirely and is not filtered by
    // stage.
    if (currentBalance && !currentBalance->enemyTypes.empty()) {
        return currentBalance->enemyTypes;
    }
    std::vector<vyr::Wave> kinds;
    if (const vyr::GameSettings* settings = SettingsIfAny()) {
        std::copy_if(settings->listWaveEnemyType.begin(), settings->listWaveEnemyType.end(),
                     std::back_inserter(kinds),
                     [this](const vyr::Wave& kind) { return kind.minimumStage <= StageNumber(); });
    }
    return kinds;
}

std::optional<vyr::Wave> StageScript::GetFixedSpawnFor(int wave, int /*invasion*/) const {
    int counted = 0;
    for (const vyr::Wave& kind : EnemyTypes()) {
        // A kind without an interval has no fixed waves. It is skipped before counting, so it does
        // not shift the kinds after it.
        if (kind.everyXRounds < 1) {
            continue;
        }
        // Each counted kind starts one wave later than the one before it, so equal intervals do
        // not collide. With two kinds every 5 waves, wave 10 goes to the first and wave 11 to the
        // second, as (11 - 1) % 5 is 0. On a tie the earlier kind wins.
        if (TruncatedRemainder(wave - counted, kind.everyXRounds) == 0) {
            return kind;
        }
        ++counted;
    }
    return std::nullopt;
}

} // namespace vyr
