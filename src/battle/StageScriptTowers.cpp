// The stage's tower buying, roulette and stash levels, card upgrades on the board and drag feedback.
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "engine/Random.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "game/IInGameMenu.h"
#include "game/UI_Overlay.h"
#include "lib/DevLog.h"
#include "services/AudioController.h"
#include "towers/CardState.h"
#include "towers/StashBorderScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

namespace vyr {

namespace {

using CardPtr = std::shared_ptr<TowerCardState>;

// The list must not be empty, as there would be no index to draw. The result refers into the list,
// so it must be copied if it is to outlive it.
const CardPtr& DrawUniformly(const std::vector<CardPtr>& cards) {
    return cards[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cards.size())))];
}

std::vector<CardPtr> EquippedCards(const IGameController* game) {
    const CardController* cards = game != nullptr ? game->cardController.get() : nullptr;
    // A missing game or card controller gives an empty list, which callers treat like having no
    // cards equipped.
    return cards != nullptr ? cards->filledSlots() : std::vector<CardPtr>{};
}

} // namespace

// Makes every check before taking money, so a refused purchase costs nothing. The result is true
// only when a tower was really placed.
bool StageScript::TryBuyTower() {
    if (BuyTowerOverride()) {
        return false;
    }
    // Read once, so that the check and the payment use the same amount.
    const BigValue price = GetRoulettePrice();
    if (!gameController->CanAfford(price)) {
        return false;
    }
    // The spot is looked for before a card is drawn, because drawing can use up the remembered
    // sold kind.
    TowerLocationScript* spot = RandomFreeStashSpot();
    if (spot == nullptr) {
        if (spots) {
            spots->VisualizeStashFull();
        }
        if (stashBorder) {
            stashBorder->VisualizeStashFull();
        }
        if (const vyr::AudioController* audio = gameController->AudioController()) {
            audio->PlayNoStashSpotsSound();
        }
        return false;
    }
    // Drawn before paying, so that a failed draw leaves the money untouched.
    CardPtr card = GetRandomTowerCardState();
    if (!card) {
        DevLog::LogError(this, "Unable to obtain random tower card!");
        return false;
    }
    if (!gameController->SpendMoney(price)) {
        DevLog::LogError(this, "SpendMoney failed despite CanAfford check!");
        return false;
    }
    SpawnTower(std::move(card), *spot, NextTowerID());
    SaveTowerSetup();
    // A forced next tower holds for one purchase. It is cleared only after success, so a refused
    // attempt does not lose it.
    state.nextTower = TowerType::NONE;
    gameController->OnTowerChanges();
    if (const vyr::AudioController* audio = gameController->AudioController()) {
        audio->PlayTowerBuySound();
    }
    if (IsFirstStage() && gameController->tutorialController && gameController->levelManager) {
        TutorialController& tutorial = *gameController->tutorialController;
        const int bought = gameController->levelManager->TowersSpawned();
        // The first buying step ends from the fourth tower on, the second from the eighth. The
        // else keeps one purchase from ending both.
        if (tutorial.CurrentTutorial() == TutorialStage::BUY && bought > 3) {
            tutorial.EndFirstBuy();
        } else if (tutorial.CurrentTutorial() == TutorialStage::BUY2 && bought > 7) {
            tutorial.EndBuy2();
        }
    }
    return true;
}

