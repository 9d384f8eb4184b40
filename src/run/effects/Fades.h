#pragma once

// Ways for a model to fade away. Times are seconds of game time.

#include "engine/render/Renderer.h"

namespace fivelane {

/// Fades its pooled object's mesh (its own, or the first below it) out after `delayTime`, and then returns
/// the object to the pool.
class FadeObject : public Component {
public:
    float fadeTime = 1, delayTime = 1;

private:
    void OnEnable() override;
    void OnFrame() override;
    MeshRenderer& Mesh() const;

    float time = 0;
};

/// Fades its mesh, ever faster, over `duration`, and then destroys its object.
class GhostItem : public Component {
public:
    explicit GhostItem(float duration) : duration(duration) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    float duration;
    double deleteTime = 0;
};

/// Leaves beside its object a see-through copy of every solid mesh under it, as they stand at its creation.
/// The copy hangs from the object's parent, and goes where the parent goes.
class GhostShadow : public Component {
public:
    Color shadowColor = Color::Bytes(253, 255, 71);
    Ref<Object> ghostObj;

    /// Gives the copy. Only the first call does anything; the others give an empty reference.
    Ref<Object> ShowGhost();

private:
    void OnCreate() override;

    MeshPtr copyMesh;
};

/// Fades a pooled model out through its materials, and makes them solid again for its next use.
class FadeModel {
public:
    enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

    explicit FadeModel(Object& model, float fadeTime = 2);

    void HideModel() const;
    /// Also returns the model to the pool.
    void ShowModel() const;
    static void setMaterialRenderingMode(Material& material, RenderingMode mode);

private:
    Ref<Object> model;
    float fadeTime;
    std::vector<MaterialPtr> materials;
};

}  // namespace fivelane
