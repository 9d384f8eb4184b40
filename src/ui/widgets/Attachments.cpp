/*
 * Small components that act on their own object: one plays a sound on a click, the other moves it
 * each frame to where a world object appears on the canvas.
 */
#include "ui/widgets/Attachments.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Controls.h"
#include "engine/render/Camera.h"

namespace fivelane {

void ClickSoundEffect::OnStart() {
    GetObject().Require<Button>().onClick.Subscribe(
        *this, [this] { SoundEffectManager::Instance().PlaySoundEffect(type); });
}

void UI_FollowObj::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!obj || !camera) return;
    const Vec3 pixel = camera->WorldToScreenPoint(obj->transform.Position());
    // With the target behind the camera, the object stays where it was.
    if (pixel.z > 0) GetTransform().SetPosition({Canvas::Of(GetObject()).FromScreen(pixel), 0});
}

}  // namespace fivelane
