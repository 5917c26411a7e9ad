#pragma once

#include "engine/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// One test on a parameter: If / IfNot for bools and triggers, the others against `threshold`.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
};

// A move to another state when every condition holds: from one named state, or from any state when
// `from` is empty. With an exit time it waits until the current state has run that fraction of its clip.
// Triggers that a transition tests are used up when it is taken.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;
};

// What an animator runs: its parameters, its states with their clips, and the transitions between them.
// Shared by every animator that uses it.
class RuntimeAnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // The state an animator starts in (the first one when empty).
    std::string defaultState;

    // Builders for set-up code.
    RuntimeAnimatorController& AddParameter(std::string_view parameterName,
                                            AnimatorControllerParameterType type);
    RuntimeAnimatorController& AddState(AnimatorState state);
    RuntimeAnimatorController& AddTransition(AnimatorTransition transition);

    const AnimatorState* FindState(std::string_view stateName) const;
    int FindParameter(int nameHash) const;
};

} // namespace engine
