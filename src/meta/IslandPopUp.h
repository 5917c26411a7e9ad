#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "lib/BigValue.h"
#include "lib/DateTime.h"
#include "meta/WorldBehaviour.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace vyr {

class SetTextCore;

// A pop-up over an island (the regular one with the play button, or the locked one). It follows its
// target on screen and changes its contents and target only while hidden: every change is a sequence
// that waits until the pop-up is hidden, then applies, in the order the sequences were started.
class IslandPopUp : public WorldBehaviour {
public:
    // "Show" and "Hide"; the animations end in SetVisible() / SetInvisible().
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> tutorialHand;
    engine::Ref<engine::GameObject> stageInfo;
    engine::Ref<engine::GameObject> eventInfo;
    engine::Ref<SetTextCore> levelText;
    engine::Ref<SetTextCore> roundText;
    engine::Ref<SetTextCore> moneyText;
    engine::Ref<SetTextCore> levelTextEvent;
    engine::Ref<SetTextCore> eventObjectiveText;
    engine::Ref<engine::GameObject> eventEndedText;
    engine::Ref<engine::GameObject> timer;
    engine::Ref<SetTextCore> timerText;
    // What is drawn: shown while the pop-up opens or is open, hidden once it is hidden (may be missing).
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Transform> currentTarget;
    engine::Ref<engine::Transform> nextTarget;
    bool isAnimating = false;
    bool isVisible = false;

    bool IsAnimating() const { return isAnimating; }
    bool IsVisible() const { return isVisible; }
    void Open(engine::Transform* target);
    void SetTarget(engine::Transform* target);
    // Only while visible.
    void Close();
    void SetVisible();
    void SetInvisible();
    void SetLevelData(int stage, int round);
    void SetLevelData(int stage, int round, BigValue money);
    void SetEventData(DateTime start, DateTime end);
    // The play button.
    void OpenLevel();
    void ShowTutorialHand();
    void HideTutorialHand();

protected:
    void Awake() override;
    void OnInitialize() override {}
    void LateUpdate() override;

private:
    engine::Routine OpenSequence();
    engine::Routine MoveSequence();
    engine::Routine StageSequence(int stage, int round, std::optional<BigValue> money);
    engine::Routine EventSequence(DateTime start, DateTime end);
    engine::Routine EventCountdown(DateTime start, DateTime end);
    void ShowEventData(DateTime start, DateTime end);
    // The other pop-up shows the event from now on, at the island this one followed.
    void HandOver(IslandPopUp& from, IslandPopUp& to, DateTime start, DateTime end);
    bool Hidden() const { return !isVisible; }

    engine::Coroutine countdown_;
};

} // namespace vyr
