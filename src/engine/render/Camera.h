#pragma once

#include "engine/render/Bloom.h"
#include "engine/render/CameraView.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Object.h"

namespace fivelane {

namespace gpu {
class RenderTarget;
}

using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

/// Draws the renderers of its layers, looking along its object's +z.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    enum class Output {
        /// Fills the screen, under the canvas. Of several, only the one of greatest `depth` is drawn.
        Screen,
        /// Adds to the screen, in order of `depth`, with no background, bloom or edge smoothing.
        UnderCanvas,
        OverCanvas,
    };

    Lens lens;
    LayerMask cullingMask = AllLayers;
    int depth = 0;
    Output output = Output::Screen;
    /// When set, the camera draws there in place of `output`, and `Picture()` of it can go on the canvas.
    std::shared_ptr<gpu::RenderTarget> targetTexture;
    /// With a target texture, alpha 0 leaves a cut-out of what the camera sees.
    Color backgroundColor = Color::Hex(0x0B0720);
    /// The fraction of the output's width and height at which it draws, to be stretched to fit.
    float renderScale = 1;
    Lighting lighting;
    Bloom bloom;
    /// Light that floods in from the picture's edges, as strongly as its alpha. It comes with the bloom.
    Color wash = colors::Clear;

    /// The live camera tagged `MainTag`, of several the one of greatest depth; null when there is none.
    static Camera* Main();
    /// In order of depth, then of enabling.
    static std::vector<Camera*> AllLive();

    /// Pixels of the screen or target texture, from the bottom left; z is the depth before the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const { return View().ToPixels(world); }
    Vec3 ScreenToWorldPoint(Vec3 point) const { return View().FromPixels(point); }
    CameraView View() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fivelane
