#pragma once

#include "engine/render/Renderer.h"
#include "run/scenery/Paintbox.h"

namespace fivelane {

/// One sheet of a sky. Its mesh surrounds the origin at radius 1, with the middle of the view along +z, and
/// is designed for a view 30 degrees high in which 5 degrees of sky show.
struct SkyLayer {
    /// How it grows with a wider view.
    enum class Fit { Fixed, Taller, Larger };

    MeshPtr mesh;
    MaterialPtr material;
    Fit fit = Fit::Fixed;
    /// It rolls about this point of the horizon, in degrees from the middle: `sway` degrees to and fro, and
    /// `spin` degrees a second.
    float pivot = 0, sway = 0, spin = 0;
    bool feverOnly = false;
};

/// Everything infinitely far away, and the ground. It turns with its object, and stays round the camera.
class Sky : public Renderer {
public:
    /// Draws between the sky's colour and everything else in it.
    static constexpr int StarOrder = 1;

    /// Layers are drawn in the order they are added.
    void Add(SkyLayer layer);
    /// An endless plain at that height, painted by `shader`.
    void SetGround(float height, std::string shader);
    /// Turns most of the way with `traveller`, so that the sun stays in view through the bends.
    void Follow(Object& traveller);

    Paintbox& Paints() const { return Paintbox::Of(GetObject()); }
    void Submit(RenderQueue& queue) override;

private:
    void OnLateFrame() override;

    std::vector<SkyLayer> layers;
    SkyLayer ground;
    float groundHeight = 0;
    Ref<Object> followed;
    float restingYaw = 0;
};

}  // namespace fivelane
