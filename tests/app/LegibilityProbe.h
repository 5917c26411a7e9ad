#pragma once

#include "render/RenderTarget.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vyrtest {

// A render target that paints triangles and the glyphs of the window's font into a buffer of colours, as
// the window would, and keeps every line of text with what was painted under its centre when it was
// drawn, so a test can tell whether a player can read it: inside the screen, inside its clip, not covered
// by what comes later, with enough contrast, and how much of what lies behind the page (under the page's
// dim background, `dim`) still shows under it.
class LegibilityProbe : public render::RenderTarget {
public:
    struct Line {
        std::string text;
        int pixelSize = 0;
        float left = 0, top = 0, right = 0, bottom = 0;
        engine::Color color;
        engine::Color under;
        // The share of the colour under the line's centre that comes from what was drawn before the dim.
        float throughDim = 1.0f;
        std::optional<render::ClipRect> clip;
        int order = 0;
        bool covered = false;
        // The share of its glyphs' ink that something drawn later paints over.
        float coveredInk = 0.0f;
        // The pixels its glyphs ink (at least half their colour).
        std::vector<std::size_t> ink;
    };

    LegibilityProbe(int width, int height);
    ~LegibilityProbe() override;
    LegibilityProbe(const LegibilityProbe&) = delete;
    LegibilityProbe& operator=(const LegibilityProbe&) = delete;

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void Clear(const engine::Color& color) override;
    void DrawTriangles(std::span<const render::Vertex> vertices, const render::ClipRect* clip) override;
    float TextWidth(std::string_view text, int pixelSize) override;
    void DrawTextLine(std::string_view text, int pixelSize, float x, float y, const engine::Color& color,
                      const render::ClipRect* clip) override;

    // Marks the lines whose centre something drawn later covers, and how much of their ink it covers.
    void Finish();

    // The contrast ratio of two colours (1 to 21) by their relative luminance.
    static float Contrast(const engine::Color& a, const engine::Color& b);

    // The picture as a PNG, for a person to look at.
    bool SavePng(const std::string& file) const;

    std::vector<Line> lines;
    // The colour of the pages' dim background: a fill of it starts what a page draws over.
    std::optional<engine::Color> dim;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
    TTF_Font* FontOfSize(int pixelSize);
    void Fill(const render::Vertex& a, const render::Vertex& b, const render::Vertex& c,
              const render::ClipRect* clip);
    void PaintGlyphs(Line& line, float x, float y, const render::ClipRect* clip);

    int width_;
    int height_;
    std::vector<engine::Color> pixels_;
    std::vector<int> last_;
    std::vector<float> through_;
    int order_ = 0;
    bool fonts_ = false;
    std::map<int, TTF_Font*> sizes_;
};

} // namespace vyrtest
