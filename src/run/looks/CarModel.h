#pragma once

// A car with nothing of the run about it: for the showroom, for pictures, and inside `CarLook`.

#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/gpu/Texture.h"
#include "engine/scene/Object.h"

namespace fivelane {

/// Furnishes `car` as a car-table `Model`, with a `SwitchCarColor`. The meshes go under `holder`, which may
/// be `car` itself. Gives the wheels, each of which turns about its own x axis.
std::vector<Ref<Object>> BuildCarModel(Object& car, Object& holder, std::string_view model);

/// A cut-out, 3 by 2, of that model in one of its colours; with 0, in its first free one.
gpu::TexturePtr CarPicture(std::string_view model, int colorId = 0);

/// The body colour of a colour id, 1 to 7, for swatches.
Color PaintColor(int colorId);

}  // namespace fivelane
