/*
 * Runs a state machine whose transitions depend on parameter values. Setting a controller turns
 * its names into indices and builds, for each state name, the list of transitions that may leave
 * it. Each LateUpdate then calls Evaluate, which takes at most one transition and advances the
 * clip of the resulting state, firing its events. Parameter writes go through Write, which counts
 * real changes, so TryTransition can skip tests that would fail again.
 */
#include "engine/Animator.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

#include <cstdint>
#include <cstring>
#include <map>

namespace engine {

namespace {

bool IsFlag(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}

// Bools and triggers are both stored in Value::flag, so either kind may be accessed through the
// bool methods; SetTrigger relies on this.
bool TypesMatch(AnimatorControllerParameterType actual, AnimatorControllerParameterType wanted) {
    return actual == wanted || (IsFlag(actual) && IsFlag(wanted));
}

const std::vector<AnimatorControllerParameter>& NoParameters() {
    static const std::vector<AnimatorControllerParameter> none;
    return none;
}

// The callers return a reference, so the empty name has to outlive the call. It also serves as the
// name that stands for having no state.
const std::string& NoStateName() {
    static const std::string none;
    return none;
}

} // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs, so hashes cached in settings stay valid.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast gives bytes above 127 the same hash whether char is signed or not. The final
        // conversion to int makes about half of the hashes negative, so a negative id is a normal
        // one.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    conditionSlots_.clear();
    transitionKeys_.clear();
    candidates_.clear();
    candidateStart_.clear();
    timedCandidates_.clear();
    // Name numbers are handed out anew for each controller, so a result remembered under an old
    // number must not match. No name has the number -1.
    ++valuesVersion_;
    settledNameId_ = -1;
    stateNameIds_.clear();
    current_ = nullptr;
    stateTime_ = 0.0f;
    justEntered_ = false;
    if (!controller_) {
        return;
    }
    for (const AnimatorControllerParameter& parameter : controller_->parameters) {
        values_.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    }
    // Numbers are given in order of first appearance, with the empty name as 0. The views point
    // into strings the controller owns, and the map lives only during this call.
    std::map<std::string_view, int> nameIds;
    const auto idOf = [&nameIds](std::string_view name) {
        return nameIds.try_emplace(name, static_cast<int>(nameIds.size())).first->second;
    };
    noStateNameId_ = idOf(NoStateName());
    for (const AnimatorState& state : controller_->states) {
        stateNameIds_.push_back(idOf(state.name));
    }
    for (const AnimatorTransition& transition : controller_->transitions) {
        std::vector<int>& slots = conditionSlots_.emplace_back();
        for (const AnimatorCondition& condition : transition.conditions) {
            slots.push_back(controller_->FindParameter(StringToHash(condition.parameter)));
        }
        // A target name without a state still gets a number, but its null target keeps the
        // transition from being taken.
        transitionKeys_.push_back({transition.from.empty() ? -1 : idOf(transition.from), idOf(transition.to),
                                   controller_->FindState(transition.to)});
    }
    // With states Idle and Run, transition 0 from Idle to Run and transition 1 from any state to
    // Idle, the numbers are 0 for no state, 1 for Idle and 2 for Run. Their lists are {1}, {0, 1}
    // and {1}, so candidates_ is {1, 0, 1, 1} and candidateStart_ becomes {0, 1, 3, 4}.
    for (int nameId = 0; nameId < static_cast<int>(nameIds.size()); ++nameId) {
        candidateStart_.push_back(candidates_.size());
        bool timed = false;
        for (std::size_t t = 0; t < transitionKeys_.size(); ++t) {
            if (transitionKeys_[t].from < 0 || transitionKeys_[t].from == nameId) {
                candidates_.push_back(t);
                timed = timed || controller_->transitions[t].hasExitTime;
            }
        }
        timedCandidates_.push_back(timed);
    }
    // This extra entry closes the range of the last name, so that reading index n + 1 is valid for
    // each name.
    candidateStart_.push_back(candidates_.size());
    const AnimatorState* start =
        controller_->defaultState.empty() ? nullptr : controller_->FindState(controller_->defaultState);
    // A missing or unknown default falls back to the first state. A controller without states
    // leaves current_ null.
    if (start == nullptr && !controller_->states.empty()) {
        start = &controller_->states.front();
    }
    if (start != nullptr) {
        Enter(*start, 0.0f);
    }
}

void Animator::Rebind() {
    // The parameter is a copy of the shared pointer, so the controller stays alive while the
    // member is reassigned.
    SetRuntimeAnimatorController(controller_);
}

