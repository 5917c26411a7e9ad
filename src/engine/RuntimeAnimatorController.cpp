/*
 * Fills and searches the lists that describe an animator. The builders append without looking for
 * duplicates and return the controller itself, so calls can be chained. Both finders walk from the
 * front, so of entries with the same name or hash the first one added wins.
 */
#include "engine/RuntimeAnimatorController.h"

#include "engine/Animator.h"

namespace engine {

RuntimeAnimatorController& RuntimeAnimatorController::AddParameter(std::string_view parameterName,
                                                                   AnimatorControllerParameterType type) {
    AnimatorControllerParameter parameter;
    parameter.name = std::string(parameterName);
    parameter.nameHash = Animator::StringToHash(parameterName);
    parameter.type = type;
    parameters.push_back(std::move(parameter));
    return *this;
}

RuntimeAnimatorController& RuntimeAnimatorController::AddState(AnimatorState state) {
    states.push_back(std::move(state));
    return *this;
}

RuntimeAnimatorController& RuntimeAnimatorController::AddTransition(AnimatorTransition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

// The result points into `states` and holds only until that list changes.
const AnimatorState* RuntimeAnimatorController::FindState(std::string_view stateName) const {
    for (const AnimatorState& state : states) {
        if (state.name == stateName) {
            return &state;
        }
    }
    return nullptr;
}

// The result is an index into `parameters`, or -1 when no hash matches.
int RuntimeAnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
