/*
 * Keeps a combo score for as long as a countdown lasts. Adding score or time while idle starts the
 * countdown, Update lowers it by the frame time, and once it reaches zero the combo stops and the
 * score falls back to its minimum. Initialize belongs before the first start, because start values
 * and limits come from the two settings it stores.
 */
#include "lib/TimedComboCounter.h"

#include "engine/Time.h"

namespace vyr {

void TimedComboCounter::Initialize(const FloatSetting& time, const IntSetting& combo) {
    timeSettings = time;
    comboSettings = combo;
    onComboTimeMaxChange.Invoke(timeSettings.Max());
    SetRunning(false);
}

void TimedComboCounter::StartTimer() {
    StartTimer(timeSettings.start);
}

void TimedComboCounter::StartTimer(float start) {
    // Sets the score without raising onComboCounterChange; AddComboScore raises it after an idle
    // start.
    comboScore = comboSettings.start;
    comboTimer = timeSettings.Clamp(start);
    onComboTimerChange.Invoke(comboTimer);
    SetRunning(true);
}

std::int32_t TimedComboCounter::AddComboScore(std::int32_t add) {
    if (isRunning) {
        // Summed wide so that a large add cannot wrap before it is limited.
        const std::int64_t sum = static_cast<std::int64_t>(comboScore) + add;
        // With limits 0 to 10, a score of 8 plus 5 sums to 13 and is stored as 10.
        const std::int64_t limited =
            sum < comboSettings.min ? comboSettings.min : (sum > comboSettings.max ? comboSettings.max : sum);
        comboScore = static_cast<std::int32_t>(limited);
    } else {
        StartTimer();
    }
    onComboCounterChange.Invoke(comboScore);
    return comboScore;
}

void TimedComboCounter::AddTime(float add) {
    if (!isRunning) {
        StartTimer(timeSettings.start + add);
        return;
    }
    comboTimer = timeSettings.Clamp(comboTimer + add);
    onComboTimerChange.Invoke(comboTimer);
}

void TimedComboCounter::StopTimer() {
    isRunning = false;
    comboScore = comboSettings.min;
    onComboCounterChange.Invoke(comboScore);
    onIsRunning.Invoke(false);
}

void TimedComboCounter::Update() {
    if (!isRunning) {
        return;
    }
    comboTimer -= engine::Time::deltaTime();
    onComboTimerChange.Invoke(comboTimer);
    // Listeners have already received the final value, which can lie slightly below zero.
    if (comboTimer <= 0.0f) {
        StopTimer();
    }
}

void TimedComboCounter::SetRunning(bool running) {
    isRunning = running;
    onIsRunning.Invoke(running);
}

} // namespace vyr
