/*
 * Keeps the per-launch list of enabled renderers, and queues meshes with their object's matrix.
 * Each renderer remembers its index in the list, so it can leave without a search.
 */
#include "engine/render/Renderer.h"

#include "engine/PerLaunch.h"
#include "engine/render/RenderQueue.h"

namespace fivelane {
namespace {

struct LiveRenderers : std::vector<Renderer*> {};

}  // namespace

const std::vector<Renderer*>& Renderer::AllLive() { return PerLaunch<LiveRenderers>(); }

void Renderer::OnEnable() {
    auto& all = PerLaunch<LiveRenderers>();
    listedAt = all.size();
    all.push_back(this);
}

void Renderer::OnDisable() {
    auto& all = PerLaunch<LiveRenderers>();
    // The last renderer fills the gap and learns its new index: removing A from A, B, C leaves C,
    // B. The list's order therefore means nothing.
    all[listedAt] = all.back();
    all[listedAt]->listedAt = listedAt;
    all.pop_back();
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (!mesh || !material) return;
    const Mat4& place = GetTransform().Matrix();
    queue.Add(*mesh, material, faceCamera ? WithRotation(place, queue.View().Rotation()) : place, tint);
}

MeshRenderer& AddMesh(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, Vec3 position) {
    Object& child = parent.AddChild(std::move(name));
    child.transform.SetLocalPosition(position);
    return child.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

Mat4 WithRotation(const Mat4& matrix, Quat rotation) {
    Mat4 turned = glm::mat4_cast(rotation);
    // Scale survives as the length of each axis, so a mirrored matrix comes out unmirrored.
    for (int column = 0; column < 3; ++column) turned[column] *= glm::length(matrix[column]);
    turned[3] = matrix[3];
    return turned;
}

}  // namespace fivelane
