#pragma once

#include "engine/gpu/Bitmap.h"

namespace fivelane {

/// The signed distance field of a smooth-edged shape, `spread` pixels larger on every side: 0.5 on the edge,
/// 1 and 0 at `spread` pixels inside and outside. Both bitmaps are `Red`.
/// (FreeType makes these too, but takes milliseconds a glyph: a hitch whenever a new text shows.)
gpu::Bitmap DistanceField(const gpu::Bitmap& coverage, int spread);

}  // namespace fivelane
