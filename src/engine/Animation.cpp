/*
 * Advances one named clip at a time and fires its events. Update hands the frame's time to Sample,
 * which moves time_ on and lets the clip call the events it passed. Handlers may call back into
 * Play, Stop or Rewind, so these bump playSerial_ and Sample compares it after firing.
 */
#include "engine/Animation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine {

void Animation::AddClip(AnimationClip animationClip) {
    auto added = std::make_shared<const AnimationClip>(std::move(animationClip));
    for (auto& existing : clips_) {
        if (existing->name == added->name) {
            existing = std::move(added);
            return;
        }
    }
    clips_.push_back(std::move(added));
}

std::shared_ptr<const AnimationClip> Animation::Find(std::string_view name) const {
    for (const auto& existing : clips_) {
        if (existing->name == name) {
            return existing;
        }
    }
    return nullptr;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    return Find(name).get();
}

bool Animation::Play() {
    return Play(clip);
}

// Asking for the clip that already plays succeeds without restarting it; Rewind is the way back to
// its start.
bool Animation::Play(std::string_view name) {
    if (!Find(name)) {
        return false;
    }
    if (playing_ != name) {
        playing_ = std::string(name);
        time_ = 0.0f;
        fromStart_ = true;
        ++playSerial_;
    }
    return true;
}

void Animation::Stop() {
    playing_.clear();
    time_ = 0.0f;
    ++playSerial_;
}

void Animation::Rewind() {
    time_ = 0.0f;
    fromStart_ = true;
    ++playSerial_;
}

void Animation::Rewind(std::string_view name) {
    if (playing_ == name) {
        Rewind();
    }
}

void Animation::OnEnable() {
    if (playAutomatically && !clip.empty()) {
        Play();
    }
}

void Animation::Update() {
    Sample(Time::deltaTime());
}

void Animation::Sample(float deltaTime) {
    // Holding the shared pointer keeps the clip alive if an event replaces it through AddClip.
    const std::shared_ptr<const AnimationClip> current = playing_.empty() ? nullptr : Find(playing_);
    if (!current) {
        return;
    }
    const float from = time_;
    const float to = from + deltaTime;
    const bool includeFrom = fromStart_;
    const int serial = playSerial_;
    // Flag and position are stored before the events fire, so that a Rewind made by a handler is
    // not overwritten. From 0.9 with a step of 0.2, time_ already reads 1.1 when they run.
    fromStart_ = false;
    time_ = to;
    current->FireEvents(gameObject(), from, to, includeFrom);
    // A clip that does not loop stops at its end, unless an event started, stopped or rewound meanwhile.
    if (!current->loop && to >= current->length && serial == playSerial_) {
        Stop();
    }
}

void Animation::DescribeForSnapshot(std::string& line) const {
    line += " animation";
    if (!playing_.empty()) {
        line += '[' + playing_ + ']';
    }
}

} // namespace engine
