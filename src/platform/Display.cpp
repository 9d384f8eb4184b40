/*
 * Opens a window with an OpenGL ES 3 context, keeps a screen of fixed shape inside it, and hands
 * on its events in screen pixels. With a window the constructor opens everything; headless, it
 * records sizes and leaves the offscreen context to UseContext. A frame goes from BindScreen
 * through the caller's drawing to Present. While the window has another shape than the game, the
 * drawing lands in a separate framebuffer, which Present copies to the middle of the window.
 * PollEvents measures the window again when it changes, and those sizes steer both later drawing
 * and the mapping of positions.
 */
#include "platform/Display.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/Log.h"
#include "platform/SdlEvents.h"

namespace fivelane::platform {
namespace {

constexpr Size DefaultSize{540, 960};
constexpr int TallestDefaultWindow = 1280;
constexpr double ShareOfDisplay = 0.92;  // Leaves room for the title bar.
constexpr int SmallestWindowHeight = 320;
constexpr int BytesPerPixel = 4;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// The largest size of the given shape inside `room`. A pixel of rounding is not worth a border.
Size Fit(Size shape, Size room) {
    const double scale = std::min(double(room.width) / shape.width, double(room.height) / shape.height);
    // A very thin shape could round to a side of 0: 1 by 1000 in a room of 100 by 100 has a scale
    // of 0.1.
    const Size fitted{std::max(1, int(std::lround(shape.width * scale))),
                      std::max(1, int(std::lround(shape.height * scale)))};
    // For 540x960 in 1080x1921 the scale is 2 and one row is left over, so the whole room is used.
    // In 1000x960 the spare 460 columns are kept as borders.
    return room.width - fitted.width <= 1 && room.height - fitted.height <= 1 ? room : fitted;
}

// A usable area of 1920x1080 leaves a height of 993, and so a window of 559x993. On 1440x2560 the
// cap of 1280 decides, which gives 720x1280.
Size SizeForDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return DefaultSize;
    return Fit(DefaultSize, {usable.w, std::min(TallestDefaultWindow, int(usable.h * ShareOfDisplay))});
}

/// SDL's video subsystem, for as long as this lives.
struct Video {
    explicit Video(bool headless) {
        // Hints must be set before the subsystem starts, because SDL reads the driver and signal
        // choices while starting.
        SDL_SetHint(SDL_HINT_APP_NAME, "Fivelane");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // SDL would turn an interrupt into a quit event, and PollEvents does not ask SDL for
        // events when headless, so the signal keeps its usual effect there.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
        // Goes back to the environment's choice of driver, if there is one. The check after the
        // start relies on this to tell a requested driver from a fallback.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // Without this folder Wayland cannot work, and says so on the terminal if it is tried.
        if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
        // Override priority is needed to win over a driver named in the environment.
        if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
        // SDL falls back on a driver that shows nothing, which only someone who asked for it wants.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            // The destructor does not run when a constructor throws, so the subsystem is closed by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("there is no display to open a window on");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Where frames are drawn while the window has another shape than the screen. It dies with the context.
struct Letterbox {
    // Stays 0 until the first Bind, which Present checks before it copies.
    GLuint framebuffer = 0;
    std::array<GLuint, 2> buffers{};
    Size size;

    void Bind(Size wanted) {
        if (!framebuffer) {
            glGenFramebuffers(1, &framebuffer);
            glGenRenderbuffers(2, buffers.data());
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // The new size is stored before Attach reads it. An unchanged size keeps the buffers and
        // their contents; a changed one gives both buffers new storage, whose contents are
        // undefined.
        if (std::exchange(size, wanted) == wanted) return;
        Attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        Attach(buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }

    void Attach(GLuint buffer, GLenum format, GLenum attachment) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    void CopyToWindow(glm::ivec2 corner) const {
        constexpr std::array<GLfloat, 4> Black{0, 0, 0, 1};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The scissor test would clip both the clearing and the copy. It is left off afterwards,
        // so drawing code that wants it has to turn it on again.
        glDisable(GL_SCISSOR_TEST);
        glClearBufferfv(GL_COLOR, 0, Black.data());
        // Source and target have the same size, so pixels are copied one to one without scaling.
        glBlitFramebuffer(0, 0, size.width, size.height, corner.x, corner.y, corner.x + size.width,
                          corner.y + size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
};

}  // namespace

// `shape` holds the proportions and stays as constructed. `drawable` is the window in pixels, and
// `screen` is the largest part of it with that shape. Headless, all three are equal, so there is
// no letterbox.
struct Display::State {
    bool headless = false;
    Size shape;
    Size screen;
    Size drawable;
    float pixelsPerPoint = 1;
    // True when the driver accepted waiting for the monitor in Present.
    bool synced = false;
    std::vector<InputEvent> injected;

    // The order of these members matters: they are destroyed from the last to the first, so the
    // context goes before its window and the window before SDL's video.
    std::optional<Video> video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    Letterbox letterbox;

    void Open() {
        // SDL applies these attributes when it creates the window and context, so they come first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel :
             {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window.reset(SDL_CreateWindow("Fivelane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.width,
                                      shape.height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window) Fail("cannot open a window");
        context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) Fail("this display has no OpenGL ES 3");
    }

    void Measure() {
        Size points;
        SDL_GetWindowSize(window.get(), &points.width, &points.height);
        SDL_GL_GetDrawableSize(window.get(), &drawable.width, &drawable.height);
        // A window 540 points wide with 1080 pixels gives 2. The lower bound avoids dividing by a
        // width of 0.
        pixelsPerPoint = float(drawable.width) / float(std::max(1, points.width));
        screen = Fit(shape, drawable);
    }

    bool IsLetterboxed() const { return screen != drawable; }
    glm::ivec2 Corner() const {
        // A 540x960 screen in a 1000x960 window starts at (230, 0).
        return {(drawable.width - screen.width) / 2, (drawable.height - screen.height) / 2};
    }

    // Turns a window point, counted from the top, into a screen pixel counted from the bottom.
    // With one pixel to a point, (250, 100) in that 1000x960 window becomes (20, 860). Points on
    // the borders give values below 0 or beyond the screen.
    glm::vec2 ToScreen(glm::vec2 point) const {
        const glm::vec2 pixel = point * pixelsPerPoint;
        return glm::vec2(pixel.x, float(drawable.height) - pixel.y) - glm::vec2(Corner());
    }
};

Display::Display(const Options& options) : state(std::make_unique<State>()) {
    state->headless = options.headless;
    if (options.headless) {
        state->shape = state->screen = state->drawable = options.size.value_or(DefaultSize);
        return;
    }
    state->video.emplace(false);
    state->shape = options.size ? *options.size : SizeForDisplay();
    state->Open();
    // Multiplying before dividing keeps the integer result exact enough: 320 * 540 / 960 is 180,
    // while 540 / 960 alone would be 0.
    SDL_SetWindowMinimumSize(state->window.get(),
                             SmallestWindowHeight * state->shape.width / state->shape.height,
                             SmallestWindowHeight);
    state->synced = SDL_GL_SetSwapInterval(1) == 0;
    SDL_StopTextInput();
    // The system may grant another size than the one asked for, so the real one is read back.
    state->Measure();
}

Display::~Display() = default;

Size Display::ScreenSize() const { return state->screen; }

void Display::UseContext() {
    if (HasContext()) return;
    // A window can be left from an earlier call that failed to make a context. It must go before
    // `emplace` shuts down the video it belongs to.
    state->window.reset();
    state->video.emplace(true);
    state->Open();
}

bool Display::HasContext() const { return state->context != nullptr; }

void Display::BindScreen() {
    UseContext();
    if (state->IsLetterboxed()) {
        state->letterbox.Bind(state->screen);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, state->screen.width, state->screen.height);
}

void Display::Present() {
    if (state->headless) {
        // Nothing is shown, but the frame is finished as showing it would: otherwise a software renderer
        // keeps every frame's draws queued, and their memory, until something makes it draw them.
        if (HasContext()) glFinish();
        return;
    }
    if (state->IsLetterboxed() && state->letterbox.framebuffer)
        state->letterbox.CopyToWindow(state->Corner());
    SDL_GL_SwapWindow(state->window.get());
}

Picture Display::Capture() {
    // Selects the framebuffer that glReadPixels reads, and makes the context if there is none yet.
    BindScreen();
    const auto [width, height] = state->screen;
    const std::ptrdiff_t stride = std::ptrdiff_t{width} * BytesPerPixel;
    Picture picture{state->screen, std::vector<std::uint8_t>(stride * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    const auto row = [&](int y) { return picture.rgba.begin() + y * stride; };
    // OpenGL delivers the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3, and
    // row 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    // Blending leaves anything in the alpha channel, and a window shows none of it.
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += BytesPerPixel)
        picture.rgba[alpha] = 255;
    return picture;
}

int Display::SyncedRefreshRate() const {
    SDL_DisplayMode mode;
    if (!state->synced) return 0;
    // Asked anew at each call, because the window may have moved to another monitor.
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state->window.get()), &mode) == 0
               ? mode.refresh_rate
               : 0;
}

std::vector<InputEvent> Display::PollEvents() {
    // Injected events come before the system's and skip ToScreen, so their positions must already
    // be in screen pixels.
    std::vector<InputEvent> events = std::exchange(state->injected, {});
    if (state->headless) return events;
    for (SDL_Event raw; SDL_PollEvent(&raw);) {
        // Measured before later events are translated, so that their positions use the new size.
        if (raw.type == SDL_WINDOWEVENT) state->Measure();
        if (auto event = Translate(raw)) {
            event->position = state->ToScreen(event->position);
            events.push_back(std::move(*event));
        }
    }
    return events;
}

void Display::Inject(InputEvent event) { state->injected.push_back(std::move(event)); }

void Display::SetTextInput(bool on) {
    // Headless, SDL's video may not have been started.
    if (state->headless) return;
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

// The surface borrows `rgba` instead of copying it, and freeing the surface leaves the pixels
// alone. A folder that cannot be made shows up as a failed save.
bool Picture::SavePng(const std::filesystem::path& path) const {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // SDL asks for writable pixels but only reads them here.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.width, size.height,
                                           32, size.width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    Log::Error("Cannot write {}: {}", path.string(), SDL_GetError());
    return false;
}

}  // namespace fivelane::platform
