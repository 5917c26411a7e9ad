#pragma once

#include "Program.h"
#include "render/SceneRenderer.h"
#include "window/SdlWindow.h"

#include <memory>
#include <string>

namespace vyr {

// Plays a run in a window: before each frame the window's input goes to the event system, after it the
// world is drawn. The screen the model lays out on is the window's size.
class WindowHost final : public Program::FrameHost {
public:
    // Null with `error` set when no window can be opened (no display, no font).
    static std::unique_ptr<WindowHost> Open(const window::SdlWindow::Options& options, std::string& error);

    bool BeforeFrame(engine::World& world) override;
    void AfterFrame(engine::World& world) override;

    window::SdlWindow& window() { return *window_; }

private:
    explicit WindowHost(std::unique_ptr<window::SdlWindow> window) : window_(std::move(window)) {}

    std::unique_ptr<window::SdlWindow> window_;
    render::SceneRenderer renderer_;
};

} // namespace vyr
