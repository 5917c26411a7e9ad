/*
 * Paints a mesh in one colour by writing its per-vertex colour list. Awake must run before
 * SetColor, which uses the mesh fetched there.
 */
#include "lib/VertexColorizer.h"

#include "engine/Color32.h"
#include "lib/DevLog.h"

#include <algorithm>

namespace vyr {

void VertexColorizer::Awake() {
    mesh = meshFilter->mesh();
    meshFilter->SetMesh(mesh);
}

void VertexColorizer::SetColor(const engine::Color& color) {
    prevColor = color;
    const engine::Color32 c = engine::Color32::From(color);
    const std::size_t n = mesh->vertices.size();
    if (static_cast<std::size_t>(mesh->vertexCount()) != n) {
        // A count mismatch is only logged; the length of the vertex list decides how many colours
        // are written.
        DevLog::LogForced(this, "something is wrong");
    }
    // Reused when its length fits.
    std::vector<engine::Color32>& colors = mesh->colors32;
    if (colors.size() != n) {
        colors.assign(n, c);
    } else {
        std::fill(colors.begin(), colors.end(), c);
    }
}

} // namespace vyr
