#pragma once

#include "engine/AnimationClip.h"
#include "engine/HierarchySnapshot.h"
#include "engine/MonoBehaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The legacy clip player: named clips, one of which plays at a time; its events call methods by name on
// the object's scripts as the clip passes them.
class Animation : public MonoBehaviour, public SnapshotDescribed {
public:
    // The clip that Play() plays.
    std::string clip;
    bool playAutomatically = true;

    // A clip of the same name is replaced.
    void AddClip(AnimationClip animationClip);
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    const AnimationClip* GetClip(std::string_view name) const;

    // False (nothing plays) when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    // Back to the start of the clips; the one that plays goes on from there.
    void Rewind();
    void Rewind(std::string_view name);

    bool isPlaying() const { return !playing_.empty(); }
    bool IsPlaying(std::string_view name) const { return playing_ == name; }
    // Seconds into the clip that plays.
    float time() const { return time_; }

    // Advances the clip now (the frame does this once per update).
    void Sample(float deltaTime);

    void DescribeForSnapshot(std::string& line) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<const AnimationClip> Find(std::string_view name) const;

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::string playing_;
    float time_ = 0.0f;
    bool fromStart_ = false;
    int playSerial_ = 0; // changes whenever what plays, or from where, changes
};

} // namespace engine
