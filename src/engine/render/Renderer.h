#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace fivelane {

class RenderQueue;

/// Something that cameras see while it is enabled and its object's layer is in their mask.
/// A subclass that overrides `OnEnable` or `OnDisable` must call these too.
class Renderer : public Component {
public:
    /// Adds its triangles for one camera. Only frames that are drawn call it, so it must change nothing
    /// that the game reads.
    virtual void Submit(RenderQueue& queue) = 0;

    static const std::vector<Renderer*>& AllLive();

    /// When set, no camera sees it: it is drawn over the canvas, in canvas units, the lowest order first.
    std::optional<int> canvasOrder;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t listedAt = 0;
};

/// Shows a mesh at its object's place. With no mesh or no material it shows nothing.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    MaterialPtr material;
    /// Multiplies the material's colour for this renderer alone.
    Color tint;
    /// Turns the mesh, whose front is -z, to face each camera.
    bool faceCamera = false;

    void Submit(RenderQueue& queue) override;
};

/// Adds a child of `parent` that shows `mesh`.
MeshRenderer& AddMesh(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material,
                      Vec3 position = {});

/// `matrix` with its rotation replaced by `rotation`.
Mat4 WithRotation(const Mat4& matrix, Quat rotation);

}  // namespace fivelane
