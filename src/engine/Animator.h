#pragma once

#include "engine/HierarchySnapshot.h"
#include "engine/MonoBehaviour.h"
#include "engine/RuntimeAnimatorController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Runs a controller's state machine on its object: parameters (addressed by name or by the hash of the
// name), transitions taken when their conditions hold, and the clip events of the state it is in
// (methods called by name on the object's scripts). It advances after the frame's updates, so parameters
// set during the updates are seen in the same frame. Parameter values are kept while the object is
// inactive. An unknown parameter or a parameter of another type is a logged warning and changes nothing.
class Animator : public MonoBehaviour, public SnapshotDescribed {
public:
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    // Parameters go back to their defaults and the default state starts.
    void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);
    // The same again: parameters back to their defaults, the default state from its start.
    void Rebind();
    bool hasController() const { return controller_ != nullptr; }
    float speed = 1.0f;

    int parameterCount() const;
    const std::vector<AnimatorControllerParameter>& parameters() const;

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

    // Starts a state at a fraction of its clip; an unknown state is a logged warning.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Empty without a controller.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
    // How far the current state's clip has run (1 = once through).
    float currentNormalizedTime() const;

    // Advances the state machine now by `deltaTime` seconds (the frame does this after its updates).
    void Evaluate(float deltaTime);

    void DescribeForSnapshot(std::string& line) const override;

protected:
    void LateUpdate() override;

private:
    struct Value {
        float number = 0.0f;
        int integer = 0;
        bool flag = false;
    };

    // The parameter's index, or -1 after a warning when it is missing or of another type.
    int Slot(int id, AnimatorControllerParameterType type) const;
    bool Holds(const AnimatorCondition& condition, int slot) const;
    bool TryTransition();
    void Enter(const AnimatorState& state, float time);
    void Advance(float deltaTime);
    std::shared_ptr<const RuntimeAnimatorController> controller_;
    std::vector<Value> values_;
    // Per transition, the parameter index of each condition (-1 when it names no parameter).
    std::vector<std::vector<int>> conditionSlots_;
    // State names as numbers (equal names, equal numbers), so a transition's test compares numbers.
    struct TransitionKey {
        int from; // -1 for any state
        int to;
        const AnimatorState* target; // the first state of that name; null when there is none
    };
    int CurrentNameId() const;
    std::vector<TransitionKey> transitionKeys_;
    // Per state name, the transitions that may leave it (from that name or from any state), in order:
    // those of name n are candidates_[candidateStart_[n]] up to candidates_[candidateStart_[n + 1]].
    std::vector<std::size_t> candidates_;
    std::vector<std::size_t> candidateStart_;
    // Per state name, whether one of those waits for an exit time (its answer moves on with the clip).
    std::vector<bool> timedCandidates_;
    // Counts the changes of the parameter values. The transitions test only those and the state's name,
    // so when every transition out of a state failed, they fail again until a value or the state's name
    // changes (unless one of them waits for an exit time).
    std::uint64_t valuesVersion_ = 0;
    int settledNameId_ = -1;
    std::uint64_t settledVersion_ = 0;
    template <class T>
    void Write(T& stored, T value);
    std::vector<int> stateNameIds_;
    int noStateNameId_ = 0;
    // Null without a state; points into the controller, which we hold.
    const AnimatorState* current_ = nullptr;
    float stateTime_ = 0.0f;
    bool justEntered_ = false;
};

} // namespace engine
