/*
 * Passes the stored parameterHash straight to the animator, so the hash must be up to date before
 * a call: a name assigned directly to the parameter field, without SetHash, still drives the old
 * hash. With a null animator the call does nothing and reports nothing, so callers need no check
 * of their own.
 */
#include "lib/AnimatorExtension.h"

#include "engine/Animator.h"

namespace vyr {

void AnimatorExtension::SetFloat(engine::Animator* animator, const AnimatorParameter& parameter,
                                 float value) {
    if (animator != nullptr) {
        animator->SetFloat(parameter.parameterHash, value);
    }
}

void AnimatorExtension::SetInteger(engine::Animator* animator, const AnimatorParameter& parameter,
                                   int value) {
    if (animator != nullptr) {
        animator->SetInteger(parameter.parameterHash, value);
    }
}

void AnimatorExtension::SetBool(engine::Animator* animator, const AnimatorParameter& parameter, bool value) {
    if (animator != nullptr) {
        animator->SetBool(parameter.parameterHash, value);
    }
}

void AnimatorExtension::SetTrigger(engine::Animator* animator, const AnimatorParameter& parameter) {
    if (animator != nullptr) {
        animator->SetTrigger(parameter.parameterHash);
    }
}

void AnimatorExtension::ResetTrigger(engine::Animator* animator, const AnimatorParameter& parameter) {
    if (animator != nullptr) {
        animator->ResetTrigger(parameter.parameterHash);
    }
}

} // namespace vyr
