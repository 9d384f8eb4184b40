#include "engine/render/Frame.h"

#include "engine/CurrentPlatform.h"
#include "engine/Faults.h"
#include "engine/PerLaunch.h"
#include "engine/Screen.h"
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

const RenderQueue& Gather(const Camera& camera) {
    RenderQueue& queue = PerLaunch<SharedQueue>().queue;
    queue.Restart(camera.View());
    for (Renderer* renderer : Renderer::AllLive()) {
        if (camera.cullingMask & LayerBit(renderer->GetObject().layer)) renderer->Submit(queue);
    }
    queue.Sort();
    return queue;
}

void Develop(const Camera& camera) {
    const Exposure exposure{camera.lighting, camera.backgroundColor, camera.bloom,
                            camera.wash,     camera.renderScale,     Screen::Quality().antiAliasing > 1};
    Darkroom::Instance().Develop(Gather(camera), exposure, camera.targetTexture.get());
}

void DrawOverlays(const std::vector<Camera*>& cameras, Camera::Output output) {
    for (const Camera* camera : cameras) {
        if (camera->targetTexture || camera->output != output) continue;
        Darkroom::Instance().Overlay(Gather(*camera), camera->lighting);
    }
}

void DrawUnderCanvas(const std::vector<Camera*>& cameras) {
    DevelopPortraits();
    const Camera* front = nullptr;
    for (const Camera* camera : cameras) {
        if (camera->targetTexture) {
            Develop(*camera);
        } else if (camera->output == Camera::Output::Screen) {
            front = camera;
        }
    }
    if (front) {
        Develop(*front);
    } else {
        CurrentPlatform().display.BindScreen();
        gpu::SetScissor({});
        gpu::Clear(colors::Black);
    }
    DrawOverlays(cameras, Camera::Output::UnderCanvas);
}

}  // namespace

void DrawFrame() {
    CurrentPlatform().display.UseContext();
    const std::vector<Camera*> cameras = Camera::AllLive();
    Faults::Guard("Drawing the cameras", [&] { DrawUnderCanvas(cameras); });
    Faults::Guard("Drawing the canvas", Canvas::DrawAll);
    Faults::Guard("Drawing over the canvas", [&] { DrawOverlays(cameras, Camera::Output::OverCanvas); });
    Darkroom::Instance().Tidy();
}

}  // namespace fivelane
