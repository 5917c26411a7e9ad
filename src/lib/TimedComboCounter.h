#pragma once

#include "engine/Event.h"
#include "engine/MonoBehaviour.h"
#include "lib/MinMaxFloat.h"
#include "lib/MinMaxInt.h"

#include <cstdint>

namespace vyr {

// A combo score that runs down a time budget each frame.
class TimedComboCounter : public engine::MonoBehaviour {
public:
    float ComboTimer() const { return comboTimer; }
    float ComboScore() const { return static_cast<float>(comboScore); }

    void Initialize(const FloatSetting& time, const IntSetting& combo);
    void StartTimer();
    void StartTimer(float start);
    // While idle this starts a combo instead and add is not counted.
    std::int32_t AddComboScore(std::int32_t add);
    void AddTime(float add);
    void StopTimer();

    engine::Event<std::int32_t> onComboCounterChange;
    engine::Event<float> onComboTimeMaxChange;
    engine::Event<float> onComboTimerChange;
    engine::Event<bool> onIsRunning;

    bool isRunning = false;
    FloatSetting timeSettings;
    IntSetting comboSettings;

protected:
    void Update() override;

private:
    void SetRunning(bool running);

    float comboTimer = 0.0f;
    std::int32_t comboScore = 0;
};

} // namespace vyr
