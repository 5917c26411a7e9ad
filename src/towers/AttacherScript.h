#pragma once

#include "app/GameBehaviour.h"
#include "engine/Ref.h"
#include "towers/TowerType.h"

#include <cstdint>

namespace vyr {

class CreepScript;

// An effect a bullet leaves on a creep or on the ground; pooled per template.
class AttacherScript : public GameBehaviour {
public:
    // The kind an attacher reports; the creep's stacking rule compares it.
    enum class AttacherType : std::int32_t {
        None = 0,
        STC = 1,
        DOT = 2,
        Slow = 3,
        Splash = 4,
        SplashMortar = 5,
        DOTInfest = 6,
        DOTPool = 7,
        SlowDOT = 8,
    };

    // The tower kind of the effect.
    TowerType type = TowerType::NONE;
    // The creep carrying it; none for ground effects.
    engine::Ref<CreepScript> target;

    virtual AttacherType attacherType() const { return AttacherType::None; }
    // Ends the effect: it leaves its creep.
    virtual void Deactive();

protected:
    void OnInitialize() override {}
};

} // namespace vyr
