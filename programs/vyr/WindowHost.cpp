/*
 * Connects the frame loop to an SDL window, pumping input before each step and drawing after it.
 */
#include "WindowHost.h"

#include "engine/EventSystem.h"
#include "engine/Screen.h"

namespace vyr {

std::unique_ptr<WindowHost> WindowHost::Open(const window::SdlWindow::Options& options, std::string& error) {
    std::unique_ptr<window::SdlWindow> window = window::SdlWindow::Open(options, error);
    if (window == nullptr) {
        return nullptr;
    }
    // Set before the host is returned, so main has the size in place before Run builds the scenes.
    engine::Screen::SetResolution(window->pixelWidth(), window->pixelHeight());
    return std::unique_ptr<WindowHost>(new WindowHost(std::move(window)));
}

bool WindowHost::BeforeFrame(engine::World&) {
    return window_->PumpEvents(engine::EventSystem::current());
}

void WindowHost::AfterFrame(engine::World& world) {
    renderer_.Render(world, *window_);
    window_->Present();
}

} // namespace vyr
