/*
 * Turns a stretch of playback time into method calls on the target's scripts. FireEvents splits
 * the stretch into passes of the clip, FireSpan picks the events inside one pass and Fire sends
 * the message. The caller keeps the running time, which for a looping clip may lie far beyond its
 * length.
 */
#include "engine/AnimationClip.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/Ref.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void Fire(GameObject& target, const AnimationClip& clip, const AnimationEvent& event) {
    if (!Messages::Send(target, event.functionName, SendMessageOptions::DontRequireReceiver)) {
        Debug::LogError("AnimationEvent '" + event.functionName + "' on animation '" + clip.name +
                            "' has no receiver! Are you missing a component?",
                        &target);
    }
}

// Events within one pass of the clip, in time order.
void FireSpan(GameObject& target, const AnimationClip& clip, float from, float to, bool includeFrom) {
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
        const AnimationEvent& event = clip.events[i];
        const bool afterStart = includeFrom ? event.time >= from : event.time > from;
        if (afterStart && event.time <= to) {
            Fire(target, clip, event);
        }
    }
}

} // namespace

void AnimationClip::FireEvents(GameObject& target, float from, float to, bool includeFrom) const {
    if (events.empty() || to < from) {
        return;
    }
    const Ref<GameObject> alive(&target);
    // A looping clip without a length is handled here too, because the passes below divide by
    // length.
    if (!loop || length <= 0.0f) {
        FireSpan(target, *this, from, std::min(to, length), includeFrom);
        return;
    }
    // A looping clip: one pass per wrap, each starting again at 0.
    float passStart = from;
    float passEnd = std::min(to, (std::floor(from / length) + 1.0f) * length);
    bool inclusive = includeFrom;
    // A handler may destroy the target, in which case the remaining passes are dropped.
    while (alive && passStart <= to) {
        // With length 2, a step from 1.5 to 4.5 fires (1.5, 2], then [0, 2], then [0, 0.5] in clip
        // time.
        const float offset = std::floor(passStart / length) * length;
        FireSpan(target, *this, passStart - offset, passEnd - offset, inclusive);
        if (passEnd >= to) {
            break;
        }
        passStart = passEnd;
        passEnd = std::min(to, passStart + length);
        inclusive = true;
    }
}

} // namespace engine
