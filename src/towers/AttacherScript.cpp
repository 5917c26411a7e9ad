#include "towers/AttacherScript.h"

#include "battle/CreepScript.h"

namespace vyr {

void AttacherScript::Deactive() {
    if (CreepScript* creep = target.get()) {
        creep->RemoveAttacher(this);
    }
    target.reset();
}

} // namespace vyr
