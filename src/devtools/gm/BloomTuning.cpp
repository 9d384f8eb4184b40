/*
 * Ties a panel of sliders and toggles to the bloom settings of one camera. `Bind` picks the camera
 * and wires each control afresh. A slider's handler writes the effect, the label and the saved
 * value together, while a toggle writes the effect alone and is not saved. The handlers keep
 * references into the camera, which is also the owner they are subscribed with.
 */
#include "devtools/gm/BloomTuning.h"

#include <fmt/format.h>

#include "core/save/Stored.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"

namespace fivelane {
namespace {

// When several live cameras draw to the screen, the last in the order of `AllLive` wins.
Camera* CameraOnScreen() {
    Camera* front = nullptr;
    for (Camera* camera : Camera::AllLive())
        if (!camera->targetTexture && camera->output == Camera::Output::Screen) front = camera;
    return front;
}

/// `write` answers the value that the effect took.
void BindSlider(Camera& camera, Slider& slider, Text& label, Stored<float> saved,
                float (*write)(Bloom&, float)) {
    // `saved` and `write` are copied because they end with this call, while the handler lives on.
    const auto apply = [&camera, &label, saved, write](float value) {
        label.SetText(fmt::format("{:.3g}", write(camera.bloom, value)));
        saved.Set(value);
    };
    // A second `Bind` would otherwise leave the handlers of the earlier camera in place beside the
    // new ones.
    slider.onValueChanged.Clear();
    slider.onValueChanged.Subscribe(camera, apply);
    // Set quietly and then applied by hand, so that effect, label and store all start from what
    // the slider really holds.
    slider.SetValue(saved.Get(), Notify::No);
    apply(slider.Value());
}

void BindSwitch(Camera& camera, Toggle& toggle, bool& setting) {
    toggle.onValueChanged.Clear();
    toggle.onValueChanged.Subscribe(camera, [&setting](bool on) { setting = on; });
    toggle.SetOn(setting, Notify::No);
}

}  // namespace

void BloomTuning::Bind() {
    camera = CameraOnScreen();
    if (!camera) return;
    Bloom& now = camera->bloom;
    BindSlider(*camera, *scaleView, *scaleViewText, {"bloom_reso_scale", now.resolutionScale},
               [](Bloom& bloom, float value) { return bloom.resolutionScale = value; });
    BindSlider(*camera, *thredhold, *thredholdText, {"bloom_threhold", now.Threshold()},
               [](Bloom& bloom, float value) {
                   bloom.SetThreshold(value);
                   return value;
               });
    BindSlider(*camera, *intensity, *intensityText, {"bloom_intensity", now.Intensity()},
               [](Bloom& bloom, float value) {
                   bloom.SetIntensity(value);
                   return value;
               });
    BindSlider(*camera, *softknee, *softkneeText, {"bloom_soft_knee", now.softKnee},
               [](Bloom& bloom, float value) { return bloom.softKnee = value; });
    BindSlider(*camera, *radius, *radiusText, {"bloom_radius", now.radius},
               [](Bloom& bloom, float value) { return bloom.radius = value; });
    // The cast drops the fraction: at 2.7 the effect takes 2 and the label shows 2.
    BindSlider(*camera, *quality, *qualityText, {"bloom_quality", float(now.qualityScale)},
               [](Bloom& bloom, float value) { return float(bloom.qualityScale = int(value)); });
    BindSwitch(*camera, *highQuality, now.highQuality);
    BindSwitch(*camera, *antiFlicker, now.antiFlicker);
}

void BloomTuning::SetEffectOn(bool on) {
    if (camera) camera->bloom.enabled = on;
}

}  // namespace fivelane
