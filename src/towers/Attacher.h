#pragma once

#include "engine/Ref.h"

namespace vyr {

class AttacherScript;

// One entry of a tower card's effects: the template a bullet leaves from a merge level on.
struct Attacher {
    engine::Ref<AttacherScript> attacherPrefab;
    // Used instead against a boss, when set.
    engine::Ref<AttacherScript> attacherBossPrefab;
    // The entry applies to towers strictly above this level.
    int levelMinimum = 0;
};

} // namespace vyr
