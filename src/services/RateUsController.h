#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/GameBehaviour.h"
#include "game/RateUsData.h"

#include <functional>
#include <string>

namespace vyr {

class ISaveController;
class UIRateUs;

// Asks for a rating after a number of cleared waves, at most maxTries times; "later" asks again after
// intervalRuns more waves, "no" and "yes" never again, and "yes" opens the game's store page. It
// registers itself with the game controller when created.
class RateUsController : public GameBehaviour {
public:
    static constexpr const char* SAVE_RequestCount = "rateUsRequestCount";
    static constexpr const char* SAVE_Enabled = "rateUsEnabled";
    static constexpr const char* SAVE_Tries = "rateUsTries";

    engine::Ref<UIRateUs> uiRateUS;
    RateUsData data;
    bool answeredRateUs = false;

    int MinimumRuns() const { return data.minimumRuns; }
    int IntervalRuns() const { return data.intervalRuns; }
    int MaxTries() const { return data.maxTries; }
    // Each setter writes its preference at once.
    int nextRequestCountdown() const { return _requestCountdown; }
    void nextRequestCountdown(int value);
    bool requestEnabled() const { return _requestEnabled; }
    void requestEnabled(bool value);
    int rateUsTries() const { return _rateUsTries; }
    void rateUsTries(int value);

    // After every cleared wave: counts down and, when due, asks; then runs finish.
    void HandleRateUs(std::function<void()> finish = nullptr);
    // -1 later, 0 no, 1 yes (opens the store page).
    void OnRequestAnswer(int answer);
    // Developer tool: asks now (within the tries limit).
    void DebugForcedRateUs();
    // The store page of the application.
    static std::string StorePage();

protected:
    void Awake() override;
    void Start() override;
    void OnInitialize() override;

private:
    void Register();
    engine::Routine RateUsRoutine(std::function<void()> finish);
    ISaveController* saveGame() const;

    int _requestCountdown = 0;
    bool _requestEnabled = true;
    int _rateUsTries = 0;
};

} // namespace vyr
