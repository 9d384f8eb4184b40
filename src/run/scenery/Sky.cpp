#include "run/scenery/Sky.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderQueue.h"

namespace fivelane {
namespace {

/// Far enough that rounding a camera's position, thousands of units down the road, does not shake it.
constexpr float SkyRadius = 200;
constexpr float GroundRadius = 6000;
constexpr int GroundOrder = 100;

constexpr float FollowShare = 0.82f;
/// A heading further off than this, in degrees, is the end road's spiral, which the sky does not follow.
constexpr float WidestBend = 20;
constexpr float FastestTurn = 12;  // degrees a second

Mat4 Movement(const SkyLayer& layer) {
    const double now = Time::Now();
    const auto roll =
        static_cast<float>(layer.sway * std::sin(now * 0.6 + layer.pivot) + std::fmod(layer.spin * now, 360));
    return glm::mat4_cast(Euler({0, layer.pivot, roll}));
}

}  // namespace

void Sky::Add(SkyLayer layer) {
    layer.material->backdrop = layer.material->doubleSided = true;
    layer.material->order = static_cast<int>(layers.size());
    layers.push_back(std::move(layer));
}

void Sky::SetGround(float height, std::string shader) {
    groundHeight = height;
    // Rings of growing size keep the triangles under the camera small, and so their pixels exact.
    MeshBuilder plain;
    plain.Ring(0, 60, 8).Ring(60, GroundRadius, 8);
    ground = {plain.Build(), Paints().Shaded(materials::Unlit(), std::move(shader))};
    ground.material->backdrop = true;
    ground.material->order = GroundOrder;
}

void Sky::Follow(Object& traveller) {
    followed = traveller;
    restingYaw = GetTransform().Angles().y;
}

void Sky::OnLateFrame() {
    Transform& transform = GetTransform();
    const float bend = followed ? DeltaAngle(restingYaw, followed->transform.Angles().y) : 0;
    if (followed && std::abs(bend) <= WidestBend) {
        const float turned = DeltaAngle(restingYaw, transform.Angles().y);
        transform.SetAngles(
            {0, restingYaw + MoveTowards(turned, bend * FollowShare, FastestTurn * Time::Delta()), 0});
    }
    Paints().SetSunward(transform.Forward());
}

void Sky::Submit(RenderQueue& queue) {
    const Paintbox& paints = Paints();
    const Vec3 eye = queue.View().Position();
    const Mat4 around = glm::translate(Mat4(1), eye) * glm::mat4_cast(GetTransform().Rotation());
    for (const SkyLayer& layer : layers) {
        const float alpha = layer.feverOnly ? paints.Fever() : 1;
        if (alpha == 0) continue;
        Vec3 scale(SkyRadius);
        if (layer.fit != SkyLayer::Fit::Fixed) scale.y *= paints.SkyZoom();
        if (layer.fit == SkyLayer::Fit::Larger) scale.x *= paints.SkyZoom();
        queue.Add(*layer.mesh, layer.material, glm::scale(around * Movement(layer), scale),
                  colors::White.WithAlpha(alpha));
    }
    if (ground.mesh)
        queue.Add(*ground.mesh, ground.material, glm::translate(Mat4(1), {eye.x, groundHeight, eye.z}));
}

}  // namespace fivelane
