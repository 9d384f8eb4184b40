#pragma once

#include "bake/Oven.h"

namespace fivelane::bake {

/// A recipe that draws `svg`, at its own size, as a PNG. The drawing can refer to no other file.
Recipe Picture(Path output, std::string svg);

}  // namespace fivelane::bake
