#pragma once

// Scenery that follows the road's colour number, which counts from 1, and fever.

#include "engine/render/Renderer.h"
#include "run/scenery/Paintbox.h"

namespace fivelane {

/// Gives the whole world the palette of the colour number. A number with no palette changes nothing.
class ChangeSceneColor : public Component {
public:
    explicit ChangeSceneColor(std::vector<Palette> palettes) : palettes(std::move(palettes)) {}
    void ChangeMountainColor(int colorNumber);

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<Palette> palettes;
};

/// Gives its object's mesh the material of the colour number. A number with no material changes nothing.
class line : public Component {
public:
    explicit line(std::vector<MaterialPtr> mats) : mats(std::move(mats)) {}
    void ChangeLineColor(int color);
    /// Logs the material's name.
    void asd() const;

private:
    void OnStart() override;

    std::vector<MaterialPtr> mats;
};

/// Tints the material that all mountains share. A number with no tint changes nothing.
class Mountain : public Component {
public:
    explicit Mountain(MaterialPtr mat) : mat(std::move(mat)) {}
    void ChangeMountainColor(int color);

private:
    void OnStart() override;

    MaterialPtr mat;
};

/// Makes the fever background throb.
class FerverBgChange : public Component {
public:
    explicit FerverBgChange(MaterialPtr ferver) : ferver(std::move(ferver)) {}

private:
    void OnFrame() override;

    MaterialPtr ferver;
    int number = 255;  // the alpha, out of 255
    bool isAdd = false;
    float time = 0;
};

}  // namespace fivelane
