#pragma once

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Vector2.h"

#include <string>

namespace engine {

// Draws one sprite (by its id) in the world, tinted by its colour.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // The drawn size for sliced or tiled sprites.
    Vector2 size{1.0f, 1.0f};

    void DescribeForSnapshot(std::string& line) const override;

protected:
    const char* SnapshotKind() const override { return "sprite"; }
};

} // namespace engine
