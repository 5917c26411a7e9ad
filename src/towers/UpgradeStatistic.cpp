/*
 * Measures how much one statistic of a tower card grew with its newest level and plays that growth
 * as a counting number. Prepare takes the old and new shown numbers and decides whether the bar
 * takes part; ShowBar and Upgrade each start a timer that Update runs down, and results go out
 * through the designer events. ShowBar and Upgrade test neither isUsed nor the current state, so
 * the caller keeps the order Prepare, ShowBar, wait for IsReady, Upgrade, wait for IsDone.
 */
#include "towers/UpgradeStatistic.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/ICardController.h"
#include "game/IGameController.h"
#include "services/AudioController.h"
#include "towers/CardState.h"
#include "towers/MaxStats.h"
#include "towers/StatisticScale.h"
#include "towers/TowerSetup.h"

#include <algorithm>
#include <cmath>

namespace vyr {

void UpgradeStatistic::MeasureCard(const CardState& card, float& shownOld, float& shownNew) const {
    // Zeroed first, so a card of another kind, a missing setup or a missing card controller yields
    // 0 and 0, which Prepare turns into an unused bar.
    shownOld = 0.0f;
    shownNew = 0.0f;
    const auto* tower = dynamic_cast<const TowerCardState*>(&card);
    ICardController* cards = gameController ? gameController->cardController.context() : nullptr;
    if (tower == nullptr || tower->towerSetup == nullptr || cards == nullptr) {
        return;
    }
    const TowerStatistics& stats = tower->towerSetup->stats;
    const MaxStats& maxima = cards->GetMaxStats(tower->towerType);
    const CohortType cohort = gameController->Cohort();
    // Capped at maxLevel; the scaled statistics compare it with one level below, so level 5 of 10
    // compares 4 with 5, and 12 of 10 compares 9 with 10.
    const int level = std::min(tower->Level(), tower->maxLevel);
    float oldValue = 0.0f;
    float newValue = 0.0f;
    if (type == StatisticType::DotSteps) {
        oldValue = static_cast<float>(tower->DotSteps());
        newValue = static_cast<float>(stats.dotSteps);
    } else if (type == StatisticType::DotInterval) {
        oldValue = std::fabs(maxima.dotIntervalMinimum - tower->DotInterval());
    } else {
        oldValue = StatisticScale::Measure(
            type, StatisticScale::ValueAt(type, stats, cohort, level - 1, tower->maxLevel), maxima);
        newValue = StatisticScale::Measure(
            type, StatisticScale::ValueAt(type, stats, cohort, level, tower->maxLevel), maxima);
    }
    const CardRarity rarity = ICardController::GetCardRarity(tower->CardIDeither());
    const float multiplier = cards->multiplierStatisticCard();
    shownOld = static_cast<float>(StatisticScale::ShownNumber(type, oldValue, maxima, rarity, multiplier));
    shownNew = static_cast<float>(StatisticScale::ShownNumber(type, newValue, maxima, rarity, multiplier));
}

void UpgradeStatistic::Prepare(const CardState& card) {
    currentValue = 0.0f;
    addedValue = 0.0f;
    currentState = UpgradeState::Prepared;
    isUsed = false;
    counting_ = false;
    speed_ = 1.0f;
    float shownOld = 0.0f;
    float shownNew = 0.0f;
    MeasureCard(card, shownOld, shownNew);
    currentValue = shownOld;
    addedValue = shownNew - shownOld;
    // Needs both a gain and an old value above zero: 12 to 15 gives 12 and +3, while 0 to 15 or 12
    // to 12 switches the bar off. It then goes straight to Done, so waits on IsReady and IsDone
    // still pass.
    isUsed = addedValue > 0.0f && currentValue > 0.0f;
    gameObject().SetActive(isUsed);
    if (!isUsed) {
        onPrepare.Invoke();
        currentState = UpgradeState::Done;
        return;
    }
    if (animator) {
        animator->Play("Reset");
    }
    SetAnimatorBool(animShow, false);
    onPrepare.Invoke();
    onSetCurrentAmount.Invoke(static_cast<int>(std::ceil(currentValue)));
    onAddedValueNonZero.Invoke(std::ceil(addedValue) != 0.0f);
    onSetAddedAmount.Invoke(static_cast<int>(std::ceil(addedValue)));
}

void UpgradeStatistic::SetAnimatorBool(const char* name, bool value) const {
    if (animator) {
        animator->SetBool(name, value);
    }
}

void UpgradeStatistic::ShowBar() {
    currentState = UpgradeState::Show;
    SetAnimatorBool(animShow, true);
    onShow.Invoke();
    timer_ = readyDelay;
}

void UpgradeStatistic::Upgrade() {
    currentState = UpgradeState::Upgrade;
    SetAnimatorBool(animUpgrade, true);
    onUpgrade.Invoke();
    timer_ = upgradeDelay;
    progress_ = 0.0f;
    counting_ = false;
}

void UpgradeStatistic::SetDone() {
    currentState = UpgradeState::Done;
    onDone.Invoke();
}

void UpgradeStatistic::Hide() {
    SetAnimatorBool(animShow, false);
    onHide.Invoke();
}

bool UpgradeStatistic::IsReady() const {
    // The later states count as ready too, so a caller that polls late does not miss the moment.
    return currentState == UpgradeState::Ready || currentState == UpgradeState::Upgrade ||
           currentState == UpgradeState::Done;
}

float UpgradeStatistic::Speed() const {
    // Mirrored into the animator's "Speed" whenever it is set.
    return speed_;
}

void UpgradeStatistic::SetSpeed(float speed) {
    // Prepare puts the speed back to 1, so a speed given before ShowBar is dropped and has to be
    // given again afterwards.
    if (!isUsed || currentState == UpgradeState::None || currentState == UpgradeState::Prepared) {
        return;
    }
    speed_ = speed;
    if (animator) {
        animator->SetFloat(animSpeed, speed);
    }
}

void UpgradeStatistic::Update() {
    const float step = engine::Time::deltaTime() * Speed();
    if (currentState == UpgradeState::Show) {
        timer_ -= step;
        if (timer_ <= 0.0f) {
            currentState = UpgradeState::Ready;
            onReady.Invoke();
        }
        return;
    }
    if (currentState != UpgradeState::Upgrade) {
        return;
    }
    if (!counting_) {
        timer_ -= step;
        counting_ = timer_ <= 0.0f;
        return;
    }
    // Done comes a frame after the count is full, so the final number is sent before onDone.
    if (progress_ >= 1.0f) {
        SetDone();
        return;
    }
    // With the defaults a gain under 10 counts up in 0.25 seconds, a larger one in about 0.67.
    // Rounding down makes 12 plus 3 show 13 half way.
    const float rate = addedValue < 10.0f ? upgradeSpeedTiny : upgradeSpeedNormal;
    progress_ = std::min(1.0f, progress_ + step * rate);
    onSetCurrentAmount.Invoke(static_cast<int>(std::floor(currentValue + addedValue * progress_)));
}

void UpgradeStatistic::PlayShowSound() const {
    if (const AudioController* audio = audioController()) {
        audio->PlayUpgradeBarShowSound();
    }
}

void UpgradeStatistic::PlayUpgradeSound() const {
    if (const AudioController* audio = audioController()) {
        audio->PlayUpgradeNumberSound();
    }
}

} // namespace vyr
