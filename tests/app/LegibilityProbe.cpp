/*
 * Rasterises flat-coloured triangles and text into an in-memory colour buffer and records, for
 * every text line, what a legibility check needs. Each triangle batch and each text line takes the
 * next number from a shared draw counter, and fills stamp that number on the pixels they touch. A
 * text line samples the buffer before its own glyphs are blended in. A frame runs from Clear
 * through the drawing calls to Finish, which compares the stamps with each line's number to find
 * what was painted over later. The buffer can then be written out as a PNG.
 */
#include "app/LegibilityProbe.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <zlib.h>

namespace vyrtest {

namespace {

bool SameColour(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}

void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    // Most significant byte first: 540 is 0x21C and becomes 00 00 02 1C.
    for (const int shift : {24, 16, 8, 0}) {
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xFFu));
    }
}

void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The length written above counts the data alone, while the checksum covers type and data, so
    // it starts here, after the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

unsigned char Byte(float v) {
    // Clamping first keeps the cast in range; 0.5 gives 127.5, which rounds to 128.
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// last_ and through_ take their size from pixels_, so pixels_ must stay declared before them in
// the class. The three buffers share one index per pixel.
LegibilityProbe::LegibilityProbe(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)),
      last_(pixels_.size(), -1), through_(pixels_.size(), 1.0f) {
    fonts_ = TTF_Init() == 0;
}

LegibilityProbe::~LegibilityProbe() {
    // Fonts have to be closed while the font library is still running, so this comes before
    // TTF_Quit.
    for (auto& [size, font] : sizes_) {
        TTF_CloseFont(font);
    }
    if (fonts_) {
        TTF_Quit();
    }
}

TTF_Font* LegibilityProbe::FontOfSize(int pixelSize) {
    if (!fonts_) {
        return nullptr;
    }
    // The clamped size is also the cache key, so requests for 0 and 1 share one font.
    const int size = std::clamp(pixelSize, 1, 512);
    const auto found = sizes_.find(size);
    if (found != sizes_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(VYR_FONT_FILE, size);
    // A failed open is not cached: the next request tries again, and the destructor meets no null
    // font.
    if (font != nullptr) {
        sizes_.emplace(size, font);
    }
    return font;
}

void LegibilityProbe::Clear(const engine::Color& color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
    // -1 marks a pixel that nothing has touched, below the first draw number, 0. The dim colour is
    // left as the caller set it.
    std::fill(last_.begin(), last_.end(), -1);
    std::fill(through_.begin(), through_.end(), 1.0f);
    lines.clear();
    order_ = 0;
}

void LegibilityProbe::DrawTriangles(std::span<const render::Vertex> vertices, const render::ClipRect* clip) {
    // Vertices left over after the last full triple are ignored: 7 vertices draw two triangles.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Fill(vertices[i], vertices[i + 1], vertices[i + 2], clip);
    }
    // The number goes up once per batch, so triangles of one call never count as covering each
    // other's text.
    ++order_;
}

// The window's font measures the line, as the window does.
float LegibilityProbe::TextWidth(std::string_view text, int pixelSize) {
    TTF_Font* font = FontOfSize(pixelSize);
    if (font == nullptr) {
        std::size_t characters = 0;
        for (const char c : text) {
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0; // UTF-8 lead bytes
        }
        // Without a font the width is estimated: four characters at 20 pixels give 0.6 * 20 * 4 =
        // 48.
        return 0.6f * static_cast<float>(pixelSize) * static_cast<float>(characters);
    }
    // A string_view need not end in a null character, which the SDL_ttf call requires, hence the
    // copy.
    const std::string line(text);
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, &height);
    return static_cast<float>(width);
}

void LegibilityProbe::DrawTextLine(std::string_view text, int pixelSize, float x, float y,
                                   const engine::Color& color, const render::ClipRect* clip) {
    Line line;
    line.text = std::string(text);
    line.pixelSize = pixelSize;
    line.left = x;
    line.top = y;
    line.right = x + TextWidth(text, pixelSize);
    line.bottom = y + static_cast<float>(pixelSize);
    line.color = color;
    line.clip = clip ? std::optional(*clip) : std::nullopt;
    line.order = order_;
    // Finish works out the same centre pixel from the stored box, so both calculations must stay
    // alike.
    const int cx = static_cast<int>((line.left + line.right) / 2);
    const int cy = static_cast<int>((line.top + line.bottom) / 2);
    if (Inside(cx, cy)) {
        // Sampled before PaintGlyphs; afterwards the pixel could hold the text's own colour and
        // the contrast would be measured against itself. A centre outside the buffer leaves the
        // defaults.
        line.under = pixels_[Index(cx, cy)];
        line.throughDim = through_[Index(cx, cy)];
        // Text stamps just this one pixel, so a later line covers an earlier one only where it
        // lands on a recorded pixel with its centre.
        last_[Index(cx, cy)] = order_;
    }
    PaintGlyphs(line, x, y, clip);
    lines.push_back(std::move(line));
    ++order_;
}

