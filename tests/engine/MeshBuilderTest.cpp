/*
 * Checks built meshes by the volume they enclose, and a render queue by the batches and indices
 * left after culling and sorting. Volume serves as one number that goes wrong when a face is
 * missing or turned inside out.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderQueue.h"

namespace fivelane {
namespace {

/// Positive only if the faces close round a solid and are seen from outside it.
float VolumeOf(const Mesh& mesh) {
    // Each triangle makes a tetrahedron with the origin, with a sign given by the way it faces. On
    // a closed mesh the parts outside the solid cancel, wherever the origin lies.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.Vertices()[mesh.Indices()[i + n]]; };
        const Vec3 a = corner(0).position,
                   facing = glm::cross(corner(1).position - a, corner(2).position - a);
        EXPECT_GT(glm::dot(facing, corner(0).normal), -1e-6f) << "a normal opposes its face";
        volume += glm::dot(a, facing) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardWhicheverWayTheirPointsRun) {
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<Vec2> cone{{0, 0}, {1, 0}, {0, 3}};
    // Away from the origin, a missing face changes the sum even where it would have counted for
    // nothing at the origin. The builder is returned by value, so each case starts with its own.
    const auto away = [] { return MeshBuilder().At({5, 6, 7}, Euler({10, 20, 30})); };
    // Mirroring adds a copy, so 6 becomes 12, but only if the copy's faces are turned to point
    // outward again.
    const std::tuple<const char*, MeshPtr, float> cases[] = {
        {"box", away().Box({1, 1, 1}, {1, 2, 3}).Build(), 6},
        {"mirrored box", away().Box({}, {1, 2, 3}).MirrorX().Build(), 12},
        {"concave prism", away().Prism(ell, 2).Build(), 6},
        {"reversed prism", away().Prism({ell.rbegin(), ell.rend()}, 2).Build(), 6},
        {"cone", away().Lathe(cone, 64).Build(), Pi},
        {"reversed cone", away().Lathe({cone.rbegin(), cone.rend()}, 64).Build(), Pi},
        {"smooth sphere", away().Smooth().Sphere(1, 64).Build(), 4 * Pi / 3},
        {"upright tube", away().Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1, 64).Build(), 2 * Pi},
    };
    for (const auto& [name, mesh, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(VolumeOf(*mesh), volume, 0.03f);
    }
}

TEST(RenderQueue, CullsALongMeshInPartsAndMergesLikeMaterials) {
    MeshBuilder fence;
    for (int post = -1000; post < 1000; ++post) fence.Box({0, 0, post}, Vec3(0.1f));
    const MeshPtr mesh = fence.Build();

    RenderQueue queue(CameraView({0, 1, 0}, NoRotation, {.farClip = 50}, {540, 960}));
    queue.Add(*mesh, materials::Lit(), Mat4(1));
    queue.Add(*mesh, materials::Additive(), Mat4(1));
    queue.Add(*mesh, materials::Unlit(colors::Black), Mat4(1));
    queue.Sort();

    // The two opaque materials share the first batch, hence its double count. The mesh is culled
    // in parts, so a few posts beyond the 50 in range may stay.
    ASSERT_EQ(queue.Batches().size(), 2u);
    constexpr std::uint32_t IndicesPerPost = 36;
    EXPECT_NEAR(queue.Batches()[1].indexCount / IndicesPerPost, 52, 6);
    EXPECT_EQ(queue.Batches()[0].indexCount, 2 * queue.Batches()[1].indexCount);
}

}  // namespace
}  // namespace fivelane