int Animator::parameterCount() const {
    return controller_ ? static_cast<int>(controller_->parameters.size()) : 0;
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    return controller_ ? controller_->parameters : NoParameters();
}

template <class T>
void Animator::Write(T& stored, T value) {
    // The comparison is by bits, so writing the same NaN again is no change. Repeating a value
    // each frame therefore leaves the version alone and the shortcut in TryTransition intact.
    if (std::memcmp(&stored, &value, sizeof(T)) != 0) {
        stored = value;
        ++valuesVersion_;
    }
}

// The getters come through here too, so reading an unknown or mistyped parameter also logs a
// warning, and they then return 0 or false.
int Animator::Slot(int id, AnimatorControllerParameterType type) const {
    const int index = controller_ ? controller_->FindParameter(id) : -1;
    if (index < 0) {
        Debug::LogWarning("Parameter 'Hash " + std::to_string(id) + "' does not exist.", this);
        return -1;
    }
    const AnimatorControllerParameter& parameter = controller_->parameters[static_cast<std::size_t>(index)];
    if (!TypesMatch(parameter.type, type)) {
        Debug::LogWarning("Parameter type of '" + parameter.name + "' does not match.", this);
        return -1;
    }
    return index;
}

void Animator::SetFloat(int id, float value) {
    const int slot = Slot(id, AnimatorControllerParameterType::Float);
    if (slot >= 0) {
        Write(values_[static_cast<std::size_t>(slot)].number, value);
    }
}

float Animator::GetFloat(int id) const {
    const int slot = Slot(id, AnimatorControllerParameterType::Float);
    return slot >= 0 ? values_[static_cast<std::size_t>(slot)].number : 0.0f;
}

void Animator::SetInteger(int id, int value) {
    const int slot = Slot(id, AnimatorControllerParameterType::Int);
    if (slot >= 0) {
        Write(values_[static_cast<std::size_t>(slot)].integer, value);
    }
}

int Animator::GetInteger(int id) const {
    const int slot = Slot(id, AnimatorControllerParameterType::Int);
    return slot >= 0 ? values_[static_cast<std::size_t>(slot)].integer : 0;
}

void Animator::SetBool(int id, bool value) {
    const int slot = Slot(id, AnimatorControllerParameterType::Bool);
    if (slot >= 0) {
        Write(values_[static_cast<std::size_t>(slot)].flag, value);
    }
}

bool Animator::GetBool(int id) const {
    const int slot = Slot(id, AnimatorControllerParameterType::Bool);
    return slot >= 0 && values_[static_cast<std::size_t>(slot)].flag;
}

// The flag stays set until a transition that tests it is taken or ResetTrigger clears it.
void Animator::SetTrigger(int id) {
    SetBool(id, true);
}

void Animator::ResetTrigger(int id) {
    SetBool(id, false);
}

const std::string& Animator::currentStateName() const {
    return current_ != nullptr ? current_->name : NoStateName();
}

// The value is not wrapped for looping clips: 5 seconds into a clip of length 2 gives 2.5. A clip
// without length stays at 0, so a positive exit time is not reached in it.
float Animator::currentNormalizedTime() const {
    if (current_ == nullptr || current_->clip.length <= 0.0f) {
        return 0.0f;
    }
    return stateTime_ / current_->clip.length;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
    if (state == nullptr) {
        Debug::LogWarning("Animator.Play: state '" + std::string(stateName) + "' could not be found.", this);
        return;
    }
    // The fraction becomes seconds here: 0.5 in a clip of length 4 starts at 2. No conditions are
    // tested on this path.
    Enter(*state, normalizedTime * state->clip.length);
}

// The state must belong to controller_, because CurrentNameId works out its index from its
// address. The flag justEntered_ makes the next Advance include events lying exactly at the start
// time.
void Animator::Enter(const AnimatorState& state, float time) {
    // A state without a name counts as no state.
    current_ = state.name.empty() ? nullptr : &state;
    stateTime_ = time;
    justEntered_ = true;
}

bool Animator::Holds(const AnimatorCondition& condition, int slot) const {
    // A condition that names no parameter fails, and with it the whole transition.
    if (slot < 0) {
        return false;
    }
    const Value& value = values_[static_cast<std::size_t>(slot)];
    const AnimatorControllerParameterType type = controller_->parameters[static_cast<std::size_t>(slot)].type;
    const float number =
        type == AnimatorControllerParameterType::Int ? static_cast<float>(value.integer) : value.number;
    switch (condition.mode) {
    case AnimatorConditionMode::If:
        return value.flag;
    case AnimatorConditionMode::IfNot:
        return !value.flag;
    case AnimatorConditionMode::Greater:
        return number > condition.threshold;
    case AnimatorConditionMode::Less:
        return number < condition.threshold;
    case AnimatorConditionMode::Equals:
        return number == condition.threshold;
    case AnimatorConditionMode::NotEqual:
        return number != condition.threshold;
    }
    return false;
}

