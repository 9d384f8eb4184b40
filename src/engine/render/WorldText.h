#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace fivelane {

/// Text in the scene, centred on its object, in the x-y plane and read from -z.
class WorldText : public Renderer {
public:
    /// `size` is the font's, in the object's units.
    explicit WorldText(std::string text = {}, float size = 1, Color color = colors::White);

    std::string text;
    float size;
    Color color;
    FontStyle font = FontStyle::Bold;
    /// Lines wrap at this many times `size`.
    float wrapEms = Unbounded;
    bool faceCamera = false;

    /// `ems` is the outline's width, at most 0.16.
    void SetOutline(Color outlineColor, float ems);
    /// For its `order`, `depthTest`, `fog` and `doubleSided`.
    Material& GetMaterial() { return *material; }

    void Submit(RenderQueue& queue) override;

private:
    struct Shaped {
        std::string text;
        FontStyle font = FontStyle::Bold;
        float wrapEms = Unbounded;
        std::uint32_t atlasGeneration = 0;
        MeshPtr mesh;  ///< for a font size of 1
    };

    void Shape();

    MaterialPtr material;
    Shaped shaped;
};

}  // namespace fivelane
