/*
 * Checks the index, negative values included, before the cast to an unsigned type, then hands the
 * chosen preset to the CameraShake.
 */
#include "lib/CameraShakeArray.h"

#include "lib/DevLog.h"

namespace vyr {

void CameraShakeArray::Shake(int index) {
    if (index < 0 || index >= static_cast<int>(array.size())) {
        DevLog::LogError(this, "Shake preset {0} is outside the {1} presets.", index,
                         static_cast<int>(array.size()));
        return;
    }
    cameraShake->Shake(array[static_cast<std::size_t>(index)]);
}

} // namespace vyr
