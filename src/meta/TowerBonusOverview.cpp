/*
 * Runs the tower-speed boost popup and bends the base popup's behaviour at three tutorial steps.
 * Requesting the page ends the first step, accepting in the second grants the bonus and starts a
 * fill animation, and closing ends the third. Outside those steps the base class mostly decides.
 * The fill runs as a coroutine that does not end by itself, so accepting again or closing in the
 * third step stops it.
 */
#include "meta/TowerBonusOverview.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "game/AdSettings.h"
#include "game/IGameController.h"
#include "services/Analytics.h"
#include "services/TimeFormatter.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

namespace vyr {

bool TowerBonusOverview::IsAt(TutorialStage step) const {
    // A missing controller counts as being at no step, so a true result also tells callers that
    // both pointers can be used.
    return gameController && gameController->tutorialController &&
           gameController->tutorialController->CurrentTutorial() == step;
}

void TowerBonusOverview::RequestPage() {
    BonusOverviewScript::RequestPage();
    if (IsAt(TutorialStage::TOWERBOOST1)) {
        gameController->tutorialController->EndTowerBoost1(this);
    }
}

bool TowerBonusOverview::BlockForTutorial() const {
    // The first step is exempt from the base's block, since this page has to open for that step to
    // end.
    return !IsAt(TutorialStage::TOWERBOOST1) && BonusOverviewScript::BlockForTutorial();
}

void TowerBonusOverview::OpenPage() {
    if (tutorialFill) {
        tutorialFill->gameObject().SetActive(false);
    }
    BonusOverviewScript::OpenPage();
    onSetMultiplier.Invoke(2);
}

void TowerBonusOverview::HandleUpdate() {
    // The base goes first so that the visibility set below has the last word in each update.
    BonusOverviewScript::HandleUpdate();
    if (IsAt(TutorialStage::TOWERBOOST2)) {
        if (batteryTimer) {
            batteryTimer->SetActive(false);
        }
        if (timerText) {
            timerText->SetActive(false);
        }
        if (bonusAmountText) {
            bonusAmountText->SetActive(true);
        }
    } else if (exit) {
        exit->gameObject().SetActive(true);
    }
}

bool TowerBonusOverview::AllowedToClose() const {
    // The first two steps hold the popup open; the third is the one that closing completes.
    return BonusOverviewScript::AllowedToClose() && !IsAt(TutorialStage::TOWERBOOST1) &&
           !IsAt(TutorialStage::TOWERBOOST2);
}

void TowerBonusOverview::Close() {
    if (!AllowedToClose()) {
        return;
    }
    // The step is tested before EndTowerBoost3 is called, as that call may move the tutorial on
    // and the cleanup below would then be skipped.
    if (IsAt(TutorialStage::TOWERBOOST3)) {
        Analytics::LogFtueRVTutorialCompleted();
        gameController->tutorialController->EndTowerBoost3();
        if (tutorialFill) {
            tutorialFill->gameObject().SetActive(false);
        }
        StopTutorialFilling();
        FTUEPointerHide();
    }
    BonusOverviewScript::Close();
}

void TowerBonusOverview::FTUEPointToClose() {
    if (IsAt(TutorialStage::TOWERBOOST3)) {
        BonusOverviewScript::FTUEPointToClose();
    }
}

void TowerBonusOverview::AcceptTowerSpeedBonus() {
    if (NotAllowedToAccept() || !gameController) {
        return;
    }
    PlayButtonSound();
    if (IsAt(TutorialStage::TOWERBOOST2)) {
        gameController->GrantFTUETowerSpeedBonus(this);
        // Stopping any earlier fill first keeps at most one running. The popup stays open here so
        // the fill can be seen.
        StopTutorialFilling();
        tutorialFilling_ = StartCoroutine(_TutorialFilling());
        return;
    }
    StopTutorialFilling();
    gameController->AcceptTowerSpeedBonus();
}

void TowerBonusOverview::UpdateTowerSpeedBonusAmount(float seconds) {
    // A tick is a ten-millionth of a second, so 90 seconds become 900,000,000 ticks. The product
    // is taken in double because float cannot hold such counts exactly in general.
    const auto ticks = static_cast<std::int64_t>(static_cast<double>(seconds) * 1e7);
    SetNextBonusAmount(TimeFormatter::Format(TimeSpan(ticks), false));
}

void TowerBonusOverview::StopTutorialFilling() {
    if (tutorialFilling_) {
        StopCoroutine(*tutorialFilling_);
        // The handle is cleared as well, since IsTutorialFilling only looks at whether one is
        // present.
        tutorialFilling_.reset();
    }
}

engine::Routine TowerBonusOverview::_TutorialFilling() {
    if (tutorialFill) {
        tutorialFill->SetFillAmount(0.0f);
        tutorialFill->gameObject().SetActive(true);
    }
    float p = 0.0f;
    while (p <= 1.0f) {
        // Progress grows by frame time, so the rise does not depend on the frame rate. The last
        // step can pass 1, hence the cap when the amount is set.
        p += engine::Time::deltaTime() * tutorialFillSpeed;
        if (tutorialFill) {
            tutorialFill->SetFillAmount(tutorialFillAmount * std::min(p, 1.0f));
        }
        co_await engine::NextFrame();
    }
    const float total = gameController ? AdSettings().boostTimersUsed.tutorialTowerSpeedTime : 0.0f;
    float left = total;
    // Drains to 0 and stays there until stopped.
    while (true) {
        left -= engine::Time::deltaTime();
        // Of a total of 60 seconds with 15 left, the share is 0.25, which with a fill amount of
        // 0.1 shows 0.025. A total of zero gives 0 and avoids the division.
        const float share = total > 0.0f ? std::clamp(left / total, 0.0f, 1.0f) : 0.0f;
        if (tutorialFill) {
            tutorialFill->SetFillAmount(tutorialFillAmount * share);
        }
        co_await engine::NextFrame();
    }
}

} // namespace vyr
