/*
 * Latches a creep's entry into the trigger until Reset clears it.
 */
#include "battle/HeartScript.h"

#include "engine/Collider2D.h"

namespace vyr {

void HeartScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Creep")) {
        _isTouched = true;
    }
}

} // namespace vyr
