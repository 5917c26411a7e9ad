/*
 * Keeps a parameter's name and hash in step, as each change of name through these methods rehashes
 * it.
 */
#include "lib/AnimatorParameter.h"

#include "engine/Animator.h"

namespace vyr {

AnimatorParameter::AnimatorParameter(std::string param) : parameter(std::move(param)) {
    SetHash();
}

void AnimatorParameter::SetParameter(std::string value) {
    parameter = std::move(value);
    SetHash();
}

void AnimatorParameter::SetHash() {
    parameterHash = engine::Animator::StringToHash(parameter);
}

void AnimatorParameter::Setup(std::string v) {
    // Zero stands for not hashed yet, so Setup leaves a hashed name alone.
    if (parameterHash == 0) {
        SetParameter(std::move(v));
    }
}

} // namespace vyr