// Picks by priority: an STC card during the first tutorial steps, then the forced next kind, then
// a random draw that tries to avoid the kind just sold.
std::shared_ptr<TowerCardState> StageScript::GetRandomTowerCardState() {
    const std::vector<CardPtr> cards = EquippedCards(gameController.context());
    const TutorialController* tutorial = gameController->tutorialController.get();
    if (tutorial != nullptr && !tutorial->CompletedFirstSteps()) {
        const auto stc = std::find_if(cards.begin(), cards.end(),
                                      [](const CardPtr& c) { return c && c->towerType == TowerType::STC; });
        if (stc != cards.end()) {
            // Leaves soldTower alone. Without an equipped STC card the normal rules below apply
            // even in the tutorial.
            return *stc;
        }
    }
    if (CardPtr next = GetNextTower(cards)) {
        // The forced card settles this purchase, so the sold kind must not restrict a later one.
        soldTower = TowerType::NONE;
        return next;
    }
    if (cards.empty()) {
        return nullptr;
    }
    CardPtr drawn = DrawUniformly(cards);
    // If another kind is drawn, soldTower stays set and goes on guarding later draws. With STC,
    // DOT and a sold SLOW equipped, a drawn SLOW is replaced by STC or DOT with equal chance.
    if (soldTower == TowerType::NONE || drawn->towerType != soldTower) {
        return drawn;
    }
    std::vector<CardPtr> others;
    for (const CardPtr& c : cards) {
        if (c && c->towerType != soldTower) {
            others.push_back(c);
        }
    }
    // With a single other kind the sold one may come back once.
    if (others.size() >= 2) {
        drawn = DrawUniformly(others);
    }
    // The redraw is spent, so the next purchase may give this kind again.
    soldTower = TowerType::NONE;
    return drawn;
}

std::shared_ptr<TowerCardState> StageScript::GetNextTower(const std::vector<CardPtr>& cards) const {
    if (state.nextTower == TowerType::NONE || cards.empty()) {
        return nullptr;
    }
    const auto match = std::find_if(cards.begin(), cards.end(), [this](const CardPtr& c) {
        return c && c->towerType == state.nextTower;
    });
    // If the wanted kind is no longer equipped, a random card takes its place. The wish itself is
    // left for TryBuyTower to clear, so that asking does not consume it.
    return match != cards.end() ? *match : DrawUniformly(cards);
}

void StageScript::HandleRouletteLevel(RouletteUpgradeSource source) {
    // Only the normal source has to pass the level check; other sources go straight on to the
    // towers.
    if (source == RouletteUpgradeSource::Normal && !RouletteCanBeLeveled()) {
        return;
    }
    // Read once, so that the search and the level-up of each tower use the same level.
    const int level = RouletteLevel();
    if (spots) {
        for (TowerBase* tower : spots->GetUpgradableTowers(level)) {
            tower->LevelUpByRoulette(level);
        }
    }
    if (stashUI) {
        stashUI->UpgradeRoulette();
    }
    if (const vyr::AudioController* audio = gameController->AudioController()) {
        audio->PlayMinimalTowerLevelUpSound();
    }
}

void StageScript::HandleStashLevelUnlocks(bool noAnimation) {
    const CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    if (!spots || cards == nullptr) {
        return;
    }
    // The smaller number wins: a stash level of 3 with five spots handles indices 2, 1 and 0. A
    // level of zero or less unlocks nothing.
    const int n = std::min(static_cast<int>(spots->stashUnlock.size()), cards->GetStashLevel());
    for (int i = n - 1; i >= 0; --i) {
        const engine::Ref<TowerLocationScript>& spot = spots->stashUnlock[static_cast<std::size_t>(i)];
        // Spots that are already open are skipped, so repeated calls do not unlock or animate them
        // again.
        if (spot && !spot->isUnlocked) {
            spot->Unlock(noAnimation);
        }
    }
}

void StageScript::HandleGachaUpgrading(const std::vector<CardID>& ids) {
    if (!spots) {
        return;
    }
    std::vector<engine::Ref<TowerBase>> towers;
    for (TowerBase* tower : spots->GetTowersOfCardIDs(ids)) {
        // The sequence runs over several frames, so the raw pointers are turned into references
        // that can be tested again later.
        towers.emplace_back(*tower);
    }
    // Without a matching tower the sequence must not start, since it would pause the game for
    // nothing.
    if (!towers.empty()) {
        StartCoroutine(
            TowerUpgradeSequence(std::move(towers), [](TowerBase& t) { t.VisualizeGachaUpgrade(); }));
    }
}

