#pragma once

#include "engine/canvas/Controls.h"

namespace fivelane {

class Camera;

/// The GM panel's bloom controls. The sliders are saved, and come back only when the panel is opened.
class BloomTuning : public Component {
public:
    Ref<Slider> scaleView, thredhold, intensity, softknee, radius, quality;
    Ref<Text> scaleViewText, thredholdText, intensityText, softkneeText, radiusText, qualityText;
    Ref<Toggle> highQuality, antiFlicker;

    /// Ties the controls to the camera that fills the screen now, and gives it the saved values.
    /// Without such a camera they do nothing.
    void Bind();
    void SetEffectOn(bool on);

private:
    Ref<Camera> camera;
};

}  // namespace fivelane
