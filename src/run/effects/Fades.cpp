/*
 * Fades things by three routes and makes a ghost copy by a fourth. FadeObject and GhostItem lower
 * a mesh's tint frame by frame, the first ending in the pool and the second in destruction.
 * FadeModel works on the materials instead, with ShowModel undoing HideModel. GhostShadow bakes
 * its mesh at creation and gives it away in ShowGhost.
 */
#include "run/effects/Fades.h"

#include "engine/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/tween/Tween.h"
#include "run/road/GameobjectPool.h"

namespace fivelane {

void FadeObject::OnEnable() {
    // A pooled object is used again, so each use has to start from zero time and full strength.
    time = 0;
    Mesh().tint.a = 1;
}

MeshRenderer& FadeObject::Mesh() const {
    MeshRenderer* mesh = GetObject().GetInTree<MeshRenderer>();
    if (!mesh) throw std::logic_error("a fading object without a mesh: " + GetObject().name);
    return *mesh;
}

void FadeObject::OnFrame() {
    time += Time::Delta();
    // With both times at 1, alpha is 0.5 at 1.5 seconds and the object is recycled at 2.
    Mesh().tint.a = 1 - InverseLerp(delayTime, delayTime + fadeTime, time);
    if (time >= delayTime + fadeTime) GameobjectPool::Instance()->RecycleObject(GetObject());
}

void GhostItem::OnCreate() { deleteTime = Time::Now() + duration; }

void GhostItem::OnFrame() {
    const auto left = static_cast<float>(deleteTime - Time::Now());
    if (left <= 0) return GetObject().Destroy();
    // This multiplies what the last frame left, so the steps compound: 0.9 and then 0.8 of the
    // time left take alpha from 1 to 0.72.
    GetObject().Require<MeshRenderer>().tint.a *= left / duration;
}

void GhostShadow::OnCreate() {
    // In the parent's space, so that the copy goes where the parent goes.
    const Object* parent = GetObject().Parent();
    const Mat4 toParent = parent ? glm::inverse(parent->transform.Matrix()) : Mat4(1);
    MeshBuilder combined;
    for (const MeshRenderer* part : GetObject().GetAllInTree<MeshRenderer>(Object::Search::ActiveOnly)) {
        // Glows and decals have no shape of their own to copy.
        if (!part->mesh || !part->material || part->material->blending != Material::Blending::Opaque)
            continue;
        const Mat4 place = toParent * part->GetTransform().Matrix();
        // The lengths of the first three columns are the scale; dividing by them leaves the plain
        // rotation that quat_cast needs.
        const Vec3 scale{glm::length(place[0]), glm::length(place[1]), glm::length(place[2])};
        const Quat rotation = glm::quat_cast(
            glm::mat3(Vec3(place[0]) / scale.x, Vec3(place[1]) / scale.y, Vec3(place[2]) / scale.z));
        combined.At(Vec3(place[3]), rotation, scale).Append(*part->mesh);
    }
    copyMesh = combined.Build();
}

Ref<Object> GhostShadow::ShowGhost() {
    // A call without a parent leaves the mesh in place, so a later one can still show the ghost.
    // Once the mesh has been taken out below, further calls stop here.
    if (!copyMesh || !GetObject().Parent()) return {};
    const MaterialPtr material = materials::Additive(shadowColor.WithAlpha(1));
    ghostObj =
        AddMesh(*GetObject().Parent(), "Ghost", std::exchange(copyMesh, nullptr), material).GetObject();
    return ghostObj;
}

FadeModel::FadeModel(Object& model, float fadeTime) : model(model), fadeTime(fadeTime) {
    // Parts that share a material list it once, so HideModel starts a single tween for it.
    for (const MeshRenderer* part : model.GetAllInTree<MeshRenderer>())
        if (part->material && std::ranges::count(materials, part->material) == 0)
            materials.push_back(part->material);
}

void FadeModel::HideModel() const {
    for (const MaterialPtr& material : materials) {
        setMaterialRenderingMode(*material, RenderingMode::Fade);
        // The tween runs on after this loop, so it holds its own pointer to the material.
        tween::Value(*model, 1.0f, 0.0f, fadeTime, [material](float alpha) { material->color.a = alpha; });
    }
}

void FadeModel::ShowModel() const {
    for (const MaterialPtr& material : materials) {
        setMaterialRenderingMode(*material, RenderingMode::Opaque);
        material->color.a = 1;
    }
    GameobjectPool::Instance()->RecycleObject(*model);
}

void FadeModel::setMaterialRenderingMode(Material& material, RenderingMode mode) {
    // The renderer has no alpha test, so a cut-out blends too.
    material.blending =
        mode == RenderingMode::Opaque ? Material::Blending::Opaque : Material::Blending::Alpha;
}

}  // namespace fivelane
