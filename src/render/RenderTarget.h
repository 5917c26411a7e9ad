#pragma once

#include "engine/Color.h"

#include <span>
#include <string_view>

namespace render {

// A point of a triangle in window pixels (y grows downwards) with its colour.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    engine::Color color;
};

// A rectangle in window pixels (y grows downwards) outside which nothing is drawn.
struct ClipRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// What the scene renderer draws on: a window, or a recording in tests. Colours are straight (not
// premultiplied) and blend by their alpha.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    virtual void Clear(const engine::Color& color) = 0;
    // Every three vertices make one triangle.
    virtual void DrawTriangles(std::span<const Vertex> vertices, const ClipRect* clip) = 0;
    // The width of one line of text at a font size in pixels.
    virtual float TextWidth(std::string_view text, int pixelSize) = 0;
    // One line of text with its top-left corner at (x, y).
    virtual void DrawTextLine(std::string_view text, int pixelSize, float x, float y,
                              const engine::Color& color, const ClipRect* clip) = 0;
};

} // namespace render
