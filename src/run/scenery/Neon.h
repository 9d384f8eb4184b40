#pragma once

#include "engine/render/MeshBuilder.h"

namespace fivelane {

/// Adds a flat ribbon through `path` that faces along z, with u across it: a tube of light under a
/// `SoftLine` material.
void AddNeon(MeshBuilder& mesh, const std::vector<Vec3>& path, float width, Color color = colors::White);

/// The corners of a regular polygon in the x-y plane, from `fromDegrees` (0 is +x, 90 is up) to `toDegrees`.
std::vector<Vec3> ArcPoints(Vec3 center, float radius, int sides, float fromDegrees = 0,
                            float toDegrees = 360);

}  // namespace fivelane
