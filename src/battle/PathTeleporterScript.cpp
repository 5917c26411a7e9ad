/*
 * Picks the path an arriving creep continues on, and draws the teleporter with its links in the
 * editor.
 */
#include "battle/PathTeleporterScript.h"

#include "battle/PathListScript.h"
#include "engine/Random.h"
#include "lib/GizmosExt.h"

namespace vyr {

PathListScript* PathTeleporterScript::GetRandomDestination() const {
    if (destinations.empty()) {
        return nullptr;
    }
    // The upper bound is exclusive: three destinations give index 0, 1 or 2. An unset entry can
    // still be drawn, and the result is then null.
    const int index = engine::Random::Range(0, static_cast<int>(destinations.size()));
    return destinations[static_cast<std::size_t>(index)].get();
}

void PathTeleporterScript::DrawDebug() const {
    GizmosExt::DrawWireCube(Position(), engine::Vector3(1.2f, 1.2f, 1.2f), engine::Color::green());
    if (!showTeleportDirections) {
        return;
    }
    for (const engine::Ref<PathListScript>& destination : destinations) {
        // An empty path reports the zero vector as its start, which would draw a stray line to the
        // origin.
        if (destination && !destination->IsNullOrEmpty()) {
            GizmosExt::DrawLine(Position(), destination->StartPosition(), engine::Color::green());
        }
    }
}

} // namespace vyr
