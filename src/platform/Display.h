#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/Options.h"

namespace fivelane::platform {

/// Pixels as RGBA bytes, top row first.
struct Picture {
    Size size;
    std::vector<std::uint8_t> rgba;

    /// Makes missing folders. A failure is logged.
    bool SavePng(const std::filesystem::path& path) const;
};

/// The window, or an offscreen surface when headless, with its OpenGL ES 3 context and its events.
/// The screen is the part of the window that has the game's shape. Main thread only.
class Display {
public:
    /// Opens the window; throws std::runtime_error when there is no display. Headless, it opens nothing yet.
    explicit Display(const Options& options);
    ~Display();

    /// Changes only inside PollEvents.
    Size ScreenSize() const;

    /// Call before any OpenGL call. Headless, the first call makes the context, which takes a while; code
    /// that may never draw should put it off until it does.
    void UseContext();
    bool HasContext() const;
    /// Makes the screen the framebuffer, with a viewport that covers it; use this in place of binding
    /// framebuffer 0. It has a depth and a stencil buffer and is not multisampled.
    void BindScreen();
    /// Shows what was drawn. Does nothing when headless.
    void Present();
    /// What has been drawn to the screen since the last Present.
    Picture Capture();
    /// The monitor's frames a second when Present waits for it, otherwise 0.
    int SyncedRefreshRate() const;

    /// The events since the last call, oldest first.
    std::vector<InputEvent> PollEvents();
    /// Adds an event as if the system had sent it.
    void Inject(InputEvent event);
    /// Turns the on-screen keyboard and input methods on or off.
    void SetTextInput(bool on);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace fivelane::platform
