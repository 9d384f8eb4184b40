#pragma once

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "run/scenery/Palette.h"

namespace fivelane {

/// The materials that the things beside the road share.
enum class Coat {
    Body,      ///< lit, in the palette's `body`
    Natural,   ///< lit, in the mesh's own colours
    Rock,      ///< lit; `Mountain` tints it
    Crystal,   ///< glossy, in `edge`
    Windows,   ///< a wall with one window to each square of uv
    EdgeNeon,  ///< a soft line of light
    AccentNeon,
    EdgeGlow,  ///< a soft dot of light
    AccentGlow,
    Cloud,
    Road,
    MarkedRoad,
};

/// Keeps a world's materials and its camera's light, fog and bloom in the colours of one palette. It sits
/// on an ancestor of all the world's scenery.
class Paintbox : public Component {
public:
    /// Nothing solid is seen beyond `sight`.
    Paintbox(Camera& camera, const Palette& palette, float sight);

    static Paintbox& Of(const Object& scenery) { return *Ref<Paintbox>(scenery.GetInParents<Paintbox>()); }

    const MaterialPtr& Get(Coat coat) const { return coats.at(coat); }
    std::vector<MaterialPtr> Coats() const;
    /// Keeps the material's colour, but for its alpha, at one of the palette's.
    MaterialPtr Tinted(MaterialPtr material, Color Palette::*role);
    /// Gives the material a fragment shader that reads the palette.
    MaterialPtr Shaded(MaterialPtr material, std::string shader);

    /// The world takes a moment to change.
    void FadeTo(const Palette& palette);
    void SetFever(bool on) { inFever = on; }
    /// A brief flare of the lights.
    void Flash() { flash = 1; }
    /// Where the sun or moon stands, for its reflections.
    void SetSunward(Vec3 direction) { sunward = direction; }

    const Palette& Shown() const { return shown; }
    /// From 0 to 1 as fever sets in.
    float Fever() const { return fever; }
    float Sight() const { return sight; }
    /// How much larger than designed the sky is drawn, so that it fills a wide view as it does a narrow one.
    float SkyZoom() const;

private:
    void OnLateFrame() override;
    void PaintMaterials() const;
    void LightCamera() const;

    Ref<Camera> camera;
    float sight;
    Palette from, to, shown;
    float fade = 1, fever = 0, flash = 0;
    bool inFever = false;
    Vec3 sunward = axis::Forward;
    std::vector<std::pair<MaterialPtr, Color Palette::*>> tinted;
    std::vector<MaterialPtr> shaded;
    std::map<Coat, MaterialPtr> coats;
};

}  // namespace fivelane
