/*
 * Turns the seconds left of a boost into the fill and sprite of a segmented bar. The combo picks
 * the ladder step and must be set before the value, as TargetFill reads it. A higher target starts
 * a climb that Update carries on in currentFill, but the image takes that number in TakeValue, so
 * the climb shows only while values keep arriving.
 */
#include "meta/BoostComboScript.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "game/AdSettings.h"
#include "game/IGameController.h"

#include <algorithm>
#include <cmath>

namespace vyr {

const std::vector<float>& BoostComboScript::Ladder() {
    const IGameController* controller = IGameController::gameController.context();
    return Ladder(controller != nullptr ? &controller->AdSettings() : nullptr);
}

const std::vector<float>& BoostComboScript::Ladder(const AdSettings* settings) {
    static const std::vector<float> none;
    return settings != nullptr ? settings->boostTimersUsed.lengthBonusMoney : none;
}

void BoostComboScript::SetCombo(int counter) {
    if (counter < 0) {
        return;
    }
    TakeCombo(counter, Ladder());
}

void BoostComboScript::TakeCombo(int counter, const std::vector<float>& ladder) {
    // The last index, kept at 0 for an empty ladder because clamp needs an upper bound no lower
    // than 0. With three steps a counter of 5 becomes 2.
    const int last = std::max(0, static_cast<int>(ladder.size()) - 1);
    currentCombo = std::clamp(counter, 0, last);
}

float BoostComboScript::TargetFill(const std::vector<float>& ladder, int maximumExtensions,
                                   float seconds) const {
    if (ladder.empty()) {
        return minimumFill;
    }
    const auto c = static_cast<std::size_t>(std::clamp(currentCombo, 0, static_cast<int>(ladder.size()) - 1));
    float before = 0.0f;
    for (std::size_t i = 0; i < c; ++i) {
        before += ladder[i];
    }
    const float step = ladder[c];
    // Written with a negation so that a NaN step is refused along with 0 and below.
    if (!(step > 0.0f)) {
        return minimumFill;
    }
    // Whole steps plus the part within the current one: steps of 60 and 120, combo 1 and 90
    // seconds give 1 + 30 / 120 = 1.25.
    const float x = static_cast<float>(c) + (seconds - before) / step;
    // The curve cannot place a NaN or infinite position.
    if (!std::isfinite(x)) {
        return minimumFill;
    }
    // With fills from 0 to 1 and 3 extensions, a curve value of 2 gives 2 / 4 = 0.5.
    const float target = minimumFill + curveTimeProgress.Evaluate(x) * (maximumFill - minimumFill) /
                                           static_cast<float>(maximumExtensions + 1);
    return std::isfinite(target) ? target : minimumFill;
}

void BoostComboScript::SetComboValue(float seconds) {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    const IGameController* controller = IGameController::gameController.context();
    // The settings once: the ladder and the count of extensions come from the same ones.
    TakeValue(seconds, controller, controller != nullptr ? &controller->AdSettings() : nullptr);
}

void BoostComboScript::SetComboAndValue(int counter, float seconds) {
    const bool shown = gameObject().activeInHierarchy();
    if (counter < 0 && !shown) {
        return;
    }
    // As SetCombo then SetComboValue, on one read of the settings: the combo changes nothing else.
    const IGameController* controller = IGameController::gameController.context();
    const AdSettings* settings = controller != nullptr ? &controller->AdSettings() : nullptr;
    if (counter >= 0) {
        TakeCombo(counter, Ladder(settings));
    }
    if (shown) {
        TakeValue(seconds, controller, settings);
    }
}

void BoostComboScript::TakeValue(float seconds, const IGameController* controller,
                                 const AdSettings* settings) {
    const int extensions = settings != nullptr ? settings->countMaximumExtensionBonus : 0;
    const float target = TargetFill(Ladder(settings), extensions, seconds);
    if (target > currentFill) {
        // A climb in progress keeps its start and time and just gets a new end; restarting it on
        // each report would hold it near its start.
        if (!isFilling) {
            fillStart = currentFill;
            timeStart = engine::Time::time();
            isFilling = true;
        }
        fillEnd = target;
    } else {
        currentFill = target;
    }
    if (barFill) {
        barFill->SetFillAmount(currentFill);
    }
    if (controller != nullptr && controller->IsHyperModeActive()) {
        if (boostBar) {
            boostBar->sprite = barHyperMode;
        }
    } else if (boostBar && !barWarning.empty() && !barNormal.empty()) {
        // Judged by the target, not the climbing fill, so a refilled bar leaves the warning sprite
        // at once.
        boostBar->sprite = target < warningFill ? barWarning : barNormal;
    }
}

void BoostComboScript::Update() {
    if (!isFilling) {
        return;
    }
    // With speedFill 2 the climb lasts half a unit of engine time; past 1 it ends exactly on
    // fillEnd.
    const auto t = static_cast<float>((engine::Time::time() - timeStart) * speedFill);
    if (t <= 1.0f) {
        currentFill = fillStart + (fillEnd - fillStart) * t;
    } else {
        currentFill = fillEnd;
        isFilling = false;
    }
}

} // namespace vyr
