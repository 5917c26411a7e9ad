#pragma once

#include "render/RenderTarget.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {
class EventSystem;
}

namespace window {

// A window on the desktop that the scene renderer draws on, and the mouse, touches and keys of it as the
// event system's input. SDL stays behind this class: nothing else includes it.
class SdlWindow final : public render::RenderTarget {
public:
    struct Options {
        std::string title = "vyr";
        int width = 540;
        int height = 960;
        std::string fontFile; // empty: the font found at build time
    };

    // Null with `error` set when there is no display, no video driver or no font.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Hands the window's pending input to the event system (null: it is dropped): the left mouse button and
    // touches press, move and release pointers (touches from pointer id 1 on), Escape is the back key. False
    // once the player closed the window.
    bool PumpEvents(engine::EventSystem* events);
    void Present();
    // The picture drawn so far, as 0xAARRGGBB rows from the top.
    bool ReadPixels(std::vector<std::uint32_t>& pixels) const;
    // The picture drawn so far as a BMP file.
    bool SaveScreenshot(const std::string& file) const;

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void Clear(const engine::Color& color) override;
    void DrawTriangles(std::span<const render::Vertex> vertices, const render::ClipRect* clip) override;
    float TextWidth(std::string_view text, int pixelSize) override;
    void DrawTextLine(std::string_view text, int pixelSize, float x, float y, const engine::Color& color,
                      const render::ClipRect* clip) override;

private:
    SdlWindow() = default;
    TTF_Font* FontOfSize(int pixelSize);
    SDL_Texture* TextTexture(std::string_view text, int pixelSize, int& width, int& height);
    void SetClip(const render::ClipRect* clip);
    int PointerOfFinger(std::int64_t finger);

    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    // Rendered lines by "size:text"; emptied when it grows past a few hundred.
    std::unordered_map<std::string, CachedText> texts_;
    std::string key_;
    std::string line_; // the font renderer wants terminated texts
    std::vector<std::int64_t> fingers_;
    bool mouseDown_ = false;
    bool ttfStarted_ = false;
};

} // namespace window
