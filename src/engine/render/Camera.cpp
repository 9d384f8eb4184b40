/*
 * Keeps a list of the enabled cameras, from which the lookups choose by depth, and builds a
 * camera's view afresh whenever it is asked for.
 */
#include "engine/render/Camera.h"

#include "engine/PerLaunch.h"
#include "engine/Screen.h"
#include "engine/gpu/RenderTarget.h"

namespace fivelane {
namespace {

struct LiveCameras : std::vector<Camera*> {};

}  // namespace

void Camera::OnEnable() { PerLaunch<LiveCameras>().push_back(this); }

void Camera::OnDisable() { std::erase(PerLaunch<LiveCameras>(), this); }

std::vector<Camera*> Camera::AllLive() {
    // Sorting a copy leaves the shared list in order of enabling, on which ties depend.
    std::vector<Camera*> cameras = PerLaunch<LiveCameras>();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : PerLaunch<LiveCameras>()) {
        // On equal depths the camera enabled later wins.
        if (camera->GetObject().tag == MainTag && (!main || camera->depth >= main->depth)) main = camera;
    }
    return main;
}

CameraView Camera::View() const {
    const Vec2 size =
        targetTexture ? Vec2(targetTexture->Size().width, targetTexture->Size().height) : Screen::Size();
    return {GetTransform().Position(), GetTransform().Rotation(), lens, size};
}

}  // namespace fivelane