void LegibilityProbe::PaintGlyphs(Line& line, float x, float y, const render::ClipRect* clip) {
    const std::string& text = line.text;
    const engine::Color& color = line.color;
    TTF_Font* font = FontOfSize(line.pixelSize);
    if (font == nullptr || text.empty()) {
        return;
    }
    // Rendered in white because only the alpha is used; the line's colour is applied while
    // blending.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (glyphs == nullptr) {
        return;
    }
    // A fixed format guarantees that alpha sits in the top byte, where the loop below reads it.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (argb == nullptr) {
        return;
    }
    const int x0 = static_cast<int>(std::lround(x));
    const int y0 = static_cast<int>(std::lround(y));
    for (int row = 0; row < argb->h; ++row) {
        // pitch is in bytes and may include padding, so rows are stepped as bytes before the cast
        // to pixels.
        const auto* source = reinterpret_cast<const std::uint32_t*>(
            static_cast<const unsigned char*>(argb->pixels) + row * argb->pitch);
        for (int column = 0; column < argb->w; ++column) {
            const int px = x0 + column;
            const int py = y0 + row;
            const bool clipped =
                clip != nullptr &&
                (px < clip->x || py < clip->y || px >= clip->x + clip->width || py >= clip->y + clip->height);
            // Skipped pixels never become ink, so every index in ink is valid for last_ and was
            // really visible when drawn.
            if (!Inside(px, py) || clipped) {
                continue;
            }
            const float alpha = static_cast<float>((source[column] >> 24) & 0xFFu) / 255.0f * color.a;
            engine::Color& p = pixels_[Index(px, py)];
            p = engine::Color(p.r + (color.r - p.r) * alpha, p.g + (color.g - p.g) * alpha,
                              p.b + (color.b - p.b) * alpha);
            // The text colour's own alpha counts too: at 0.4 even a fully covered glyph pixel
            // stays below the limit, and the line ends up with no ink.
            if (alpha >= 0.5f) {
                line.ink.push_back(Index(px, py));
            }
        }
    }
    SDL_FreeSurface(argb);
}

void LegibilityProbe::Finish() {
    for (Line& line : lines) {
        const int cx = static_cast<int>((line.left + line.right) / 2);
        const int cy = static_cast<int>((line.top + line.bottom) / 2);
        // Strictly greater, since the line stamped its own number here. With a background at 0 and
        // the line at 1, a batch at 2 covers it.
        line.covered = Inside(cx, cy) && last_[Index(cx, cy)] > line.order;
        const auto over = std::count_if(line.ink.begin(), line.ink.end(),
                                        [&](std::size_t i) { return last_[i] > line.order; });
        // 3 of 200 ink pixels painted over give 0.015; a line without ink gets 0 rather than a
        // division by zero.
        line.coveredInk =
            line.ink.empty() ? 0.0f : static_cast<float>(over) / static_cast<float>(line.ink.size());
    }
}

float LegibilityProbe::Contrast(const engine::Color& a, const engine::Color& b) {
    // Undoes the sRGB curve, because luminance is a weighted sum of linear light.
    const auto channel = [](float c) {
        return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    const auto luminance = [&](const engine::Color& c) {
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const float la = luminance(a);
    const float lb = luminance(b);
    // The lighter colour goes on top, so argument order does not matter: white and black give 1.05
    // / 0.05 = 21. Alpha is ignored.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool LegibilityProbe::SavePng(const std::string& file) const {
    // Each row starts with its filter byte (none), then red, green, blue.
    std::vector<unsigned char> raw;
    // At 540 x 960 a row takes 1 + 3 * 540 = 1621 bytes.
    raw.reserve(static_cast<std::size_t>(height_) * (1 + 3 * static_cast<std::size_t>(width_)));
    for (int y = 0; y < height_; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width_; ++x) {
            const engine::Color& c = pixels_[Index(x, y)];
            raw.insert(raw.end(), {Byte(c.r), Byte(c.g), Byte(c.b)});
        }
    }
    // packedSize goes in as the buffer's worst-case capacity and comes back as the bytes used,
    // which is why packed is trimmed before it becomes a chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) !=
        Z_OK) {
        return false;
    }
    packed.resize(packedSize);
    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width_));
    PutBigEndian(header, static_cast<std::uint32_t>(height_));
    header.insert(header.end(),
                  {8, 2, 0, 0, 0}); // 8 bits a channel, RGB, deflate, no filter set, no interlace
    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    // Binary mode keeps the newline bytes in the signature and the packed data from being
    // translated.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

void LegibilityProbe::Fill(const render::Vertex& a, const render::Vertex& b, const render::Vertex& c,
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
    // A triangle without area would divide by zero below. Nearly transparent fills are dropped
    // whole, so they neither tint pixels nor count as covering text. The first vertex's colour
    // stands for the whole triangle.
    if (std::abs(area) < 1e-6f || a.color.a < 0.05f) {
        return;
    }
    const engine::Color& s = a.color;
    const bool dimming = dim && SameColour(s, *dim);
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(right)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Dividing by the signed area makes the weights positive inside for either winding.
            // For (0,0), (4,0), (0,4) the area is 16, and the centre of pixel 0,0 gets 0.75, 0.125
            // and 0.125.
            const float w0 = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
            const float w1 = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
            const float w2 = 1.0f - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0 || px < left || px > right || py < top || py > bottom) {
                continue;
            }
            const std::size_t i = Index(x, y);
            engine::Color& p = pixels_[i];
            p = engine::Color(p.r + (s.r - p.r) * s.a, p.g + (s.g - p.g) * s.a, p.b + (s.b - p.b) * s.a);
            last_[i] = order_;
            // A dim fill restarts the share instead of multiplying it, so only what preceded the
            // latest dim counts as behind the page. A dim of alpha 0.8 leaves 0.2, and a panel of
            // alpha 0.9 on it leaves 0.02.
            through_[i] = dimming ? 1.0f - s.a : through_[i] * (1.0f - std::min(1.0f, s.a));
        }
    }
}

} // namespace vyrtest
