#include "engine/render/Frame.h"

#include <functional>
#include <set>

#include "engine/CurrentPlatform.h"
#include "engine/Faults.h"
#include "engine/PerLaunch.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/gpu/State.h"
#include "engine/render/Camera.h"
#include "engine/render/Darkroom.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"

namespace fivelane {
namespace {

/// One queue serves every camera in turn, so that its memory is allocated once.
struct SharedQueue {
    RenderQueue queue{CameraView({}, NoRotation, {}, {})};
};

/// When the screen's camera changes or goes, its last picture fades away over what follows.
class Dissolve {
public:
    /// Before the screen is drawn; `camera` may be null.
    void Follow(const Camera* camera) {
        // A camera that showed for a moment between two others is passed over.
        if (shown && camera != shown && lastDrawn - start > Seconds / 3) {
            Darkroom::Instance().KeepLastPicture();
            start = lastDrawn;
        }
        shown = camera;
        lastDrawn = Time::RealNow();
    }

    void Draw() const {
        const auto share = static_cast<float>((lastDrawn - start) / Seconds);
        Darkroom::Instance().ShowKeptPicture(1 - glm::smoothstep(0.0f, 1.0f, share));
    }

private:
    static constexpr double Seconds = 0.3;

    const Camera* shown = nullptr;  // only compared: it may be gone
    double lastDrawn = 0, start = -Seconds;
};

/// The canvases of a frame, back to front, each painted ahead of its turn: the work is done while the device
/// draws the cameras' pictures, which the canvases do not need.
class Sketchbook {
public:
    void Open() {
        canvases = Canvas::All();
        painted = false;
    }

    /// Paints every canvas the first time it is called in a frame.
    void Paint() {
        if (std::exchange(painted, true)) return;
        if (sketches.size() < canvases.size()) sketches.resize(canvases.size());
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            Painter::Sketch& sketch = sketches[i];
            bool whole = false;
            Faults::Guard("Drawing the canvas", [&] {
                canvases[i]->Sketch(sketch);
                whole = true;
            });
            if (whole) continue;
            // What a failed canvas left half-painted is not drawn.
            PerLaunch<Painter>().Take(sketch);
            sketch.batches.clear();
        }
    }

    const std::vector<Canvas*>& Canvases() const { return canvases; }
    const Painter::Sketch& SketchOf(std::size_t index) const { return sketches[index]; }

private:
    std::vector<Canvas*> canvases;
    std::vector<Painter::Sketch> sketches;  // kept for their memory
    bool painted = false;
};

template <class Sees>
const RenderQueue& Gather(const CameraView& view, Sees sees) {
    RenderQueue& queue = PerLaunch<SharedQueue>().queue;
    queue.Restart(view);
    for (Renderer* renderer : Renderer::AllLive()) {
        if (sees(*renderer)) renderer->Submit(queue);
    }
    queue.Sort();
    return queue;
}

const RenderQueue& Gather(const Camera& camera) {
    return Gather(camera.View(), [&](const Renderer& renderer) {
        return !renderer.canvasOrder && camera.cullingMask & LayerBit(renderer.GetObject().layer);
    });
}

/// Sees the plane z = 0 just as the canvas lies on it, from so far that depth hardly shows.
CameraView ViewOf(const Canvas& canvas) {
    constexpr float Distance = 8000;
    const float fieldOfView = 2 * glm::degrees(std::atan(canvas.Size().y / 2 / Distance));
    return {{0, 0, -Distance}, NoRotation, {fieldOfView, Distance / 4, Distance * 4}, Screen::Size()};
}

/// The canvases back to front, with the effects of each order over the canvases of that sorting order and
/// below, and under those above it.
void DrawCanvases(Sketchbook& sketchbook) {
    sketchbook.Paint();
    const std::vector<Canvas*>& canvases = sketchbook.Canvases();
    if (canvases.empty()) return;
    std::set<int> orders;
    for (const Renderer* renderer : Renderer::AllLive()) {
        if (renderer->canvasOrder) orders.insert(*renderer->canvasOrder);
    }
    auto next = orders.begin();
    const auto drawEffectsUpTo = [&](std::optional<int> last) {
        for (; next != orders.end() && (!last || *next < *last); ++next) {
            const int order = *next;
            const auto inTurn = [&](const Renderer& renderer) { return renderer.canvasOrder == order; };
            Faults::Guard("Drawing the canvas's effects", [&] {
                Darkroom::Instance().Overlay(Gather(ViewOf(*canvases.front()), inTurn), {});
            });
        }
    };
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        drawEffectsUpTo(canvases[i]->sortingOrder);
        Faults::Guard("Drawing the canvas", [&] { PerLaunch<Painter>().Draw(sketchbook.SketchOf(i)); });
    }
    drawEffectsUpTo(std::nullopt);
}

void Develop(const Camera& camera, const std::function<void()>& meanwhile = {}) {
    const Exposure exposure{camera.lighting, camera.backgroundColor, camera.bloom,
                            camera.wash,     camera.renderScale,     Screen::Quality().antiAliasing > 1};
    Darkroom::Instance().Develop(Gather(camera), exposure, camera.targetTexture.get(), meanwhile);
}

void DrawOverlays(const std::vector<Camera*>& cameras, Camera::Output output) {
    for (const Camera* camera : cameras) {
        if (camera->targetTexture || camera->output != output) continue;
        Darkroom::Instance().Overlay(Gather(*camera), camera->lighting);
    }
}

void DrawUnderCanvas(const std::vector<Camera*>& cameras, Sketchbook& sketchbook) {
    DevelopPortraits();
    const Camera* front = nullptr;
    for (const Camera* camera : cameras) {
        if (camera->targetTexture) {
            Develop(*camera);
        } else if (camera->output == Camera::Output::Screen) {
            front = camera;
        }
    }
    Dissolve& dissolve = PerLaunch<Dissolve>();
    dissolve.Follow(front);
    if (front) {
        Develop(*front, [&] { sketchbook.Paint(); });
    } else {
        CurrentPlatform().display.BindScreen();
        gpu::SetScissor({});
        gpu::Clear(colors::Black);
    }
    dissolve.Draw();
    DrawOverlays(cameras, Camera::Output::UnderCanvas);
}

}  // namespace

void DrawFrame() {
    CurrentPlatform().display.UseContext();
    const std::vector<Camera*> cameras = Camera::AllLive();
    Sketchbook& sketchbook = PerLaunch<Sketchbook>();
    sketchbook.Open();
    Faults::Guard("Drawing the cameras", [&] { DrawUnderCanvas(cameras, sketchbook); });
    DrawCanvases(sketchbook);
    Faults::Guard("Drawing over the canvas", [&] { DrawOverlays(cameras, Camera::Output::OverCanvas); });
    Darkroom::Instance().Tidy();
}

}  // namespace fivelane
