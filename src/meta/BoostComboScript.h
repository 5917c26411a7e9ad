#pragma once

#include "engine/AnimationCurve.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace vyr {

struct AdSettings;
class IGameController;

// The segmented bar of a boost: where the remaining time stands on the boost ladder. It only ever
// animates upwards; a lower value shows at once.
class BoostComboScript : public engine::MonoBehaviour {
public:
    std::string barWarning;
    std::string barNormal;
    std::string barHyperMode;
    engine::Ref<engine::Image> boostBar;
    engine::Ref<engine::Image> barFill;
    int currentCombo = 0;
    float minimumFill = 0.0f;
    float warningFill = 0.2f;
    float maximumFill = 1.0f;
    engine::AnimationCurve curveTimeProgress = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float speedFill = 1.0f;
    float currentFill = 0.0f;
    float fillStart = 0.0f;
    float fillEnd = 0.0f;
    double timeStart = 0.0;
    bool isFilling = false;

    void SetCombo(int counter);
    void SetComboValue(float seconds);
    // SetCombo, then SetComboValue.
    void SetComboAndValue(int counter, float seconds);
    // The fill for the seconds at the combo's ladder step; the minimum fill where the ladder cannot
    // place them (no ladder, a step of 0 or no finite value).
    float TargetFill(const std::vector<float>& ladder, int maximumExtensions, float seconds) const;
    void Update() override;

private:
    // The ladder in use and whether hyper mode is on; an empty ladder without a game controller.
    static const std::vector<float>& Ladder();
    static const std::vector<float>& Ladder(const AdSettings* settings);
    void TakeCombo(int counter, const std::vector<float>& ladder);
    void TakeValue(float seconds, const IGameController* controller, const AdSettings* settings);
};

} // namespace vyr
