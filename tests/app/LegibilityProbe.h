#pragma once

#include "render/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace vyrtest {

// A render target that paints triangles into a buffer of colours, as the window would, and keeps every
// line of text with the colour painted under its centre when it was drawn, so a test can tell whether a
// player can read it: inside the screen, inside its clip, not covered by what comes later, and with
// enough contrast. Glyphs are not painted; a line's box is as wide as 0.6 of its size per character.
class LegibilityProbe : public render::RenderTarget {
public:
    struct Line {
        std::string text;
        float left = 0, top = 0, right = 0, bottom = 0;
        engine::Color color;
        engine::Color under;
        std::optional<render::ClipRect> clip;
        int order = 0;
        bool covered = false;
    };

    LegibilityProbe(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)),
          last_(pixels_.size(), -1) {}

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void Clear(const engine::Color& color) override {
        std::fill(pixels_.begin(), pixels_.end(), color);
        std::fill(last_.begin(), last_.end(), -1);
        lines.clear();
        order_ = 0;
    }
    void DrawTriangles(std::span<const render::Vertex> vertices, const render::ClipRect* clip) override {
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            Fill(vertices[i], vertices[i + 1], vertices[i + 2], clip);
        }
        ++order_;
    }
    float TextWidth(std::string_view text, int pixelSize) override {
        std::size_t characters = 0;
        for (const char c : text) {
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0; // UTF-8 lead bytes
        }
        return 0.6f * static_cast<float>(pixelSize) * static_cast<float>(characters);
    }
    void DrawTextLine(std::string_view text, int pixelSize, float x, float y, const engine::Color& color,
                      const render::ClipRect* clip) override {
        Line line{std::string(text),
                  x,
                  y,
                  x + TextWidth(text, pixelSize),
                  y + static_cast<float>(pixelSize),
                  color,
                  {},
                  clip ? std::optional(*clip) : std::nullopt,
                  order_};
        const int cx = static_cast<int>((line.left + line.right) / 2);
        const int cy = static_cast<int>((line.top + line.bottom) / 2);
        line.under = Inside(cx, cy) ? pixels_[Index(cx, cy)] : engine::Color();
        if (Inside(cx, cy)) {
            last_[Index(cx, cy)] = order_;
        }
        lines.push_back(std::move(line));
        ++order_;
    }

    // Marks the lines whose centre something drawn later covers.
    void Finish() {
        for (Line& line : lines) {
            const int cx = static_cast<int>((line.left + line.right) / 2);
            const int cy = static_cast<int>((line.top + line.bottom) / 2);
            line.covered = Inside(cx, cy) && last_[Index(cx, cy)] > line.order;
        }
    }

    // The contrast ratio of two colours (1 to 21) by their relative luminance.
    static float Contrast(const engine::Color& a, const engine::Color& b) {
        const auto channel = [](float c) {
            return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        const auto luminance = [&](const engine::Color& c) {
            return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
        };
        const float la = luminance(a);
        const float lb = luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    }

    // The picture as a binary PPM, each line's box outlined in its colour, for a person to look at.
    bool SavePpm(const std::string& file) const {
        std::vector<engine::Color> picture = pixels_;
        for (const Line& line : lines) {
            for (int x = static_cast<int>(line.left); x <= static_cast<int>(line.right); ++x) {
                for (const float y : {line.top, line.bottom}) {
                    if (Inside(x, static_cast<int>(y))) {
                        picture[Index(x, static_cast<int>(y))] = line.color;
                    }
                }
            }
            for (int y = static_cast<int>(line.top); y <= static_cast<int>(line.bottom); ++y) {
                for (const float x : {line.left, line.right}) {
                    if (Inside(static_cast<int>(x), y)) {
                        picture[Index(static_cast<int>(x), y)] = line.color;
                    }
                }
            }
        }
        std::ofstream out(file, std::ios::binary);
        out << "P6\n" << width_ << " " << height_ << "\n255\n";
        for (const engine::Color& c : picture) {
            for (const float v : {c.r, c.g, c.b}) {
                out.put(static_cast<char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)));
            }
        }
        return static_cast<bool>(out);
    }

    std::vector<Line> lines;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    void Fill(const render::Vertex& a, const render::Vertex& b, const render::Vertex& c,
              const render::ClipRect* clip) {
        float left = std::min({a.x, b.x, c.x});
        float right = std::max({a.x, b.x, c.x});
        float top = std::min({a.y, b.y, c.y});
        float bottom = std::max({a.y, b.y, c.y});
        if (clip != nullptr) {
            left = std::max(left, clip->x);
            top = std::max(top, clip->y);
            right = std::min(right, clip->x + clip->width);
            bottom = std::min(bottom, clip->y + clip->height);
        }
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-6f || a.color.a < 0.05f) {
            return;
        }
        const int x0 = std::max(0, static_cast<int>(std::floor(left)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(right)));
        const int y0 = std::max(0, static_cast<int>(std::floor(top)));
        const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                const float py = static_cast<float>(y) + 0.5f;
                const float w0 = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
                const float w1 = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
                const float w2 = 1.0f - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0 || px < left || px > right || py < top || py > bottom) {
                    continue;
                }
                engine::Color& p = pixels_[Index(x, y)];
                const engine::Color& s = a.color;
                p = engine::Color(p.r + (s.r - p.r) * s.a, p.g + (s.g - p.g) * s.a, p.b + (s.b - p.b) * s.a);
                last_[Index(x, y)] = order_;
            }
        }
    }

    int width_;
    int height_;
    std::vector<engine::Color> pixels_;
    std::vector<int> last_;
    int order_ = 0;
};

} // namespace vyrtest