int Animator::CurrentNameId() const {
    return current_ != nullptr
               ? stateNameIds_[static_cast<std::size_t>(current_ - controller_->states.data())]
               : noStateNameId_;
}

// The first candidate in the controller's order that passes all its tests wins, so the order of
// the transitions is their priority.
bool Animator::TryTransition() {
    const int current = CurrentNameId();
    if (current == settledNameId_ && valuesVersion_ == settledVersion_) {
        return false; // nothing they test changed since they all failed
    }
    const auto currentIndex = static_cast<std::size_t>(current);
    for (std::size_t k = candidateStart_[currentIndex]; k < candidateStart_[currentIndex + 1]; ++k) {
        const std::size_t t = candidates_[k];
        const AnimatorTransition& transition = controller_->transitions[t];
        const std::vector<int>& slots = conditionSlots_[t];
        const TransitionKey& key = transitionKeys_[t];
        // Names are compared here, not addresses, so a different state with the same name also
        // counts as self.
        if (key.to == current && !transition.canTransitionToSelf) {
            continue;
        }
        if (transition.hasExitTime && currentNormalizedTime() < transition.exitTime) {
            continue;
        }
        bool holds = true;
        for (std::size_t c = 0; c < transition.conditions.size(); ++c) {
            holds = holds && Holds(transition.conditions[c], slots[c]);
        }
        const AnimatorState* target = key.target;
        if (!holds || target == nullptr) {
            continue;
        }
        // Triggers are used up only by the transition taken, and only those it tests. No slot can
        // be -1 here, since such a condition would have failed above.
        for (const int slot : slots) {
            if (controller_->parameters[static_cast<std::size_t>(slot)].type ==
                AnimatorControllerParameterType::Trigger) {
                Write(values_[static_cast<std::size_t>(slot)].flag, false);
            }
        }
        Enter(*target, 0.0f);
        return true;
    }
    // Time alone can make a transition with an exit time pass, so a failure is remembered only
    // when no candidate has one.
    if (!timedCandidates_[currentIndex]) {
        settledNameId_ = current;
        settledVersion_ = valuesVersion_;
    }
    return false;
}

void Animator::Advance(float deltaTime) {
    const AnimatorState* state = current_;
    if (state == nullptr) {
        return;
    }
    const float from = stateTime_;
    float to = from + deltaTime * speed * state->speed;
    // A clip that does not loop rests at its end: from 1.9 with a step of 0.2 and length 2, it
    // stops at 2. Later steps run from 2 to 2 and fire nothing again. Looping time keeps growing,
    // and FireEvents folds it into the clip.
    if (!state->clip.loop && state->clip.length > 0.0f && to > state->clip.length) {
        to = state->clip.length;
    }
    const bool includeFrom = justEntered_;
    justEntered_ = false;
    // The new time is stored before the events fire, so a handler that calls Play is not
    // overwritten afterwards.
    stateTime_ = to;
    if (state->clip.events.empty()) {
        return; // nothing to fire
    }
    // An event may swap the controller; holding it keeps the clip alive meanwhile.
    const std::shared_ptr<const RuntimeAnimatorController> keep = controller_;
    state->clip.FireEvents(gameObject(), from, to, includeFrom);
}

void Animator::Evaluate(float deltaTime) {
    if (!controller_) {
        return;
    }
    // The transition comes first, so a state entered now already gets this step's time and fires
    // its events at 0 in the same call.
    TryTransition();
    Advance(deltaTime);
}

void Animator::LateUpdate() {
    Evaluate(Time::deltaTime());
}

void Animator::DescribeForSnapshot(std::string& line) const {
    line += " animator";
    if (current_ != nullptr) {
        line += '[' + current_->name + ']';
    }
    // The values were built in parameter order, so one index serves both lists; without a
    // controller both are empty.
    const auto& list = parameters();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& value = values_[i];
        line += ' ' + list[i].name + '=';
        switch (list[i].type) {
        case AnimatorControllerParameterType::Float:
            HierarchySnapshot::AppendNumber(line, value.number);
            break;
        case AnimatorControllerParameterType::Int:
            line += std::to_string(value.integer);
            break;
        case AnimatorControllerParameterType::Bool:
            line += value.flag ? "true" : "false";
            break;
        case AnimatorControllerParameterType::Trigger:
            line += value.flag ? "set" : "off";
            break;
        }
    }
}

} // namespace engine
