/*
 * Adds the sprite id after the base renderer's description, unless it is empty.
 */
#include "engine/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::DescribeForSnapshot(std::string& line) const {
    Renderer::DescribeForSnapshot(line);
    if (!sprite.empty()) {
        line += " sprite=" + sprite;
    }
}

} // namespace engine