void StageScript::HandleRouletteBagUpgrading(TowerBase& upgradingTower) {
    StartCoroutine(TowerUpgradeSequence({engine::Ref<TowerBase>(upgradingTower)},
                                        [](TowerBase& t) { t.RouletteBagLevelUp(); }));
}

// Both parameters are taken by value: the coroutine lives on after the caller has returned and
// needs its own list and action.
engine::Routine StageScript::TowerUpgradeSequence(std::vector<engine::Ref<TowerBase>> towers,
                                                  std::function<void(TowerBase&)> action) {
    const ArtSettingsData& art = ArtSettings();
    // The times are copied up front, so the length of the block and the waits below agree even if
    // the settings change in between.
    const float warmup = art.stage.gachaUpgradeWarmup;
    const float show = art.overlay.showDuration;
    const float upgrade = art.stage.towerGachaUpgradeDuration;
    const float hide = art.overlay.hideDuration;
    UI_Overlay* overlay = gameController->inGameMenu ? gameController->inGameMenu->overlay.get() : nullptr;
    const auto forEachTower = [&towers](auto&& step) {
        for (const engine::Ref<TowerBase>& tower : towers) {
            // Tested on each pass, because a tower may be gone after one of the waits.
            if (tower) {
                step(*tower);
            }
        }
    };
    gameController->PauseGame();
    // The block covers the sum of the four waits: 0.5, 0.3, 1 and 0.3 seconds make 2.1.
    gameController->interactionBlocker.Block(InteractionBlockReason::FieldTowerUpgradeSequence,
                                             warmup + show + upgrade + hide);
    co_await engine::WaitForSeconds(warmup);
    // The towers change layer before the overlay appears and return only after it has had time to
    // hide.
    forEachTower([](TowerBase& t) { t.SetUpgradeLayer(); });
    if (overlay != nullptr) {
        overlay->SetVisible(true);
    }
    co_await engine::WaitForSeconds(show);
    forEachTower(action);
    co_await engine::WaitForSeconds(upgrade);
    if (overlay != nullptr) {
        overlay->SetVisible(false);
    }
    co_await engine::WaitForSeconds(hide);
    forEachTower([](TowerBase& t) { t.UnsetUpgradeLayer(); });
    // Block and pause are both lifted here, matching the two calls at the start; leaving early
    // without them would keep the game stopped.
    gameController->interactionBlocker.Unblock();
    gameController->UnpauseGame();
}

bool StageScript::HandleAutoMerge() {
    // The merge itself is the last condition, so it runs only when merging is allowed, and the
    // controller is told only if something merged.
    if (!CanAutoMerge() || !spots || !spots->HandleAutoMerge()) {
        return false;
    }
    gameController->OnAutoMerge();
    return true;
}

void StageScript::UpdateTowerDragState() {
    const TutorialController* tutorial = gameController->tutorialController.get();
    const bool firstStepsDone = tutorial == nullptr || tutorial->CompletedFirstSteps();
    const bool onTrashStep = tutorial != nullptr && tutorial->CurrentTutorial() == TutorialStage::TRASHCAN;
    // The trash can step of the tutorial shows the drag state even when nothing is dragged. Before
    // the first steps are done, both states are held at false.
    const bool dragging = (onTrashStep || gameController->IsDraggingTower()) && firstStepsDone;
    const bool stashFull = spots && spots->IsStashFull() && firstStepsDone;
    // The UI is told only about changes, which makes frequent calls cheap.
    if (dragging == wasDraggingTower && stashFull == wasStashFull) {
        return;
    }
    if (stashUI) {
        stashUI->HandleTowerDragState(dragging, stashFull);
    }
    wasDraggingTower = dragging;
    wasStashFull = stashFull;
}

} // namespace vyr
