#pragma once

#include "lib/AnimatorParameter.h"

namespace engine {
class Animator;
}

namespace vyr {

// Animator parameters set by the cached hash of an AnimatorParameter (never by name). A missing
// animator is left alone.
class AnimatorExtension {
public:
    static void SetFloat(engine::Animator* animator, const AnimatorParameter& parameter, float value);
    static void SetInteger(engine::Animator* animator, const AnimatorParameter& parameter, int value);
    static void SetBool(engine::Animator* animator, const AnimatorParameter& parameter, bool value);
    static void SetTrigger(engine::Animator* animator, const AnimatorParameter& parameter);
    static void ResetTrigger(engine::Animator* animator, const AnimatorParameter& parameter);
};

} // namespace vyr
