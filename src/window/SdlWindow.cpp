/*
 * Opens an SDL window with a software renderer, draws triangles and text lines on it and turns SDL
 * input into event system calls. Open builds the parts in order, and the destructor releases
 * whatever exists, so a half-opened window is cleaned up by the same path. A frame runs Clear,
 * then the draw calls, then Present. Fonts are cached by size and rendered lines by size and text,
 * and both caches belong to the window. The pixel size read in Open is shared by input, drawing
 * and screenshots.
 */
#include "window/SdlWindow.h"

#include "engine/EventSystem.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace window {

namespace {

// A count of textures, not bytes; reaching it empties the whole cache in TextTexture.
constexpr std::size_t maxCachedTexts = 512;

// Channels are clamped before scaling, so 1.2 gives 255, and rounded: 0.5 becomes 127.5 and then
// 128.
SDL_Color ToSdl(const engine::Color& c) {
    const auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A variable set to an empty string counts as unset. SDL_VIDEODRIVER is accepted alone, so a
// driver chosen by hand works without a display variable.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    if (!HasDisplay()) {
        error = "there is no display to open a window on (DISPLAY is not set)";
        return nullptr;
    }
    // From here on each early return runs the destructor, so handles are stored in the object as
    // soon as they exist. The constructor is private, which rules out make_unique.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    // Touches arrive as touches only, not also as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Drawing is in software: the window needs no GL context (nor the GL drivers' own allocations).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return nullptr; // the destructor quits SDL
    }
    window->ttfStarted_ = true;
    window->fontFile_ = options.fontFile.empty() ? VYR_FONT_FILE : options.fontFile;
    // Opening one size now reports an unreadable font file here rather than as missing text later;
    // the font stays in the cache.
    if (window->FontOfSize(14) == nullptr) {
        error = "cannot read the font '" + window->fontFile_ + "': " + TTF_GetError();
        return nullptr;
    }
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, SDL_WINDOW_SHOWN);
    if (window->window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // The software renderer draws the same everywhere, a virtual display included.
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (window->renderer_ == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    // Lets vertex alpha take effect: geometry without a texture uses the renderer's own blend
    // mode.
    SDL_SetRenderDrawBlendMode(window->renderer_, SDL_BLENDMODE_BLEND);
    // The real output size is kept, as it may differ from the size asked for in the options.
    SDL_GetRendererOutputSize(window->renderer_, &window->width_, &window->height_);
    return window;
}

// Textures go before the renderer that owns them, and fonts before TTF_Quit, which must not run
// unless TTF_Init succeeded. SDL_Quit comes last and is allowed even if SDL_Init failed.
SdlWindow::~SdlWindow() {
    for (auto& [key, cached] : texts_) {
        SDL_DestroyTexture(cached.texture);
    }
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
    SDL_Quit();
}

// Gives a finger a small id, its slot index plus 1, and keeps it until the finger lifts. Fingers 7
// and 9 get 1 and 2; when 7 lifts its slot becomes -1, and a new finger 12 takes id 1 while 9
// keeps 2.
int SdlWindow::PointerOfFinger(std::int64_t finger) {
    const auto found = std::find(fingers_.begin(), fingers_.end(), finger);
    if (found != fingers_.end()) {
        return static_cast<int>(found - fingers_.begin()) + 1;
    }
    const auto free = std::find(fingers_.begin(), fingers_.end(), -1);
    if (free != fingers_.end()) {
        *free = finger;
        return static_cast<int>(free - fingers_.begin()) + 1;
    }
    fingers_.push_back(finger);
    return static_cast<int>(fingers_.size());
}

// Drains the whole queue even after a quit event, so input queued behind it is still delivered.
bool SdlWindow::PumpEvents(engine::EventSystem* events) {
    bool open = true;
    SDL_Event event;
    // The model's screen points grow upwards from the bottom-left corner.
    const auto point = [this](float x, float y) {
        // In a window 960 high, SDL's y of 0 at the top becomes 960.
        return engine::Vector2(x, static_cast<float>(height_) - y);
    };
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && events != nullptr) {
                mouseDown_ = true;
                events->Press(point(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (events != nullptr) {
                events->MoveTo(point(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release is passed on only if its press was, so a button pressed while there was no
            // event system does not release anything.
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_ && events != nullptr) {
                mouseDown_ = false;
                // The pointer is moved first so that the release happens where the button went up.
                events->MoveTo(point(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                events->Release();
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The slot is looked up even without an event system, so the lift below can free it.
            const int pointer = PointerOfFinger(event.tfinger.fingerId);
            // SDL gives touches as fractions of the window: in 540 by 960, (0.5, 0.25) is pixel
            // (270, 240), which becomes the point (270, 720).
            const engine::Vector2 at = point(event.tfinger.x * static_cast<float>(width_),
                                             event.tfinger.y * static_cast<float>(height_));
            if (events != nullptr) {
                if (event.type == SDL_FINGERDOWN) {
                    events->Press(at, pointer);
                } else {
                    events->MoveTo(at, pointer);
                }
                if (event.type == SDL_FINGERUP) {
                    events->Release(pointer);
                }
            }
            if (event.type == SDL_FINGERUP) {
                // Freed after Release has used the id; the slot stays in the list so the other
                // fingers keep theirs.
                fingers_[static_cast<std::size_t>(pointer - 1)] = -1;
            }
            break;
        }
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding Escape goes back once.
            if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0 && events != nullptr) {
                events->PressBackKey();
            }
            // Held, the erase key repeats as a keyboard's does.
            if (event.key.keysym.sym == SDLK_BACKSPACE && events != nullptr) {
                events->DeleteBackward();
            }
            break;
        case SDL_TEXTINPUT:
            // The typed text (UTF-8) goes to the selected field.
            if (events != nullptr) {
                events->TypeText(event.text.text);
            }
            break;
        default:
            break;
        }
    }
    return open;
}

// SDL treats the back buffer as invalid after this, so pixels should be read before presenting,
// and the next frame has to be drawn in full.
void SdlWindow::Present() {
    SDL_RenderPresent(renderer_);
}

// The row length is passed in bytes: 540 pixels make 2160. The vector is resized even when the
// read fails, so its contents count only on true.
bool SdlWindow::ReadPixels(std::vector<std::uint32_t>& pixels) const {
    pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                width_ * static_cast<int>(sizeof(std::uint32_t))) == 0;
}

bool SdlWindow::SaveScreenshot(const std::string& file) const {
    std::vector<std::uint32_t> pixels;
    if (!ReadPixels(pixels)) {
        return false;
    }
    // The surface borrows the vector's memory instead of copying it, so pixels must live until the
    // file is written; freeing the surface leaves that memory alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), width_, height_, 32, width_ * static_cast<int>(sizeof(std::uint32_t)),
        SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return false;
    }
    const bool saved = SDL_SaveBMP(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

// The colour's alpha is ignored and the background is opaque. The clip of the last draw is removed
// as well.
void SdlWindow::Clear(const engine::Color& color) {
    const SDL_Color c = ToSdl(color);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

// The clip is renderer state that lasts between calls, so each draw sets its own, and null removes
// it. The corner rounds down and the size up: x 10.6 with width 20.2 becomes 10 and 21. An empty
// size still leaves one pixel.
void SdlWindow::SetClip(const render::ClipRect* clip) {
    if (clip == nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect rect{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                        std::max(1, static_cast<int>(std::ceil(clip->width))),
                        std::max(1, static_cast<int>(std::ceil(clip->height)))};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlWindow::DrawTriangles(std::span<const render::Vertex> vertices, const render::ClipRect* clip) {
    SetClip(clip);
    // Drawn in pieces so that no per-frame buffer is needed.
    constexpr std::size_t chunk = 96;
    SDL_Vertex converted[chunk];
    // Runs while at least three vertices remain. The test adds to start instead of subtracting
    // from the size, which would wrap around for an empty span.
    for (std::size_t start = 0; start + 2 < vertices.size(); start += chunk) {
        // Rounded down to whole triangles: of 100 vertices the first pass draws 96 and the second
        // 3, and the last one is dropped. The chunk is itself a multiple of 3, so no triangle is
        // split between passes.
        const std::size_t count = std::min(chunk, vertices.size() - start) / 3 * 3;
        for (std::size_t i = 0; i < count; ++i) {
            const render::Vertex& v = vertices[start + i];
            converted[i] = SDL_Vertex{SDL_FPoint{v.x, v.y}, ToSdl(v.color), SDL_FPoint{0.0f, 0.0f}};
        }
        SDL_RenderGeometry(renderer_, nullptr, converted, static_cast<int>(count), nullptr, 0);
    }
}

// Sizes are limited to 1..512. A failed open is not cached, so the next call tries again; a
// returned font belongs to the cache and must not be closed by the caller.
TTF_Font* SdlWindow::FontOfSize(int pixelSize) {
    const int size = std::clamp(pixelSize, 1, 512);
    const auto found = fonts_.find(size);
    if (found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), size);
    if (font != nullptr) {
        fonts_.emplace(size, font);
    }
    return font;
}

// Returns null when the font, the rendering or the texture fails. The texture belongs to the cache
// and may be destroyed by a later call that empties it, so use it at once.
SDL_Texture* SdlWindow::TextTexture(std::string_view text, int pixelSize, int& width, int& height) {
    // The colon ends the number, so size 1 with text "4a" (1:4a) differs from size 14 with "a"
    // (14:a). The key is built in a member to reuse its memory between calls.
    key_.assign(std::to_string(pixelSize));
    key_ += ':';
    key_.append(text);
    const auto found = texts_.find(key_);
    if (found != texts_.end()) {
        width = found->second.width;
        height = found->second.height;
        return found->second.texture;
    }
    TTF_Font* font = FontOfSize(pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    line_.assign(text);
    // Rendered in white because the colour is multiplied in when drawing; one cached texture thus
    // serves a line in each colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line_.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        return nullptr;
    }
    // Emptied before the new entry goes in, so the texture about to be returned survives.
    if (texts_.size() >= maxCachedTexts) {
        for (auto& [key, cached] : texts_) {
            SDL_DestroyTexture(cached.texture);
        }
        texts_.clear();
    }
    texts_.emplace(key_, CachedText{texture, width, height});
    return texture;
}

// Measures with the font that TextTexture renders with, without making a texture. An empty text or
// a missing font gives 0.
float SdlWindow::TextWidth(std::string_view text, int pixelSize) {
    TTF_Font* font = FontOfSize(pixelSize);
    if (font == nullptr || text.empty()) {
        return 0.0f;
    }
    line_.assign(text);
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, line_.c_str(), &width, &height);
    return static_cast<float>(width);
}

void SdlWindow::DrawTextLine(std::string_view text, int pixelSize, float x, float y,
                             const engine::Color& color, const render::ClipRect* clip) {
    int width = 0;
    int height = 0;
    SDL_Texture* texture = TextTexture(text, pixelSize, width, height);
    if (texture == nullptr) {
        return;
    }
    SetClip(clip);
    const SDL_Color c = ToSdl(color);
    // Set on each draw, since the texture is shared and would keep the colour of its last use.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // The font's line is a little taller than its size: centre it on the line.
    const SDL_FRect target{x, y + (static_cast<float>(pixelSize) - static_cast<float>(height)) * 0.5f,
                           static_cast<float>(width), static_cast<float>(height)};
    // With size 20 and a texture 24 high, the target starts 2 pixels above y, so the extra 4 are
    // split evenly.
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

} // namespace window
